// The task window: the player's quests and their rewards.
#pragma once

#include "common/GameLayer.h"

class GameTaskLayer : public GameLayer {
public:
    static GameTaskLayer* create();
};
