// The generals window's training tab.
#pragma once

#include <vector>

#include "common/records/GeneralDto.h"
#include "engine/scene/Layer.h"

class GameGeneralMasteryLayer : public engine::Layer {
public:
    static GameGeneralMasteryLayer* create(engine::Size size, std::vector<GeneralDto>& generals);
    bool init(engine::Size size);
};
