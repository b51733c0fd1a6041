// The login cover: the first screen, and the bottom of the stack for the life of the process.
#pragma once

#include "common/GameLayer.h"

class GameCover : public GameLayer {
public:
    static GameCover* create();
};
