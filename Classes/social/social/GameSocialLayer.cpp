#include "social/social/GameSocialLayer.h"

// TODO(GameSocialLayer): the screen is not built yet; nothing opens.
GameSocialLayer* GameSocialLayer::create() {
    return nullptr;
}
