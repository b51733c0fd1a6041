#include "general/mastery/GameGeneralMasteryLayer.h"

// TODO(GameGeneralMasteryLayer): the page is empty so far.
GameGeneralMasteryLayer* GameGeneralMasteryLayer::create(engine::Size size, std::vector<GeneralDto>&) {
    return engine::create<GameGeneralMasteryLayer>(size);
}

bool GameGeneralMasteryLayer::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    return true;
}
