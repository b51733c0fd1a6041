// The legion's facts; its leader also renames, upgrades and dissolves it here.
#pragma once

#include "engine/scene/Layer.h"

class LegionInfoPanel : public engine::Layer {
public:
    static LegionInfoPanel* create(bool isLeader, engine::Size size);
    using engine::Layer::init;
    bool init(bool isLeader, engine::Size size);
};
