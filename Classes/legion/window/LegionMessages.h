// Message ids of the legion window and its tabs.
#pragma once

namespace msg {
constexpr int kLegionState = 910000;     // whether the player has a legion, and leads it
constexpr int kLegionList = 910001;      // a page of legions to join
constexpr int kLegionApply = 910002;     // apply to a legion
constexpr int kLegionWithdraw = 910003;  // withdraw the application
constexpr int kLegionCreated = 910004;   // the legion the player founded
constexpr int kLegionInfo = 910011;      // the information tab's facts
constexpr int kLegionRename = 910012;
constexpr int kLegionBadgeRename = 910013;
constexpr int kLegionSign = 910014;
constexpr int kLegionLeave = 910015;
constexpr int kLegionDissolve = 910016;
constexpr int kLegionCancelDissolve = 910017;
constexpr int kLegionBadgeUpgrade = 910018;
constexpr int kLegionMembers = 910022;  // a page of members
constexpr int kLegionExpel = 910023;
constexpr int kLegionTechs = 910031;
constexpr int kLegionDonate = 910032;
constexpr int kLegionDefaultTech = 910033;
constexpr int kLegionWarTab = 910050;      // the war's rules and start
constexpr int kLegionWarFigures = 910051;  // glory, merit, tries, matching, end
constexpr int kLegionWarLog = 910052;      // a log entry (push)
constexpr int kLegionWarEnter = 910053;    // a player entered the room (reply and push)
constexpr int kLegionWarLeave = 910054;    // a player left (push); the player leaves (request)
constexpr int kLegionWarPlayers = 910055;  // the players in the room
constexpr int kLegionWarMatch = 910056;
constexpr int kLegionWarJoin = 910058;
constexpr int kLegionGlory = 910060;       // both weekly boards
constexpr int kLegionGloryRules = 910061;  // one board's reward rules
constexpr int kLegionStore = 910070;       // a page of the exploit store
constexpr int kLegionStoreBuy = 910071;
constexpr int kFriendRequest = 880002;  // ask a player to be friends
}  // namespace msg

namespace legion {
// Legion lists come 6 rows a page.
constexpr int kRowsPerPage = 6;
// A page count the client believes: more would mean millions of empty rows.
constexpr int kMaxPages = 500;
}  // namespace legion
