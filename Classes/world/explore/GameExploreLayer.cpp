#include "world/explore/GameExploreLayer.h"

// TODO(GameExploreLayer): the screen is not built yet; nothing opens.
GameExploreLayer* GameExploreLayer::create() {
    return nullptr;
}
