#include "world/wuling/GameWulingLayer.h"

// TODO(GameWulingLayer): the screen is not built yet; nothing opens.
GameWulingLayer* GameWulingLayer::create() {
    return nullptr;
}
