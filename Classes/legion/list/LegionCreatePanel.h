// The form that founds a legion.
#pragma once

#include "engine/scene/Layer.h"

class LegionCreatePanel : public engine::Layer {
public:
    static LegionCreatePanel* create(engine::Size size);
    using engine::Layer::init;
    bool init(engine::Size size);
};
