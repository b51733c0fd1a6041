#include "entry/quicken/GameQuickenManager.h"

// TODO(GameQuickenManager): the screen is not built yet; nothing opens.
GameQuickenManager* GameQuickenManager::create() {
    return nullptr;
}
