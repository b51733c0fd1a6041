#include "general/music/GameMusicTheoryLayer.h"

// TODO(GameMusicTheoryLayer): the screen is not built yet; nothing opens.
GameMusicTheoryLayer* GameMusicTheoryLayer::create() {
    return nullptr;
}
