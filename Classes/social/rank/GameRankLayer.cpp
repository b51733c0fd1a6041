#include "social/rank/GameRankLayer.h"

// TODO(GameRankLayer): the screen is not built yet; nothing opens.
GameRankLayer* GameRankLayer::create() {
    return nullptr;
}
