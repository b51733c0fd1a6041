#include "item/workshop/GameUPgradesLayer.h"

// TODO(GameUPgradesLayer): the screen is not built yet; nothing opens.
GameUPgradesLayer* GameUPgradesLayer::create() {
    return nullptr;
}
void GameUPgradesLayer::setShowTypeAndMenuIndex(int, int) {}
