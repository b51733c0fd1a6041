// The rankings.
#pragma once

#include "common/GameLayer.h"

class GameRankLayer : public GameLayer {
public:
    static GameRankLayer* create();
};
