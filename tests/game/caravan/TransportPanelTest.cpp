// The caravan start panel: the travel time and profit of a number of cars, the stepper's rules
// (plus may go past the cars at hand, which holds "确定"), sending, and buying more cars.
#include <gtest/gtest.h>

#include "base/GameTTFLabelTextSprite.h"
#include "common/menus/GameMenuItemRect.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/area/AreaTest.h"
#include "game/caravan/CaravanTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UINumBox.h"
#include "world/area/GameAreaLayer.h"
#include "world/caravan/GameTransportPanel.h"

namespace game::test {
namespace {

// Builds the reply that opens the panel: cars out, cars owned, profit per car, the merchant, then
// 0, 50 and 20. The last two come back in the purchase question as 50 cars for 20元宝. The cars at
// hand are total minus used, so startState(65, 100) leaves 35.
Body startState(int used, int total, int unitProfit = 10, Merchant merchant = {}) {
    return Body().i32(used).i32(total).i32(unitProfit).append(merchantBody(merchant)).i32(0).i32(50).i32(20);
}

class TransportPanel : public CaravanTest {
protected:
    // The reply is queued before the panel is created, so the panel's request finds it waiting,
    // and the half second lets it arrive. Tests that need the state before the reply build the
    // panel by hand instead.
    GameTransportPanel* open(Body state, long long target = 20011) {
        server.reply(msg::kStartState, std::move(state));
        panel = GameTransportPanel::create(target);
        GameLayerManager::addLayer(panel, false);
        advance(0.5);
        return panel;
    }
    std::string time() const { return panel->timeBox()->valueLabel()->getText(); }
    std::string profit() const { return panel->profitBox()->valueLabel()->getText(); }
    // The short wait after the tap lets the panel settle before a test reads the amount or the
    // buttons.
    void minus() { tap(panel->stepper()->getMinusButton()), advance(0.2); }
    void plus() { tap(panel->stepper()->getPlusButton()), advance(0.2); }
    GameTransportPanel* panel = nullptr;
};

// Calls the estimate directly, with no panel and no server.
TEST_F(TransportPanel, TimeAndProfitFollowTheServersArithmetic) {
    struct Case {
        int amount, total, unitProfit;
        Merchant merchant;
        long long seconds;
        int profit;
    };
    // The profits fit amount * unitProfit * (0.4 + 0.8 * amount / total): 50 of 200 gives 500 *
    // 0.6 = 300, and 20 of 20 reaches the top factor, 200 * 1.2 = 240. Merchant 3 takes his skill
    // off the time in percent, 10200 * 0.8 = 8160, and at 100 nothing is left. Merchant 4 with the
    // same skill changes neither figure.
    const Case cases[] = {
        {20, 200, 10, {}, 1320, 96},
        {50, 200, 10, {}, 4020, 300},
        {100, 200, 10, {}, 10200, 800},
        {100, 200, 10, {.id = 3, .skillValue = 20}, 8160, 800},
        {100, 200, 10, {.id = 4, .skillValue = 20}, 10200, 800},
        {20, 200, 10, {.id = 3, .skillValue = 100}, 0, 96},
        {20, 0, 10, {}, 1320, 240},  // nothing owned yet: the factor is held at 1.2
        {20, 20, 10, {}, 1320, 240},
    };
    for (const Case& c : cases) {
        CaravanNpcDto merchant;
        merchant.m_npcId = c.merchant.id;
        merchant.m_npcInt = c.merchant.skillValue;
        caravan::Estimate e = caravan::estimate(c.amount, c.total, c.unitProfit, merchant);
        EXPECT_EQ(e.seconds, c.seconds) << c.amount << " of " << c.total << ", merchant " << c.merchant.id;
        EXPECT_EQ(e.profit, c.profit) << c.amount << " of " << c.total;
    }
    // The inputs are near the limits of int and the skill is negative, so a product kept in 32
    // bits would overflow. The time must still come out positive.
    CaravanNpcDto hostile;
    hostile.m_npcId = 3;
    hostile.m_npcInt = -2000000000;
    EXPECT_GT(caravan::estimate(2000000000, 2000000000, 2000000000, hostile).seconds, 0)
        << "held, not wrapped";
}

TEST_F(TransportPanel, BeforeTheReplyItShowsTwentyCarsNoProfitAndCannotSend) {
    // The reply is held for five seconds, so the first checks see the panel's own defaults: 20
    // cars, whose 1320 seconds read 00:22:00.
    server.replyAfter(msg::kStartState, 5, sandbox::frame(msg::kStartState, startState(0, 100)));
    panel = GameTransportPanel::create(20011);
    GameLayerManager::addLayer(panel, false);
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kStartState), Body().i64(20011));
    EXPECT_EQ(time(), "00:22:00");
    EXPECT_EQ(profit(), "0");
    EXPECT_EQ(panel->stepper()->getValue(), 20);
    EXPECT_FALSE(panel->confirmButton()->isEnabled());
    // With the earlier 0.3 seconds this passes the five-second delay. All 100 cars are then at
    // hand and sending opens.
    advance(5);
    EXPECT_TRUE(panel->confirmButton()->isEnabled());
}

TEST_F(TransportPanel, PlusMayStepPastTheCarsAtHandWhichHoldsTheSendButton) {
    // 100 - 65 leaves 35 cars, and the panel opens on all of them. Plus is already held there,
    // because the amount has reached the cars at hand.
    open(startState(65, 100));
    EXPECT_EQ(panel->amount(), 35);
    EXPECT_TRUE(panel->confirmButton()->isEnabled());
    EXPECT_TRUE(showsText("35/100"));
    EXPECT_FALSE(panel->stepper()->getPlusButton()->isEnabled());
    minus();
    EXPECT_EQ(panel->amount(), 25);
    // A full step of ten would give 15, but the amount stops at the minimum of 20 and minus is
    // held.
    minus();
    EXPECT_EQ(panel->amount(), 20);
    EXPECT_FALSE(panel->stepper()->getMinusButton()->isEnabled());
    plus();
    EXPECT_EQ(panel->amount(), 30);
    // 30 is still below 35, so plus may step once more and lands on 40. That is more than the cars
    // at hand, so both plus and "确定" are held until the amount comes down.
    plus();
    EXPECT_EQ(panel->amount(), 40);
    EXPECT_FALSE(panel->confirmButton()->isEnabled());
    EXPECT_FALSE(panel->stepper()->getPlusButton()->isEnabled());
    // The maximum is the cars at hand, not a multiple of the step, so 40 falls back to 35 and
    // sending opens again.
    tap("最大数量");
    advance(0.2);
    EXPECT_EQ(panel->amount(), 35);
    EXPECT_EQ(panel->stepper()->getValue(), 35);
    EXPECT_TRUE(panel->confirmButton()->isEnabled());
}

TEST_F(TransportPanel, FewerThanTwentyCarsAtHandCannotBeSent) {
    // Only 15 cars are at hand. The amount still shows the minimum of 20, and "最大数量" does not take
    // it below that.
    open(startState(85, 100));
    EXPECT_EQ(panel->amount(), 20);
    EXPECT_FALSE(panel->confirmButton()->isEnabled());
    tap("最大数量");
    advance(0.2);
    EXPECT_EQ(panel->amount(), 20);
}

TEST_F(TransportPanel, TheFastMerchantShortensTheRoad) {
    // Skill 100 takes the whole time away, the same rule as in the estimate's table, here seen
    // through the reply and the time box.
    open(startState(0, 100, 10, {.id = 3, .name = "沈万三", .skillValue = 100}));
    EXPECT_EQ(time(), "00:00:00");
    EXPECT_TRUE(showsText("(有概率获得)"));
}

TEST_F(TransportPanel, SendingGoesWithTheTargetAndTheAmountAndClosesOnTheAnswer) {
    open(startState(50, 200), 20016);
    // The panel opens on the 150 cars at hand, and one step down gives the 140 expected in the
    // request. A value different from the opening one shows that the stepper's amount is sent.
    minus();
    tap("确定");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kStartCaravan), Body().i64(20016).i32(140));
    // The panel is looked up among the live layers, not through the kept pointer, since it has
    // closed by now.
    EXPECT_TRUE(findAll<GameTransportPanel>().empty());
    EXPECT_TRUE(showsText("运镖成功"));
}

TEST_F(TransportPanel, AnErrorReplyLeavesThePanelOpen) {
    open(startState(50, 200));
    server.reply(msg::kStartCaravan, sandbox::errorFrame(msg::kStartCaravan, "对方今日已接满镖队"));
    tap("确定");
    advance(0.3);
    EXPECT_EQ(findAll<GameTransportPanel>().size(), 1u);
}

TEST_F(TransportPanel, BuyingCarsAsksChecksThePurseAndAsksTheStockAgain) {
    open(startState(90, 100));
    // One short of the price of 20, so agreeing to the question must send no purchase.
    gold() = 19;
    tap(panel->buyCarsButton());
    advance(0.3);
    EXPECT_EQ(
        question(),
        "您确定花费<font color='#FF7F00'>20元宝</font>,购买<font color='#FFFF00'>50</font>个镖队数量吗?");
    answer(true);
    EXPECT_EQ(server.count(msg::kBuyCars), 0);
    // Clears what the refused purchase left on screen, so the next answer goes to the new
    // question.
    closeDialogs();
    gold() = 20;
    // Queued before the purchase, because the panel asks for its state by itself once the purchase
    // is answered. The total grows from 100 to 150 with 90 still out, which leaves 60 at hand.
    server.reply(msg::kStartState, startState(90, 150));
    tap(panel->buyCarsButton());
    advance(0.3);
    answer(true);
    EXPECT_EQ(server.lastRequest(msg::kBuyCars), Body());
    EXPECT_TRUE(showsText("购买成功"));
    // The stock is asked again once the purchase is answered: a tick to send, one to read.
    advance(0.3);
    // One request from opening the panel and one after the purchase; the refused attempt added
    // none.
    EXPECT_EQ(server.count(msg::kStartState), 2);
    EXPECT_TRUE(showsText("60/150"));
    EXPECT_EQ(panel->amount(), 60);
}

// The panel from a city of the player's area: its "运镖" action.
void openStartPanel(GameTest& t) {
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    // The menu button is tapped only while "区域" is not showing yet.
    if (!t.labelShowing("区域") && hud) t.tap(hud->mainButton(hud::kJiangHuButton));
    t.advance(0.6);
    if (t.labelShowing("区域")) t.tap("区域");
    t.advance(1.0);
    for (GameAreaLayer* area : t.findAll<GameAreaLayer>()) {
        // Slot 1 of the area map holds the city whose player the test below expects as the target,
        // 20011.
        if (GameMenuItemRect* item = slotItemOn(area->map(), 1)) t.tap(item);
    }
    t.advance(0.5);
    // A city whose details did not come offers nothing.
    if (t.labelShowing("运镖")) t.tap("运镖");
    t.advance(0.5);
}

TEST_F(TransportPanel, TheAreasEscortActionOpensThePanelForThatPlayer) {
    // Goes in through the real menus, so the target comes from the area's data and not from the
    // test.
    enterMainScreen(*this);
    openStartPanel(*this);
    auto panels = findAll<GameTransportPanel>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->targetId(), 20011);
    EXPECT_EQ(server.lastRequest(msg::kStartState), Body().i64(20011));
}

// Registers the panel with the tour: how to open it, how to get back and how to enter first.
const TourRow startRow{{"caravan start panel", openStartPanel, backToTown, enterMainScreen}};

}  // namespace
}  // namespace game::test
