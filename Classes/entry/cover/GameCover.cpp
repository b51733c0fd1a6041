#include "entry/cover/GameCover.h"

// TODO(GameCover): the screen is not built yet; nothing opens.
GameCover* GameCover::create() {
    return nullptr;
}
