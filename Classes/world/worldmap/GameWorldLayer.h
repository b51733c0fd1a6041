// The world map of nations, a body of the main screen.
#pragma once

#include "engine/scene/Layer.h"

class GameWorldLayer : public engine::Layer {
public:
    static GameWorldLayer* create();
};
