#include "battle/teamfight/GameTeamFight.h"

namespace {
engine::WeakRef<engine::Ref> g_target;
std::function<void(char)> g_callback;
}  // namespace

// TODO(GameTeamFight): the screen is not built yet; nothing opens.
GameTeamFight* GameTeamFight::create() {
    return nullptr;
}
void GameTeamFight::onFightInitMsg(InputMessage*, bool) {}

void GameTeamFight::setCallBackFunction(engine::Ref* target, std::function<void(char)> callback) {
    g_target = engine::WeakRef<engine::Ref>(target);
    g_callback = target ? std::move(callback) : std::function<void(char)>();
}

bool GameTeamFight::hasCallBack() {
    return g_callback && g_target.get();
}
