// The activity centre: the events running now and their rewards.
#pragma once

#include "common/GameLayer.h"

class GameHotActivityLayer : public GameLayer {
public:
    static GameHotActivityLayer* create();
};
