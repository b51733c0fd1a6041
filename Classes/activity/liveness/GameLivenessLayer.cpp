#include "activity/liveness/GameLivenessLayer.h"

// TODO(GameLivenessLayer): the screen is not built yet; nothing opens.
GameLivenessLayer* GameLivenessLayer::create() {
    return nullptr;
}
