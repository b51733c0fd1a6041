#include "world/fete/GameFeteLayer.h"

// TODO(GameFeteLayer): the screen is not built yet; nothing opens.
GameFeteLayer* GameFeteLayer::create() {
    return nullptr;
}
