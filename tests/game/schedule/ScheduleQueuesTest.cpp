// The schedule's queues as they count: free and waiting looks, the open flag, reloads at the end
// of a countdown and never for a free queue, time left after the window was covered, the talent
// rows and buying one more talent queue.
#include "game/schedule/ScheduleTest.h"

namespace game::test {
namespace {

using engine::colors::kRed;
using engine::colors::kYellow;

// A full-screen layer over the schedule, as a window opened from it would be.
GameLayer* coverSchedule() {
    GameLayer* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, false);
    return cover;
}

TEST_F(ScheduleTest, AsksForTheDayOnceAndShowsEachQueueAsItStands) {
    Day day;
    day.meridians.millis = 999;       // under a second: free
    // That is 3,661 whole seconds, and the box shows the second after: 3,660, or 01:01:00.
    day.training.millis = 3'661'500;  // 1 h 1 min 1.5 s
    // Set by hand so that there is a mark for opening the window to take away.
    GameLayerManager::instance()->m_scheduleFlag = true;
    open(day);
    EXPECT_FALSE(GameLayerManager::instance()->m_scheduleFlag) << "the HUD stops marking the schedule";
    EXPECT_EQ(server.count(100601), 1);
    EXPECT_EQ(server.lastRequest(100601), Body());

    EXPECT_EQ(timeShown(fixedBox(0)), "当前可摇钱");
    EXPECT_EQ(timeShown(fixedBox(1)), "升级经脉");
    EXPECT_TRUE(shownIn(fixedBox(1), kYellow));
    EXPECT_FALSE(fixedBox(1)->isEnabled()) << "nothing to clear";
    EXPECT_EQ(timeShown(fixedBox(2)), "01:01:00");
    EXPECT_TRUE(shownIn(fixedBox(2), kRed));
    EXPECT_TRUE(fixedBox(2)->isEnabled());
    EXPECT_TRUE(showsText("(1/3)"));
}

TEST_F(ScheduleTest, NoShakesLeftSaysSoAndTheTitleStillOpensThePawnShop) {
    Day day;
    day.shakes = 0;
    day.moneyTree.millis = 60'000;
    open(day);
    // Unlike the other fixed queues, whose titles take no tap while they wait.
    EXPECT_TRUE(fixedBox(0)->getTimeItem()->isEnabled())
        << "the money tree's title opens even while it waits";
    // The spent-shakes text belongs to a free queue, so the countdown has to be gone before it can
    // show.
    day.moneyTree.millis = 0;
    server.reply(100601, day.body());
    GameQuickenManager::postData();
    advance(0.3);
    EXPECT_EQ(timeShown(fixedBox(0)), "今日已摇尽");
}

TEST_F(ScheduleTest, AWaitingQueueHasNoTitleToTapAFreeOneDoes) {
    Day day;
    day.meridians.millis = 60'000;
    open(day);
    // With time left the title is off and the clear button is on; for a free queue it is the other
    // way round.
    EXPECT_FALSE(fixedBox(1)->getTimeItem()->isEnabled());
    EXPECT_TRUE(fixedBox(2)->getTimeItem()->isEnabled());
}

TEST_F(ScheduleTest, AnOpenQueueCountsAsFreeWhileTimeRemains) {
    Day day;
    // Queue number, type, milliseconds left and the open flag. The flag outweighs the 3 seconds
    // that remain, so the row looks and acts free.
    day.training = {0, 6, 3'000, true};
    open(day);
    UITimeController* box = fixedBox(2);
    EXPECT_TRUE(shownIn(box, kYellow));
    EXPECT_TRUE(box->getTimeItem()->isEnabled()) << "its title opens the feature";
    // Runs past the end of the 3 seconds, where a waiting queue would have asked for the day
    // again.
    advance(4);
    EXPECT_EQ(server.count(100601), 1) << "a queue that was free does not reload at its end";
}

TEST_F(ScheduleTest, AFreeQueueNeverReloadsTheWindow) {
    open();  // every queue free
    advance(5);
    EXPECT_EQ(server.count(100601), 1);
}

TEST_F(ScheduleTest, AWaitingQueueReloadsTheWindowWhenItsTimeIsUp) {
    Day day;
    day.training.millis = 3'000;
    day.talents = {{1, 30, 5'000}};
    open(day);
    Day later = day;
    // The reply to the first reload, which comes at about 3 seconds: training is free and the
    // talent queue has the 2 seconds left of its 5.
    later.training.millis = 0;
    later.talents = {{1, 30, 2'000}};
    server.reply(100601, later.body());
    advance(3.5);
    EXPECT_EQ(server.count(100601), 2);
    EXPECT_EQ(timeShown(fixedBox(2)), "激发潜能");
    EXPECT_TRUE(shownIn(fixedBox(2), kYellow));
    // Brings the clock to 6 seconds, past the talent queue's end at about 5. The free training
    // queue adds no reload of its own, so the count rises by just one.
    advance(2.5);
    EXPECT_EQ(server.count(100601), 3) << "a talent queue's end reloads too";
}

TEST_F(ScheduleTest, TimeLeftAfterBeingCoveredCountsFromTheReply) {
    Day day;
    day.training.millis = 100'000;
    day.talents = {{1, 30, 100'000}};
    open(day);
    GameLayer* cover = coverSchedule();
    // The countdown must not depend on the window being on top: one that had paused under the
    // cover would still show about 00:01:38.
    advance(30);
    GameLayerManager::removeLayer(cover, false);
    advance(0.1);
    EXPECT_EQ(server.count(100601), 1) << "uncovered, the window draws from what it kept";
    // 100 s at the reply, 30.2 s since: 69 whole seconds left, and the box shows the next one.
    EXPECT_EQ(timeShown(fixedBox(2)), "00:01:08");
    EXPECT_EQ(timeShown(talentBox(0)), "00:01:08");
}

TEST_F(ScheduleTest, UncoveredAfterAClearItShowsTheReloadedState) {
    Day day;
    day.training.millis = 100'000;
    open(day);
    server.reply(100602, Body().i32(10));
    tapClear(fixedBox(2));
    Day cleared = day;
    cleared.training.millis = 0;
    server.reply(100601, cleared.body());
    answerOk();
    advance(0.3);
    // Covering and uncovering makes the window draw from what it kept. That has to be the reply to
    // the reload; drawing from the first reply would bring the old countdown back.
    GameLayer* cover = coverSchedule();
    advance(1);
    GameLayerManager::removeLayer(cover, false);
    advance(0.3);
    EXPECT_EQ(server.count(100601), 2) << "the entry asks nothing; the reload after the clear did";
    EXPECT_EQ(timeShown(fixedBox(2)), "激发潜能");
}

TEST_F(ScheduleTest, FewTalentQueuesAreFilledOutWithClosedRows) {
    Day day;
    day.talents = {{1, 30, 60'000}, {2, 30}};
    open(day);
    std::vector<UITimeController*> rows = boxes(GameQuickenManager::kRightPanelTag);
    // Two real queues and four filler rows; the space below them goes to the buy button and its
    // hint.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(timeShown(rows[1]), "可升级天赋");
    // Filler rows stand for queues not yet owned, so neither the title nor the clear button may
    // react.
    for (std::size_t i = 2; i < rows.size(); ++i) {
        EXPECT_EQ(timeShown(rows[i]), "未开启");
        EXPECT_FALSE(rows[i]->getTimeItem()->isEnabled());
        EXPECT_FALSE(rows[i]->isEnabled());
    }
    EXPECT_TRUE(showsText("增加列队"));
    EXPECT_TRUE(showsText("提示:花费元宝增加新的天赋冷却队列"));
}

TEST_F(ScheduleTest, SevenTalentQueuesOrMoreLeaveNoRoomForTheBuyButton) {
    // Seven rows fill the panel; rows beyond it are kept but not drawn.
    for (int queues : {7, 400}) {
        Day day;
        // Emptied first so that the number of queues is exactly the loop's count.
        day.talents.clear();
        for (int i = 0; i < queues; ++i) day.talents.push_back({i, 30});
        open(day);
        UIPanelBox* right = panel(GameQuickenManager::kRightPanelTag);
        EXPECT_EQ(window()->data().talents.size(), static_cast<std::size_t>(queues));
        EXPECT_EQ(boxes(GameQuickenManager::kRightPanelTag).size(), 7u);
        // The button and its hint go together: neither is built once the rows take their place.
        EXPECT_EQ(right->getChildByTag(GameQuickenManager::kBottomButtonTag), nullptr);
        EXPECT_EQ(right->getChildByTag(GameQuickenManager::kHintTag), nullptr);
        // The window is closed so that the next pass opens a new one instead of stacking a second
        // on top.
        GameLayerManager::removeLayer(window(), false);
    }
}

TEST_F(ScheduleTest, BuysOneMoreTalentQueue) {
    open();
    server.reply(870003, Body().i32(100));
    tap("增加列队");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(870003), Body());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "您确定花费<font color='#FF7F00'>100元宝</font>增加新列队?");

    // The reply carries whether another queue can be bought, the number of queues, then each
    // queue. The false here is what turns the hint below into the one about raising the VIP level.
    Body queues = Body().boolean(false).i32(2);
    Day::put(queues, {1, 30});
    Day::put(queues, {2, 30});
    server.reply(870004, queues);
    answerOk();
    EXPECT_EQ(server.lastRequest(870004), Body());
    EXPECT_EQ(window()->data().talents.size(), 2u);
    EXPECT_EQ(timeShown(talentBox(1)), "可升级天赋");
    EXPECT_TRUE(showsText("提示:提高VIP等级可购买更多天赋列队"));
    // Still just the request from opening: the purchase reply brings the whole talent list, so
    // there is nothing left to ask for.
    EXPECT_EQ(server.count(100601), 1) << "the reply itself redraws the queues";
}

TEST_F(ScheduleTest, NoMoreTalentQueuesToBuyLeadsToRecharge) {
    Day day;
    day.canBuy = false;
    open(day);
    tap("增加列队");
    advance(0.3);
    // The window already knows from the day's data that no queue can be bought, so it does not ask
    // the price.
    EXPECT_EQ(server.count(870003), 0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->text(), "当前已不能增加天赋队列，充值提升VIP等级即可继续增加，是否提升VIP等级？");
    answerOk();
    EXPECT_FALSE(scheduleOnStack());
}

TEST_F(ScheduleTest, AShortPurseBuysNoTalentQueue) {
    open();
    // One below the price of 100. The OK accepts the price, and the purse check then stops the
    // purchase.
    user().m_gold = 99;
    server.reply(870003, Body().i32(100));
    tap("增加列队");
    advance(0.3);
    answerOk();
    EXPECT_EQ(server.count(870004), 0);
    EXPECT_EQ(dialog()->text(), "您拥有的元宝不足，是否充值?");
}

TEST_F(ScheduleTest, ARedrawUnderAQuestionLeavesTheWindowUntouchable) {
    Day day;
    day.meridians.millis = 60'000;
    // Short on purpose: this queue must run out while the question about the other one is open.
    day.training.millis = 2'000;
    open(day);
    tapClear(fixedBox(1));
    ASSERT_NE(dialog(), nullptr);
    advance(2.5);  // the training queue ends and the window reloads beneath the question
    ASSERT_EQ(server.count(100601), 2);
    // The VIP clear makes a good probe because a pending price does not hold it back. If its tap
    // got through it would send a second 100602, so the count shows whether touches are blocked.
    tap("一键冷却");
    advance(0.3);
    EXPECT_EQ(server.count(100602), 1) << "the new controls beneath the question took a tap";
}

}  // namespace
}  // namespace game::test
