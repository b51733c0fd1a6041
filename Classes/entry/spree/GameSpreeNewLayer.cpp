#include "entry/spree/GameSpreeNewLayer.h"

// TODO(GameSpreeNewLayer): the offer's picture window is not built yet; nothing is shown.
GameSpreeNewLayer* GameSpreeNewLayer::create() {
    return nullptr;
}
