// The feast lottery window.
#pragma once

#include "common/GameLayer.h"

class GameFeteLayer : public GameLayer {
public:
    static GameFeteLayer* create();
};
