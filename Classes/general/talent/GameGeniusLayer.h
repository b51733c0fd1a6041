// The talents window.
#pragma once

#include "common/GameLayer.h"

class GameGeniusLayer : public GameLayer {
public:
    static GameGeniusLayer* create();
};
