// The mines, a body of the main screen.
#pragma once

#include "engine/scene/Layer.h"

class GameForestLayer : public engine::Layer {
public:
    static GameForestLayer* create();
};
