// Mail: the inbox, and a letter to write (to `recipient` when one is given, even an empty one).
#pragma once

#include "common/GameLayer.h"

class GameMailLayer : public GameLayer {
public:
    static GameMailLayer* create(const char* recipient);
};
