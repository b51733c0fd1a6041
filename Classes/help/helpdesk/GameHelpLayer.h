// Help and customer service.
#pragma once

#include "common/GameLayer.h"

class GameHelpLayer : public GameLayer {
public:
    static GameHelpLayer* create();
};
