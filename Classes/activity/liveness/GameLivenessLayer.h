// Liveness: the day's deeds and the points and chests they earn.
#pragma once

#include "common/GameLayer.h"

class GameLivenessLayer : public GameLayer {
public:
    static GameLivenessLayer* create();
};
