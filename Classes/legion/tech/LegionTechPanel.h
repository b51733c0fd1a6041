// The legion's skills: donating copper and choosing the default skill.
#pragma once

#include "engine/scene/Layer.h"

class LegionTechPanel : public engine::Layer {
public:
    static LegionTechPanel* create(engine::Size size);
    using engine::Layer::init;
    bool init(engine::Size size);
};
