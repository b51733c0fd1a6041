// The legion war: joining it and starting to match.
#pragma once

#include "engine/scene/Layer.h"

class LegionFightPanel : public engine::Layer {
public:
    static LegionFightPanel* create(engine::Size size);
    using engine::Layer::init;
    bool init(engine::Size size);
};
