// The equipment workshop.
#pragma once

#include "common/GameLayer.h"

class GameUPgradesLayer : public GameLayer {
public:
    static GameUPgradesLayer* create();
    // Tab values 200 to 205 (buy, forge, punch and inlay, compose, temper, decompose).
    void setShowTypeAndMenuIndex(int showType, int menuIndex);
};
