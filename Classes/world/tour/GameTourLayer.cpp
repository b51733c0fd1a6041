#include "world/tour/GameTourLayer.h"

// TODO(GameTourLayer): the screen is not built yet; nothing opens.
GameTourLayer* GameTourLayer::create() {
    return nullptr;
}
