#include "general/body/GameBodyLayer.h"

// TODO(GameBodyLayer): the screen is not built yet; nothing opens.
GameBodyLayer* GameBodyLayer::create() {
    return nullptr;
}
