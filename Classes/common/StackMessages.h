// Message ids that the screen-stack manager handles for every screen. Screens that also send one
// of them (a battle asked for by its id, the resource refresh after a resume) use these names.
#pragma once

namespace msg {
constexpr int kFightNow = 800000;         // a battle just fought, or asked for again
constexpr int kFightReport = 800001;      // a stored battle report
constexpr int kTeamFightNow = 800112;     // a team battle just fought
constexpr int kTeamFightReport = 800113;  // a stored team-battle report
constexpr int kUserRefresh = 81010;       // the player's resources
constexpr int kOpenFunList = 83023;       // the feature-open list
constexpr int kNewMailPush = 466006;
constexpr int kSchedulePush = 100600;  // the schedule flag; polled, empty and unlocked, while clear
constexpr int kLegionPush = 910999;
constexpr int kTaskPush = 410009;
constexpr int kLivenessPush = 650005;
constexpr int kLegionFightPush = 910059;
constexpr int kForceFightPush = 130000;
}  // namespace msg
