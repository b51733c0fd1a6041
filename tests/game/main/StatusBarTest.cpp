// The HUD keeping itself current: the status bar's numbers, the entries that come and go with
// their flags, the notice marks, the schedule poll and the chat line.
#include "base/GameLabelTTF.h"
#include "common/GameDialog.h"
#include "common/StackMessages.h"
#include "entry/cover/LoginMessages.h"
#include "entry/reward/OnlineRewardDto.h"
#include "entry/status/GamePalyerInfoLayer.h"
#include "social/chat/ChatMessages.h"
#include "social/chat/GameChatInfoPanel.h"
#include "social/chat/GameChatMessageCache.h"
#include "social/chat/GameSystemBBS.h"
#include "tests/game/main/MainScreenFixture.h"

namespace game::test {
namespace {

std::string labelText(const engine::Node* bar, int tag) {
    auto* label = dynamic_cast<engine::Label*>(bar ? bar->getChildByTag(tag) : nullptr);
    return label ? label->string() : "<none>";
}

// Fields go in wire order: name, an empty string, text, type. The tests below use type 2 for a
// line that leaves the chat button at rest, 1 for one that makes it blink, and 8 for one that goes
// to the bulletin.
Body chatLine(std::string_view name, std::string_view text, int type) {
    return Body().str(name).str("").str(text).i32(type);
}

TEST_F(MainScreenTest, TheStatusBarShowsThePlayerAndFollowsTheResourceRefresh) {
    enterGame();
    GamePalyerInfoLayer* bar = hud()->playerInfo();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(labelText(bar, GamePalyerInfoLayer::kLevelTag), "12");
    EXPECT_EQ(labelText(bar, GamePalyerInfoLayer::kGoldTag), "880");
    EXPECT_EQ(labelText(bar, GamePalyerInfoLayer::kMoneyTag), "52000");
    EXPECT_EQ(labelText(bar, GamePalyerInfoLayer::kEnergyTag), "80/100");
    EXPECT_FLOAT_EQ(bar->positionY() + bar->contentSize().height, 640) << "the bar's top is the window's";

    // gold, copper, cap, energy, HP pack, reputation, cultivation, level, VIP, recharges, name
    server.push(
        msg::kUserRefresh,
        Body().i32(999).i32(123).i32(200000).i32(7).i32(0).i32(0).i32(0).i32(13).i32(3).i32(0).i32(0).str(
            "萧萧"));
    // The push changes the stored numbers; the labels follow at the HUD's next refresh, which
    // falls within these 1.6 s.
    advance(1.6);
    EXPECT_EQ(labelText(bar, GamePalyerInfoLayer::kGoldTag), "999");
    EXPECT_EQ(labelText(bar, GamePalyerInfoLayer::kMoneyTag), "123");
    // The pushed list holds no new maximum: the energy drops to 7, while the 100 after the slash
    // is the one from before.
    EXPECT_EQ(labelText(bar, GamePalyerInfoLayer::kEnergyTag), "7/100");
    EXPECT_EQ(labelText(bar, GamePalyerInfoLayer::kLevelTag), "13");
    // A flag still raised here would mean that the bar had not yet taken over the push.
    EXPECT_FALSE(manager().m_userDataChanged);
}

TEST_F(MainScreenTest, FightEntriesComeAndGoWithTheirFlagsAndBringTheMenuBack) {
    // No online reward pending and no exam on, so only the fight entries come and go.
    server.replyAlways(msg::kOnlineRewardState,
                       Body().boolean(false).i64(0).i32(0).i32(0).i32(0).i32(0).i32(0));
    server.reply(msg::kAfterRecord, Body());
    enterGame();
    GameTouchMenu* right = hud()->rightMenu();
    // The swipe starts near the menu's resting x of 910 and goes 35 units to the right, which is
    // enough to fold it away.
    swipe({920, 200}, {955, 200});
    advance(0.6);
    ASSERT_GT(right->positionX(), 960) << "swiped out of view";

    server.push(msg::kLegionFightPush, Body().boolean(true));
    advance(1.6);
    EXPECT_EQ(tags(right), (std::vector<int>{hud::kHotActivity, hud::kLegionFight}));
    // The refresh that added the entry may have come late in those 1.6 s; its move takes 0.5 s.
    advance(0.5);
    EXPECT_FLOAT_EQ(right->positionX(), 910) << "a new entry brings the menu back";
    float firstY = entry(right, hud::kHotActivity)->positionY();

    // Both pushes go out with no wait between them, so one entry has to come and the other go
    // within the same stretch of refreshing.
    server.push(msg::kForceFightPush, Body().boolean(true));
    server.push(msg::kLegionFightPush, Body().boolean(false));
    advance(1.6);
    EXPECT_EQ(tags(right), (std::vector<int>{hud::kHotActivity, hud::kForceFight}));
    EXPECT_FLOAT_EQ(entry(right, hud::kHotActivity)->positionY(), firstY);
    // y grows upwards, so the smaller value puts the new entry below the first one.
    EXPECT_LT(entry(right, hud::kForceFight)->positionY(), firstY) << "the gap is closed";
}

TEST_F(MainScreenTest, EveryRightEntryAtOnceStaysAboveTheActivityButtonAndStillTakesTaps) {
    enterGame();  // the exam is on and an online reward pending
    server.push(msg::kLegionFightPush, Body().boolean(true));
    server.push(msg::kForceFightPush, Body().boolean(true));
    // One whole interval makes sure that a refresh follows the pushes, wherever the timer stood;
    // the extra 0.6 s covers the 0.5 s move.
    advance(GameMenuLayer::kRefreshInterval + 0.6);
    GameTouchMenu* right = hud()->rightMenu();
    // Hot activity, exam, online reward and the two fights make five.
    ASSERT_EQ(right->items().size(), 5u);
    engine::Node* activity = hud()->getChildByTag(hud::kActivityButton);
    ASSERT_NE(activity, nullptr);
    for (engine::MenuItem* item : right->items()) {
        // The item's box is in the menu's coordinates, so its lower edge goes through world space
        // before it is compared with the button's box, which is in the HUD's.
        float bottom = right->convertToWorldSpace({0, item->boundingBox().minY()}).y;
        EXPECT_GT(bottom, activity->boundingBox().maxY()) << "entry " << item->tag();
    }
    tapNode(entry(right, hud::kExam));
    advance(0.5);
    EXPECT_EQ(server.count(msg::kExamEnter), 1);
}

TEST_F(MainScreenTest, NoticesMarkTheirEntriesOncePerBuildAndOutliveTheirFlags) {
    enterGame();
    server.push(msg::kNewMailPush);
    server.push(msg::kTaskPush);
    advance(1.6);
    engine::Node* mail = entry(hud()->topMenu(), hud::kMail);
    engine::Node* task = entry(hud()->topMenu(), hud::kTask);
    ASSERT_NE(mail->getChildByTag(hud::kNewMailMark), nullptr);
    EXPECT_GT(task->numberOfRunningActions(), 0);

    manager().m_taskFlag = false;  // the task window was built meanwhile
    // At least one refresh sees the lowered flag in this time, and the blink has to outlast it.
    advance(3.1);
    EXPECT_GT(task->numberOfRunningActions(), 0) << "a blink lasts until the HUD is built again";

    // Covering and uncovering the HUD makes it build its entries again, and by now the two flags
    // differ: the task's is down, so its blink is gone, while the mail's is still up, so its mark
    // comes back.
    GameLayer* screen = GameLayer::create();
    GameLayerManager::addLayer(screen, false);
    frame();
    GameLayerManager::removeLayer(screen, false);
    advance(1.6);
    // The entries are looked up anew, since the pointers taken before the cover belong to the
    // earlier build.
    EXPECT_EQ(entry(hud()->topMenu(), hud::kTask)->numberOfRunningActions(), 0);
    EXPECT_NE(entry(hud()->topMenu(), hud::kMail)->getChildByTag(hud::kNewMailMark), nullptr)
        << "the mail flag is still set";
}

TEST_F(MainScreenTest, TheScheduleIsPolledOnlyAtCountsThirtyAndNinety) {
    enterGame();
    ASSERT_FALSE(manager().m_scheduleFlag);
    // Tick by tick, the counter each tick reads, and whether that tick asked.
    std::vector<int> asked;
    int ticks = 0;
    // One step is one refresh interval, hence one tick. The counter is read before the tick, so
    // what is recorded is the value that the tick itself worked with.
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i, ++ticks) {
            int counter = hud()->tickCounter();
            int before = server.count(msg::kSchedulePush);
            advance(GameMenuLayer::kRefreshInterval);
            if (server.count(msg::kSchedulePush) > before) asked.push_back(counter);
        }
    };
    // From 30 to 90 is 60 ticks and from 90 round to 30 is 66, so the counter repeats after 126.
    // Counted from zero, the third request falls at tick 156, inside the 160, and a fourth would
    // come at 216.
    run(160);
    EXPECT_EQ(asked, (std::vector<int>{30, 90, 30})) << "60 and then 66 ticks apart";
    EXPECT_EQ(server.lastRequest(msg::kSchedulePush), Body());

    // Once the schedule has news it blinks and is no longer asked.
    server.push(msg::kSchedulePush, Body().boolean(true));
    advance(1.6);
    engine::Node* schedule = entry(hud()->leftMenu(), hud::kSchedule);
    EXPECT_GT(schedule->numberOfRunningActions(), 0);
    EXPECT_GT(schedule->childrenCount(), 0) << "with its marker";
    asked.clear();
    // 130 ticks are more than one round of 126, so the counter passes both 30 and 90 and would
    // have asked if the flag did not hold it back.
    run(130);
    EXPECT_TRUE(asked.empty());
}

TEST_F(MainScreenTest, ChatLinesShowOnTheHudAndPrivateOnesMakeTheChatButtonBlink) {
    enterGame();
    server.push(msg::kChatPush, chatLine("铁掌", "有人组队吗", 2));
    advance(0.3);
    auto* panel = dynamic_cast<GameChatInfoPanel*>(hud()->getChildByTag(hud::kChatLine));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->position(), engine::Vec2(10, 90));
    EXPECT_NE(panel->label()->getText().find("有人组队吗"), std::string::npos);
    EXPECT_EQ(hud()->chatButton()->numberOfRunningActions(), 0);

    server.push(msg::kChatPush, chatLine("萧萧", "在吗", 1));
    advance(0.3);
    // Looked up again by tag, because the second line replaces the first panel and the old pointer
    // must not be used any more.
    auto* second = dynamic_cast<GameChatInfoPanel*>(hud()->getChildByTag(hud::kChatLine));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->label()->getText().find("在吗"), std::string::npos) << "a new line replaces the old";
    EXPECT_GT(hud()->chatButton()->numberOfRunningActions(), 0);

    server.push(msg::kChatPush, chatLine("", "服务器将于今晚维护", 8));
    server.push(msg::kChatPush, chatLine("", "双倍经验开启", 8));
    advance(0.3);
    std::vector<GameSystemBBS*> bulletins;
    // Bulletins are found by type among the HUD's direct children, so a second one made for the
    // second line would be counted too.
    for (const auto& child : hud()->children()) {
        if (auto* b = dynamic_cast<GameSystemBBS*>(child.get())) bulletins.push_back(b);
    }
    ASSERT_EQ(bulletins.size(), 1u) << "one bulletin holds both lines";
    ASSERT_NE(bulletins[0]->showing(), nullptr);
    EXPECT_NE(bulletins[0]->showing()->getText().find("服务器将于今晚维护"), std::string::npos);
    EXPECT_EQ(bulletins[0]->queued(), 1u) << "the second line waits its turn";
}

// The dialog switches the HUD's touch off. A chat line that arrives meanwhile adds its panel and
// starts the blink, but must not switch the touch on again, or taps would reach the buttons under
// the dialog.
TEST_F(MainScreenTest, AChatLineUnderADialogLeavesTheHudsTouchOff) {
    enterGame();
    GameDialog::create("提示文字", nullptr, nullptr);
    frame();
    ASSERT_FALSE(hud()->gameLayerTouch());
    server.push(msg::kChatPush, chatLine("萧萧", "在吗", 1));
    advance(0.3);
    ASSERT_NE(hud()->getChildByTag(hud::kChatLine), nullptr);
    EXPECT_FALSE(hud()->gameLayerTouch());
    EXPECT_GT(hud()->chatButton()->numberOfRunningActions(), 0);
    // The main button under the dialog does not react.
    tapNode(hud()->mainButton(hud::kMainMenuButton));
    advance(0.6);
    EXPECT_TRUE(hud()->mainButton(hud::kMainMenuButton)->isEnabled());
}

// A covering screen takes the HUD's chat listener out of the message cache and halts its tick
// counter; one frame after the screen is gone the listener is registered again.
TEST_F(MainScreenTest, ThePlayersOwnNumbersAreNotAskedAgainBeforeTheHudLeaves) {
    enterGame();
    GameLayer* screen = GameLayer::create();
    GameLayerManager::addLayer(screen, false);
    frame();
    EXPECT_FALSE(GameChatMessageCache::sharedChatMessageCache()->isRegistered(GameMenuLayer::kChatPushKey))
        << "the chat line is not listened to while covered";
    int ticks = hud()->tickCounter();
    // Long enough for more than one refresh, so a counter that still ran would have moved.
    advance(4.6);
    EXPECT_EQ(hud()->tickCounter(), ticks) << "the counter rests while covered";
    GameLayerManager::removeLayer(screen, false);
    frame();
    EXPECT_TRUE(GameChatMessageCache::sharedChatMessageCache()->isRegistered(GameMenuLayer::kChatPushKey));
}

}  // namespace
}  // namespace game::test
