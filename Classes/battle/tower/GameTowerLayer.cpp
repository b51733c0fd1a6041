#include "battle/tower/GameTowerLayer.h"

// TODO(GameTowerLayer): the screen is not built yet; nothing opens.
GameTowerLayer* GameTowerLayer::create() {
    return nullptr;
}
