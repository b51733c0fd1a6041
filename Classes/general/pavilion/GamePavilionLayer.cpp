#include "general/pavilion/GamePavilionLayer.h"

// TODO(GamePavilionLayer): the screen is not built yet; nothing opens.
GamePavilionLayer* GamePavilionLayer::create() {
    return nullptr;
}
