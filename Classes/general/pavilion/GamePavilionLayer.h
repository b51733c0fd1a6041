// The pavilion: retainers, recruiting and their tabs.
#pragma once

#include "common/GameLayer.h"

class GamePavilionLayer : public GameLayer {
public:
    static GamePavilionLayer* create();
};
