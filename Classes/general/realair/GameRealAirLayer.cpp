#include "general/realair/GameRealAirLayer.h"

// TODO(GameRealAirLayer): the window is not built yet; nothing opens.
GameRealAirLayer* GameRealAirLayer::create() {
    return nullptr;
}
