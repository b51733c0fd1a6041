#include "general/pulse/GameGeneralPulseLayer.h"

// TODO(GameGeneralPulseLayer): the page is empty so far.
GameGeneralPulseLayer* GameGeneralPulseLayer::create(engine::Size size, bool*) {
    return engine::create<GameGeneralPulseLayer>(size);
}

bool GameGeneralPulseLayer::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    return true;
}
