// The lobby of a group fight against one strong opponent: parties forming against it, their
// members, and joining, leading and launching.
#pragma once

#include <cstdint>

#include "common/GameLayer.h"

class GameTeamLayer : public GameLayer {
public:
    static constexpr int kJoinTeamMsg = 800103;

    // The lobby for the NPC; it asks for that NPC's parties while it is made. The caller pushes it.
    static GameTeamLayer* create(int npcId, bool forceAttack);
    // Asks to join a party; no wait, the reply goes to whichever screen listens for it.
    static void callAddTeam(int64_t teamId);
};
