// The martial-world map, a body of the main screen.
#pragma once

#include "engine/scene/Layer.h"

class GameWulingLayer : public engine::Layer {
public:
    static GameWulingLayer* create();
};
