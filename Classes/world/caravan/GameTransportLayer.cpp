#include "world/caravan/GameTransportLayer.h"

// TODO(GameTransportLayer): the screen is not built yet; nothing opens.
GameTransportLayer* GameTransportLayer::create() {
    return nullptr;
}
