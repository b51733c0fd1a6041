#include "general/generals/GameGeneralLayer.h"

// TODO(GameGeneralLayer): the screen is not built yet; nothing opens.
GameGeneralLayer* GameGeneralLayer::create(int) {
    return nullptr;
}

// TODO(GameGeneralLayer): no window, no generals.
GameGeneralLayer* GameGeneralLayer::shareInstance() {
    return nullptr;
}
