// Travel.
#pragma once

#include "common/GameLayer.h"

class GameTourLayer : public GameLayer {
public:
    static GameTourLayer* create();
};
