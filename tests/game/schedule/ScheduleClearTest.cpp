// Clearing cool-downs from the schedule: the price asked, the question, the purse, the clear and
// the reload, for each kind of queue; a short purse; the VIP clear of every queue; error frames.
#include <fmt/printf.h>

#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/schedule/GameQuickenManager.h"
#include "game/schedule/ScheduleTest.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// The player's way: the main screen's left menu, so that the shortcuts show the features the
// login opened.
const TourRow scheduleRow{{"schedule",
                           [](GameTest& t) {
                               GameMenuLayer* hud = GameMainLayer::existing()->menuLayer();
                               for (engine::MenuItem* item : hud->leftMenu()->items()) {
                                   // Items are matched by tag, not by position, since the place of
                                   // the schedule button can vary with the items the menu holds.
                                   if (item->tag() != hud::kSchedule) continue;
                                   engine::Size size = item->contentSize();
                                   // The item's centre in its own coordinates, turned into the
                                   // world point that a tap needs.
                                   t.tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
                                   break;
                               }
                               t.advance(0.5);
                           },
                           nullptr, enterMainScreen}};

// Takes the colour first, then the price: 0xFF7F00 and 40 give '#FF7F00' and 40元宝.
constexpr const char* kOneQuestion = "您是否确定花费<font color='#%X'>%d元宝</font>清除该冷却时间？";

// One queue to clear: talent and row find its box on the screen, while type and index are the pair
// the server must receive for it.
struct ClearCase {
    const char* name;
    bool talent;
    int row;
    int type;
    int index;
};

// googletest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const ClearCase& c, std::ostream* out) {
    *out << c.name;
}

class ClearEachQueue : public ScheduleTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearEachQueue, AsksThePriceConfirmsAndClearsThenReloads) {
    const ClearCase& c = GetParam();
    Day day;
    // All the queues wait, so whichever box the case picks can be tapped, and a wrong pair in the
    // request would name another waiting queue rather than none.
    day.moneyTree.millis = day.meridians.millis = day.training.millis = 90'000;
    day.talents = {{1, 30, 90'000}, {2, 31, 90'000}};
    open(day);
    UITimeController* box = c.talent ? talentBox(c.row) : fixedBox(c.row);
    ASSERT_TRUE(box->isEnabled());

    server.reply(100602, Body().i32(40));
    tapClear(box);
    EXPECT_EQ(server.lastRequest(100602), typeIndex(c.type, c.index));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->title(), "提示");
    EXPECT_EQ(dialog()->text(), fmt::sprintf(kOneQuestion, 0xFF7F00, 40));

    // Scripted before the OK, because the clear leads straight on to the reload and the second
    // 100601 is already counted right after the answer.
    Day cleared = day;
    cleared.moneyTree.millis = cleared.meridians.millis = cleared.training.millis = 0;
    // Left without a time, the talent queues come back free.
    cleared.talents = {{1, 30}, {2, 31}};
    server.reply(100601, cleared.body());
    answerOk();
    EXPECT_EQ(server.lastRequest(100603), typeIndex(c.type, c.index));
    EXPECT_TRUE(showsText("清除该冷却时间"));
    // One request from opening the window and one from the clear.
    EXPECT_EQ(server.count(100601), 2) << "the window reloads after the clear";
    advance(0.3);
    // Looked up again because the reload rebuilds the controls; the box pointer from before it
    // must not be used here.
    UITimeController* after = c.talent ? talentBox(c.row) : fixedBox(c.row);
    EXPECT_FALSE(after->isEnabled()) << "the reloaded queue is free";
}

// The fixed queues send index 0, but a talent queue sends its own type and number, not its row:
// row 1 holds {2, 31}, so the pair is 31 and 2. The names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Schedule, ClearEachQueue,
                         ::testing::Values(ClearCase{"MoneyTree", false, 0, 2, 0},
                                           ClearCase{"Meridians", false, 1, 3, 0},
                                           ClearCase{"Training", false, 2, 6, 0},
                                           ClearCase{"SecondTalentQueue", true, 1, 31, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScheduleTest, QueueNumbersGoBackAsTheirLow32Bits) {
    Day day;
    // The number is 30064771077, that is 7 * 2^32 + 5. The request has 32 bits for it, so the high
    // half is dropped and 5 is sent.
    day.talents = {{(int64_t{7} << 32) | 5, 30, 60'000}};
    open(day);
    tapClear(talentBox(0));
    EXPECT_EQ(server.lastRequest(100602), typeIndex(30, 5));
}

TEST_F(ScheduleTest, AShortPurseOffersRechargeAndClearsNothing) {
    Day day;
    day.training.millis = 60'000;
    open(day);
    // One below the price of 40.
    user().m_gold = 39;
    server.reply(100602, Body().i32(40));
    tapClear(fixedBox(2));
    // Accepts the price; the purse is checked after that, so the next dialog is the recharge offer
    // and not a purchase.
    answerOk();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "您拥有的元宝不足，是否充值?");
    EXPECT_EQ(server.count(100603), 0);

    // Going to recharge takes the asking window away.
    answerOk();
    EXPECT_FALSE(scheduleOnStack());
    EXPECT_EQ(server.count(100603), 0);
}

TEST_F(ScheduleTest, ClosingTheQuestionClearsNothing) {
    Day day;
    day.training.millis = 60'000;
    open(day);
    tapClear(fixedBox(2));
    ASSERT_NE(dialog(), nullptr);
    dialog()->closeButtonEvent(dialog()->closeButton(), engine::Control::kTouchUpInside);
    advance(0.3);
    EXPECT_EQ(server.count(100603), 0);
    // Declining has to bring the window back to idle, since a window left pending ignores its
    // clear buttons.
    EXPECT_EQ(window()->state(), GameQuickenManager::kIdle);
}

TEST_F(ScheduleTest, VipClearsEveryQueueAtOnce) {
    Day day;
    day.training.millis = 60'000;
    open(day);
    server.reply(100602, Body().i32(60));
    tap("一键冷却");
    advance(0.3);
    // The pair -1, -1 stands for all queues, both when the price is asked and when the clear is
    // sent.
    EXPECT_EQ(server.lastRequest(100602), typeIndex(-1, -1));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "您是否确定花费<font color='#FF7F00'>60元宝</font>清除所有冷却时间？");
    answerOk();
    EXPECT_EQ(server.lastRequest(100603), typeIndex(-1, -1));
    EXPECT_EQ(server.count(100601), 2);
}

TEST_F(ScheduleTest, VipClearWithNothingWaitingSaysSoAndAsksNothing) {
    open();
    // A price of 0 is how the reply says that nothing is waiting; it gives a toast in place of the
    // question.
    server.reply(100602, Body().i32(0));
    tap("一键冷却");
    advance(0.3);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(showsText("当前没有冷却时间!"));
    EXPECT_EQ(server.count(100603), 0);
}

TEST_F(ScheduleTest, ClearAllBelowTheVipLevelLeadsToRecharge) {
    Day day;
    day.vip = false;
    open(day);
    tap("一键冷却");
    advance(0.3);
    // The VIP level is checked before anything is sent, so not even the price is asked.
    EXPECT_EQ(server.count(100602), 0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "VIP等级权限不够使用该功能，是否提升VIP等级？");
    answerOk();
    EXPECT_FALSE(scheduleOnStack()) << "the window makes way for the recharge window";
}

TEST_F(ScheduleTest, AfterAnErrorFrameClearButtonsWaitForTheNextReload) {
    Day day;
    day.meridians.millis = day.training.millis = 60'000;
    open(day);
    server.reply(100602, sandbox::errorFrame(100602, "操作过于频繁"));
    tapClear(fixedBox(2));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "操作过于频繁");
    answerOk();
    // Dismissing the error does not end the wait: the state stays pending until a reload arrives.
    EXPECT_EQ(window()->state(), GameQuickenManager::kPending);

    tapClear(fixedBox(1));
    EXPECT_EQ(server.count(100602), 1) << "ignored while the window still waits";

    // The VIP clear is not held back.
    server.reply(100602, Body().i32(0));
    // The price of 0 raises a toast and no dialog, so nothing covers the clear buttons when they
    // are tried again below.
    tap("一键冷却");
    advance(0.3);
    EXPECT_EQ(server.count(100602), 2);
    EXPECT_EQ(server.lastRequest(100602), typeIndex(-1, -1));

    // The next reload frees the buttons again.
    server.reply(100601, day.body());
    // Asks for the day again, as the window does after a clear; the reply scripted above is what
    // returns the state to idle.
    GameQuickenManager::postData();
    advance(0.3);
    tapClear(fixedBox(1));
    EXPECT_EQ(server.count(100602), 3);
    // Type 3 is the meridians queue of row 1, the same button that was ignored before the reload.
    EXPECT_EQ(server.lastRequest(100602), typeIndex(3, 0));
}

TEST_F(ScheduleTest, ASecondClearWhileOneIsPendingIsIgnored) {
    Day day;
    day.meridians.millis = day.training.millis = 60'000;
    open(day);
    // The price comes late: the window waits, the lock is released, and the player taps again.
    server.replyAfter(100602, 25, sandbox::Frame{100602, Body().i32(10), 0});
    tapClear(fixedBox(2));
    // At 21 seconds the price, due at 25, is still on its way, so the pending state alone has to
    // stop the second tap.
    advance(21);
    tapClear(fixedBox(1));
    EXPECT_EQ(server.count(100602), 1);
}

// The price of a clear is lost, and later the clear itself: once each is given up the window no
// longer waits on it, and the next clear button asks its price.
TEST_F(ScheduleTest, ALostPriceOrClearIsGivenUpAndTheButtonsAnswerAgain) {
    Day day;
    // Ten minutes each, so that both queues still have time to clear after the two long waits
    // below.
    day.meridians.millis = day.training.millis = 600'000;
    open(day);
    server.neverReply(100602);
    tapClear(fixedBox(2));
    // One second past the limit, so the lost price has been given up when the next button is
    // tapped.
    advance(PendingRequests::kGiveUpAfter + 1);
    // neverReply() holds until it is lifted; without this the price scripted next would not get
    // through.
    server.stopReplyingAlways(100602);
    server.reply(100602, Body().i32(10));
    tapClear(fixedBox(1));
    EXPECT_EQ(server.count(100602), 2) << "the lost price still held the buttons";
    EXPECT_EQ(server.lastRequest(100602), typeIndex(3, 0));
    ASSERT_NE(dialog(), nullptr);

    server.neverReply(100603);
    answerOk();
    // The clear did go out and stays unanswered, so what the window waits on now is the clear and
    // not a price.
    EXPECT_EQ(server.count(100603), 1);
    advance(PendingRequests::kGiveUpAfter + 1);
    server.reply(100602, Body().i32(10));
    tapClear(fixedBox(2));
    // The three are the lost price, the one that led to the lost clear, and this one.
    EXPECT_EQ(server.count(100602), 3) << "the lost clear still held the buttons";
}

}  // namespace
}  // namespace game::test
