// The window that buys energy with yuanbao.
#pragma once

#include "common/GameLayer.h"

class GameEnergyLayer : public GameLayer {
public:
    // Centred; the caller pushes it.
    static GameEnergyLayer* create();
    bool isFull() override { return false; }
};
