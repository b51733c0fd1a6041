// Caravan escort.
#pragma once

#include "common/GameLayer.h"

class GameTransportLayer : public GameLayer {
public:
    static GameTransportLayer* create();
};
