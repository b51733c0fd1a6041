// The arena's conversation with the server: message ids, the arena state as a plain record with
// one reader, and the report list that grows at the bottom (the tower's sweep uses it too).
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace msg {
constexpr int kArenaOpen = 490001;          // {} -> ArenaState
constexpr int kArenaFight = 490002;         // {int64 opponent} -> string report (mark-up)
constexpr int kArenaStreakReward = 490003;  // {int32 stage} -> int32 gold
constexpr int kArenaSeasonReward = 490004;  // {} -> int32 copper
constexpr int kArenaRules = 490005;         // {} -> string rules
}  // namespace msg

// One opponent as the arena state lists it.
struct ArenaInfoDto {
    long long playerId = 0;
    long long power = 0;
    std::string name;
    std::string headImage;  // "head/%s.png"
    int rank = 0;
};
void readArenaInfoDto(ArenaInfoDto& info, InputMessage* message);

struct ArenaState {
    int challengesLeft = 0;
    long long coolDownMillis = 0;  // 0: no cool-down
    bool canChallenge = false;
    int streak = 0;
    int rank = 0;
    int rankReward = 0;  // copper; below 1: none
    bool seasonClaimable = false;
    int seasonRank = 0;    // below 1: none
    int seasonReward = 0;  // copper; below 1: none
    bool streakClaimable = false;
    int streakStage = 0;  // 1 "3连胜", 2 "7连胜", 3 "10连胜"
    int energyCost = 0;
    std::vector<ArenaInfoDto> opponents;
};
void readArenaState(ArenaState& state, InputMessage* message);

// The streak button's caption of a stage, or null for a stage without one.
const char* streakCaption(int stage);
// The key of the large portrait of a head image: the four player figures have one of their own.
std::string getLargerImageFromLittlerImage(const std::string& headImage);

// A list of labels in a vertical scroll view that grows at the bottom: every label moves up by the
// new one's height plus a gap, and the newest slides into view over a second.
namespace reportlist {
void add(engine::ScrollView* view, engine::Node* label);
}
