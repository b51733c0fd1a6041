#include "world/pawnshop/GamePawnShopLayer.h"

// TODO(GamePawnShopLayer): the screen is not built yet; nothing opens.
GamePawnShopLayer* GamePawnShopLayer::create() {
    return nullptr;
}
