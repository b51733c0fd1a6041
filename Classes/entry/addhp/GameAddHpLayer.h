// Refilling the HP pack with copper.
#pragma once

#include "common/GameLayer.h"

class GameAddHpLayer : public GameLayer {
public:
    static GameAddHpLayer* create();
};
