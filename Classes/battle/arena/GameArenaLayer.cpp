#include "battle/arena/GameArenaLayer.h"

// TODO(GameArenaLayer): the screen is not built yet; nothing opens.
GameArenaLayer* GameArenaLayer::create() {
    return nullptr;
}
