// An experience map, a body of the main screen: its NPCs lead to battles.
#pragma once

#include "engine/scene/Layer.h"

class GameExperienceLayer : public engine::Layer {
public:
    static GameExperienceLayer* create(int map);
};
