#include "world/experience/GameExperienceLayer.h"

// TODO(GameExperienceLayer): the screen is not built yet; nothing opens.
GameExperienceLayer* GameExperienceLayer::create(int) {
    return nullptr;
}
