// The recharge window.
#pragma once

#include "common/GameLayer.h"

class GameRechargeLayer : public GameLayer {
public:
    static GameRechargeLayer* create();
};
