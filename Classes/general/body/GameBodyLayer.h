// Body cultivation.
#pragma once

#include "common/GameLayer.h"

class GameBodyLayer : public GameLayer {
public:
    static GameBodyLayer* create();
};
