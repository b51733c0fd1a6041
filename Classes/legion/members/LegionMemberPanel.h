// The legion's members; the leader expels them here.
#pragma once

#include "engine/scene/Layer.h"

class LegionMemberPanel : public engine::Layer {
public:
    static LegionMemberPanel* create(bool isLeader, engine::Size size);
    using engine::Layer::init;
    bool init(bool isLeader, engine::Size size);
};
