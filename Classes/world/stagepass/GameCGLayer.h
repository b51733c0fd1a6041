// Stage pass: the run of battles, stage by stage.
#pragma once

#include "common/GameLayer.h"

class GameCGLayer : public GameLayer {
public:
    static GameCGLayer* create();
};
