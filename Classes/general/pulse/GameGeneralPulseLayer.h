// The generals window's meridians tab.
#pragma once

#include <vector>

#include "common/records/GeneralDto.h"
#include "engine/scene/Layer.h"

class GameGeneralPulseLayer : public engine::Layer {
public:
    static GameGeneralPulseLayer* create(engine::Size size, bool* formationOpened);
    bool init(engine::Size size);
};
