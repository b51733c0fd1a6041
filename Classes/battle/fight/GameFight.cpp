#include "battle/fight/GameFight.h"

// TODO(GameFight): the screen is not built yet; nothing opens.
GameFight* GameFight::create() {
    return nullptr;
}
void GameFight::onFightInitMsg(InputMessage*, bool) {}
