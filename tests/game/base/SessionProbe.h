// A screen for session tests: holds message handlers and records what reached them.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "engine/scene/Layer.h"
#include "support/TouchFloor.h"

namespace game::test {

class ProbeScreen : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ProbeScreen)

    // A probe on `parent` that hears the given ids.
    static ProbeScreen* addTo(engine::Node* parent, std::initializer_list<int> ids) {
        ProbeScreen* screen = create();
        parent->addChild(screen);
        screen->handlers.on(ids, &ProbeScreen::onMessage);
        return screen;
    }

    void onMessage(InputMessage* message) {
        ids.push_back(message->getMsgId());
        if (read) read(message);
    }

    MessageHandlers handlers{this};
    std::vector<int> ids;
    // What the handler does with the message (read its values, unregister, leave).
    std::function<void(InputMessage*)> read;
};

// A floor asked before the screens' own controls, to see whether the lock lets any touch through.
class TouchProbe : public engine::test::Floor {
public:
    ENGINE_CREATE_FUNC(TouchProbe)
    bool init() override {
        if (!Floor::init()) return false;
        setTouchPriority(-128);
        return true;
    }
};

}  // namespace game::test
