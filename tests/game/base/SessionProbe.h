// A screen for session tests: holds message handlers and records what reached them.
#pragma once

#include <functional>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "engine/scene/Layer.h"

namespace game::test {

class ProbeScreen : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ProbeScreen)

    void onMessage(InputMessage* message) {
        ids.push_back(message->getMsgId());
        if (read) read(message);
    }

    MessageHandlers handlers{this};
    std::vector<int> ids;
    // What the handler does with the message (read its values, unregister, leave).
    std::function<void(InputMessage*)> read;
};

// A layer that counts the touches it is given, to see whether the lock lets any through.
class TouchProbe : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TouchProbe)
    bool init() override {
        if (!Layer::init()) return false;
        setTouchPriority(-128);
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

}  // namespace game::test
