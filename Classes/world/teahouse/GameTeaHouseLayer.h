// The tea house, a body of the main screen.
#pragma once

#include "engine/scene/Layer.h"

class GameTeaHouseLayer : public engine::Layer {
public:
    static GameTeaHouseLayer* create();
};
