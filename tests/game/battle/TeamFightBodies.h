// Team battle records written with the sandbox's own encoder, field by field as the server
// sends them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/Body.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace game::test::battle {

// Plans for a team battle and the encoder that turns them into the bytes of a record. Fighters are
// listed once and named in the lane operations by side and index, so an operation can name a
// fighter the list does not have. Tests usually start from oneDuel(), change some fields and pass
// the result to teamRecordBody().
struct TeamFighterPlan {
    int camp = 1, index = 1;
    std::string name = "侠客", model = "daoke";
    int level = 20, hpMax = 1000, hp = 1000;
};

// Type 1 is a blow or, with heal set, a heal, and side is the one receiving it. Type 2 brings in
// the fighter whose index is value.
struct LaneOpPlan {
    int type = 1, side = 1, heal = 0, value = 0;
};

struct TeamRecordPlan {
    std::string reportId = "T1";
    std::string sideA = "侠客盟", sideB = "黑风寨";
    int result = 1;
    std::vector<TeamFighterPlan> fighters;
    std::vector<std::vector<LaneOpPlan>> lanes;
    int copper = 0, cultivation = 0;
    std::vector<std::pair<std::string, std::string>> rewards;  // name, icon
    std::string background = "zhulin";
    bool skipAllowed = false;
};

inline sandbox::Body teamRecordBody(const TeamRecordPlan& r) {
    sandbox::Body body;
    body.str(r.reportId).str(r.sideA).str(r.sideB).i8(r.result);
    body.i16(static_cast<int>(r.fighters.size()));
    for (const TeamFighterPlan& f : r.fighters)
        body.i8(f.camp).i8(f.index).str(f.name).str(f.model).i16(f.level).i32(f.hpMax).i32(f.hp);
    body.i8(static_cast<int>(r.lanes.size()));
    for (const auto& lane : r.lanes) {
        body.i16(static_cast<int>(lane.size()));
        for (const LaneOpPlan& op : lane) {
            body.i8(op.type).i8(op.side);
            // Only type 1 carries the heal flag and a 32-bit value; other types have a single
            // byte, so heal is dropped for them.
            if (op.type == 1) {
                body.i8(op.heal).i32(op.value);
            } else {
                body.i8(op.value);
            }
        }
    }
    body.i32(r.copper).i32(r.cultivation).i32(static_cast<int>(r.rewards.size()));
    for (const auto& [name, icon] : r.rewards) body.str(name).str(icon).i32(2).i32(1);
    body.str(r.background).boolean(r.skipAllowed);
    return body;
}

// One duel in lane 1: side A's hero enters against side B's bandit, hits twice and wins.
inline TeamRecordPlan oneDuel() {
    TeamRecordPlan r;
    r.fighters = {{1, 1, "逍遥子", "daoke", 32, 2000, 2000}, {2, 1, "山贼", "jianke", 28, 1000, 1000}};
    // The bandit's 1000 HP fall by 600 and 500 to -100.
    r.lanes = {{{2, 1, 0, 1}, {2, 2, 0, 1}, {1, 2, 0, 600}, {1, 2, 0, 500}, {3, 1, 0, 1}}};
    return r;
}

}  // namespace game::test::battle
