#include "activity/task/GameTaskLayer.h"

// TODO(GameTaskLayer): the screen is not built yet; nothing opens.
GameTaskLayer* GameTaskLayer::create() {
    return nullptr;
}
