// The generals window's acupoints tab.
#pragma once

#include <vector>

#include "common/records/GeneralDto.h"
#include "engine/scene/Layer.h"

class GameGeneralAcupointLayer : public engine::Layer {
public:
    static GameGeneralAcupointLayer* create(engine::Size size, std::vector<GeneralDto>& generals);
    bool init(engine::Size size);
};
