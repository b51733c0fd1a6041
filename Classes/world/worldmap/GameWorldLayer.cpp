#include "world/worldmap/GameWorldLayer.h"

// TODO(GameWorldLayer): the screen is not built yet; nothing opens.
GameWorldLayer* GameWorldLayer::create() {
    return nullptr;
}
