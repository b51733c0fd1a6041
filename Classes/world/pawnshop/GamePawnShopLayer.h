// The pawn shop: the money tree, and yuanbao exchanged for copper.
#pragma once

#include "common/GameLayer.h"

class GamePawnShopLayer : public GameLayer {
public:
    static GamePawnShopLayer* create();
};
