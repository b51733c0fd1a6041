// A team battle as the server computed it: a party of players against a group of opponents,
// fought as one-against-one duels in up to three lanes at once. `readTeamFightRecord` reads the
// body of a team battle push (just fought or a stored report, the same body).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "battle/record/FightRecord.h"

namespace teamfight {
constexpr int kLanes = 3;
// Operation types of a lane.
constexpr int kExchange = 1;  // a hit, or a heal with the heal flag
constexpr int kEnter = 2;     // a waiting fighter enters the lane
constexpr int kDuelOver = 3;  // the duel's winner and its new winning streak
constexpr int kSwitchIn = 4;  // a fighter comes over from another lane
constexpr int kLeave = 5;     // a fighter leaves after its winning streak
}  // namespace teamfight

struct TeamFightOperation {
    int m_type = 0;
    int m_side = 0;  // 1 side A, other side B
    int m_heal = 0;  // type 1 only
    int m_value = 0;
};

struct TeamFighter {
    int m_camp = 0;   // 1 side A, other side B
    int m_index = 0;  // its number within its side, named by the operations
    std::string m_name;
    std::string m_modelKey;
    int16_t m_level = 0;
    int m_hpMax = 0;
    int m_hp = 0;
};

struct TeamFightRecord {
    std::string m_reportId;
    std::string m_sideAName, m_sideBName;
    int m_result = 0;
    std::vector<TeamFighter> m_fighters;
    // Lane entries beyond the third play on in the third lane.
    std::array<std::vector<TeamFightOperation>, teamfight::kLanes> m_lanes;
    bool m_skipAllowed = false;
    FightResultData m_resultData;
};

TeamFightRecord readTeamFightRecord(InputMessage& message, bool isReplay);
