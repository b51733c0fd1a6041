#include "legion/window/GameLegionLayer.h"

// TODO(GameLegionLayer): the screen is not built yet; nothing opens.
GameLegionLayer* GameLegionLayer::create(int) {
    return nullptr;
}
void GameLegionLayer::LegionMsgPush(InputMessage*) {}
