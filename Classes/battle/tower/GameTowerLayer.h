// The trial tower's entry: climb, sweep and the floor reached.
#pragma once

#include "common/GameLayer.h"

class GameTowerLayer : public GameLayer {
public:
    static GameTowerLayer* create();
};
