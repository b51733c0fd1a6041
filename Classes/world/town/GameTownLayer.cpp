#include "world/town/GameTownLayer.h"

// TODO(GameTownLayer): the screen is not built yet; nothing opens.
GameTownLayer* GameTownLayer::create() {
    return nullptr;
}
