// A full-window layer at the back that claims whatever touch reaches it, so a test can tell a
// touch that a control let through from one it took.
#pragma once

#include "engine/scene/Layer.h"

namespace engine::test {

class Floor : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Floor)
    bool init() override {
        if (!engine::Layer::init()) return false;
        setTouchPriority(0);
        setTouchSwallows(true);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

}  // namespace engine::test
