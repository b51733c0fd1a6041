// Exploring.
#pragma once

#include "common/GameLayer.h"

class GameExploreLayer : public GameLayer {
public:
    static GameExploreLayer* create();
};
