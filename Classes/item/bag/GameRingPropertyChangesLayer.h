// The ring re-roll dialog: a ring's properties and the server's offer of new ones.
#pragma once

#include "base/InputMessage.h"
#include "common/GameLayer.h"
#include "common/records/ItemDtos.h"

class GameRingPropertyChangesLayer : public GameLayer {
public:
    // The ring and the server's answer to the re-roll request.
    static GameRingPropertyChangesLayer* create(StoreItemDto* ring, InputMessage* message);
    bool isFull() override { return false; }
};
