// The town hub, a body of the main screen.
#pragma once

#include "engine/scene/Layer.h"

class GameTownLayer : public engine::Layer {
public:
    static GameTownLayer* create();
};
