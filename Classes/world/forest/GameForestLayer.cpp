#include "world/forest/GameForestLayer.h"

// TODO(GameForestLayer): the screen is not built yet; nothing opens.
GameForestLayer* GameForestLayer::create() {
    return nullptr;
}
