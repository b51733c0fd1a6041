// The first-recharge offer: a picture window with a close button, shown once by the recharge
// window to a player who has bought nothing yet.
#pragma once

#include "common/GameLayer.h"

class GameSpreeNewLayer : public GameLayer {
public:
    // Builds the window; the caller pushes it. Null while the window is not built.
    static GameSpreeNewLayer* create();
    bool isFull() override { return false; }
};
