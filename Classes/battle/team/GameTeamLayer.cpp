#include "battle/team/GameTeamLayer.h"

#include "common/Request.h"

// TODO(GameTeamLayer): the lobby is not built yet; nothing opens.
GameTeamLayer* GameTeamLayer::create(int, bool) {
    return nullptr;
}

void GameTeamLayer::callAddTeam(int64_t teamId) {
    sendUnlocked(kJoinTeamMsg, static_cast<long long>(teamId));
}
