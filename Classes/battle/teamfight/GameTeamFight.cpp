#include "battle/teamfight/GameTeamFight.h"

// TODO(GameTeamFight): the screen is not built yet; nothing opens.
GameTeamFight* GameTeamFight::create() {
    return nullptr;
}
void GameTeamFight::onFightInitMsg(InputMessage*, bool) {}
