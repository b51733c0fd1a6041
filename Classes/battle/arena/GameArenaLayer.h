// The arena: ranked duels against other players.
#pragma once

#include "common/GameLayer.h"

class GameArenaLayer : public GameLayer {
public:
    static GameArenaLayer* create();
};
