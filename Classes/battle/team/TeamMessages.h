// Message ids of the team lobby, and its two replies apart from drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kLobbyCreate = 800100;       // {int32 npc, int32 level limit, int32 option, int32 force}
constexpr int kLobbyInvitePrice = 800101;  // {} -> int32 yuanbao
constexpr int kLobbyInvite = 800102;       // {} a paid invitation
constexpr int kLobbyJoin = 800103;         // {int64 party}
constexpr int kLobbyLeave = 800104;        // {}
constexpr int kLobbyRemove = 800105;       // {int64 player}, leader only
constexpr int kLobbyDisband = 800106;      // {}, leader only
constexpr int kLobbyAttack = 800107;       // {int32 npc}, leader only; the reply closes the lobby
constexpr int kLobbyMove = 800108;         // {int64 player, int32 0 up / 1 down}, leader only
constexpr int kLobbyNpcInfo = 800109;      // {int32 npc} -> TeamNpcInfo
constexpr int kLobbyList = 800110;         // {int32 npc} -> the parties
constexpr int kLobbyAnnounce = 800111;     // {} the party in the chat
}  // namespace msg

// What the lobby shows of the opponent.
struct TeamNpcInfo {
    int npcId = 0;
    std::string target;
    int enemyLevel = 0;
    int sizeLow = 0, sizeHigh = 0;  // the high end is the party's capacity
    int firstStreak = 0;
    int cultivation = 0;
    int enemyCount = 0;
    int filter = 0;
    std::string drops;
    int copper = 0;
    int energy = 0;
    int secondStreak = 0;
};
TeamNpcInfo readTeamNpcInfo(InputMessage& in);

struct TeamMemberEntry {
    int64_t playerId = 0;
    std::string name;
    int level = 0;
    int npcType = 0;
};

struct TeamPartyEntry {
    int64_t teamId = 0;  // the leader's player id
    std::string leaderName;
    int maxNum = 0, currentNum = 0;
    std::string description;
    int leaderLevel = 0;
    bool canJoin = false;
    std::vector<TeamMemberEntry> members;
};
std::vector<TeamPartyEntry> readTeamList(InputMessage& in);
