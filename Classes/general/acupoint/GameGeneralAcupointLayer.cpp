#include "general/acupoint/GameGeneralAcupointLayer.h"

// TODO(GameGeneralAcupointLayer): the page is empty so far.
GameGeneralAcupointLayer* GameGeneralAcupointLayer::create(engine::Size size, std::vector<GeneralDto>&) {
    return engine::create<GameGeneralAcupointLayer>(size);
}

bool GameGeneralAcupointLayer::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    return true;
}
