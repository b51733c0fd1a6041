// Friends, the black list, masters and apprentices.
#pragma once

#include "common/GameLayer.h"

class GameSocialLayer : public GameLayer {
public:
    static GameSocialLayer* create();
};
