// The bag: every item the player owns, in tabs of pages of cells.
#pragma once

#include "common/GameLayer.h"

class GameBagLayer : public GameLayer {
public:
    static GameBagLayer* create();
};
