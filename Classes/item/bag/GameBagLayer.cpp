#include "item/bag/GameBagLayer.h"

// TODO(GameBagLayer): the screen is not built yet; nothing opens.
GameBagLayer* GameBagLayer::create() {
    return nullptr;
}
