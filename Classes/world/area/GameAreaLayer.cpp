#include "world/area/GameAreaLayer.h"

// TODO(GameAreaLayer): the screen is not built yet; nothing opens.
GameAreaLayer* GameAreaLayer::create(int) {
    return nullptr;
}
