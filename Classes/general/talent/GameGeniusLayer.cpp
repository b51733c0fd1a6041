#include "general/talent/GameGeniusLayer.h"

// TODO(GameGeniusLayer): the screen is not built yet; nothing opens.
GameGeniusLayer* GameGeniusLayer::create() {
    return nullptr;
}
