// The window that refills the HP pack, for copper or free once the cool-down is over.
#pragma once

#include "common/GameLayer.h"

class GameAddHpLayer : public GameLayer {
public:
    // Centred; the caller pushes it.
    static GameAddHpLayer* create();
    bool isFull() override { return false; }
};
