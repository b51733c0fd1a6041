// The daily schedule: cool-down queues and shortcuts to the day's deeds.
#pragma once

#include "common/GameLayer.h"

class GameQuickenManager : public GameLayer {
public:
    static GameQuickenManager* create();
};
