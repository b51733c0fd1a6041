// The generals window.
#pragma once

#include "common/GameLayer.h"

class GameGeneralLayer : public GameLayer {
public:
    static GameGeneralLayer* create(int tab);
};
