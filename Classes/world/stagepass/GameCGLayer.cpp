#include "world/stagepass/GameCGLayer.h"

// TODO(GameCGLayer): the screen is not built yet; nothing opens.
GameCGLayer* GameCGLayer::create() {
    return nullptr;
}
