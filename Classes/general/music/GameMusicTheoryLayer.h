// Music cultivation.
#pragma once

#include "common/GameLayer.h"

class GameMusicTheoryLayer : public GameLayer {
public:
    static GameMusicTheoryLayer* create();
};
