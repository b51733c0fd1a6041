// The recharge window.
#pragma once

#include "common/GameLayer.h"

class GameRechargeLayer : public GameLayer {
public:
    static GameRechargeLayer* create();
    // The open window, or null.
    static GameRechargeLayer* SharedInstance();
    // Redraws both panels from the player's record.
    void refresh();
};
