#include "activity/hot/GameHotActivityLayer.h"

// TODO(GameHotActivityLayer): the screen is not built yet; nothing opens.
GameHotActivityLayer* GameHotActivityLayer::create() {
    return nullptr;
}
