// The true-qi window: the tree that gathers qi, collected into the player's store.
#pragma once

#include "common/GameDialogBase.h"

class GameRealAirLayer : public GameDialogBase {
public:
    static GameRealAirLayer* create();
};
