// The caravan start panel: chooses cars and a merchant and sends a caravan, for the player's own
// trade or as an escort for another player.
#pragma once

#include <cstdint>

#include "common/GameLayer.h"

class GameTransportPanel : public GameLayer {
public:
    // `targetId`: the player escorted, or 0 for the player's own caravan.
    static GameTransportPanel* create(int64_t targetId);
};
