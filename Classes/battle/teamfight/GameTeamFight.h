// The replay of a team battle.
#pragma once

#include "base/InputMessage.h"
#include "common/GameLayer.h"

class GameTeamFight : public GameLayer {
public:
    static GameTeamFight* create();
    void onFightInitMsg(InputMessage* message, bool isReport);
};
