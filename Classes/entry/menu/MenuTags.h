// Tags of the HUD's entries, named once: handlers tell the entries apart by them.
#pragma once

namespace hud {

// Top menu.
constexpr int kRank = 12;
constexpr int kLiveness = 13;
constexpr int kMail = 14;
constexpr int kWulingRecord = 15;
constexpr int kHelp = 17;
constexpr int kTask = 20;
// Left menu.
constexpr int kSchedule = 16;
constexpr int kRecharge = 21;
constexpr int kShare = 22;  // never made
constexpr int kPavilion = 25;
// Right menu.
constexpr int kOnlineReward = 10;
constexpr int kExam = 11;
constexpr int kHotActivity = 18;
constexpr int kLegionFight = 19;
constexpr int kGiftBag = 23;  // never made
constexpr int kForceFight = 24;
// Main buttons.
constexpr int kActivityButton = 1;
constexpr int kJiangHuButton = 2;
constexpr int kMainMenuButton = 3;
// Other children.
constexpr int kChatButton = 1000;
constexpr int kNewMailMark = 1001;
constexpr int kChatLine = 2000;
constexpr int kBulletin = 2001;

// Guide anchors of the HUD's controls.
constexpr int kAnchorMainMenuButton = 300;
constexpr int kAnchorGenerals = 301;
constexpr int kAnchorTalent = 303;
constexpr int kAnchorTask = 304;
constexpr int kAnchorLegion = 305;
constexpr int kAnchorJiangHuButton = 320;
constexpr int kAnchorWorld = 321;
constexpr int kAnchorWuling = 322;
constexpr int kAnchorArea = 323;
constexpr int kAnchorActivityButton = 340;
constexpr int kAnchorSchedule = 360;
constexpr int kAnchorChatButton = 361;
constexpr int kAnchorWulingRecord = 362;

}  // namespace hud

namespace msg {
constexpr int kExamEnter = 660001;  // empty; the reply opens the exam
}  // namespace msg
