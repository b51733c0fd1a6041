// The HP and energy top-ups played as a player plays them: refill HP for copper or for free,
// choose and confirm an energy purchase; each case checks what was sent and what is shown.
#include <gtest/gtest.h>

#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "entry/topup/GameAddHpLayer.h"
#include "entry/topup/GameEnergyLayer.h"
#include "entry/topup/TopupMessages.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UISelectBox.h"
#include "ui/UITimeLabel.h"

namespace game::test {
namespace {

// Puts copper in the player's data before the layer opens, so the tour sees a refill that can be
// paid for rather than one cut down to nothing.
const TourRow hpRow{{"restore HP",
                     [](GameTest&) {
                         GameLayerManager::instance()->m_userData.m_coin = 3000;
                         GameLayerManager::addLayer(GameAddHpLayer::create(), false);
                     },
                     nullptr, nullptr}};
const TourRow energyRow{{"buy energy",
                         [](GameTest&) { GameLayerManager::addLayer(GameEnergyLayer::create(), false); },
                         nullptr, nullptr}};

// Field order is the wire order: two int32, a float32, then the cool-down as an int64 in
// milliseconds. Swapping any two would shift what the dialog reads.
Body hpState(int missing, int free, float price, long long coolDownMs) {
    return Body().i32(missing).i32(free).f32(price).i64(coolDownMs);
}

class Topup : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    // A reference, not a copy: writing through it changes the data at once, even while a dialog is
    // open.
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }
    // Register the kHpState reply before calling this, as the dialog asks for its state on
    // opening. The half second lets an immediate reply arrive; at(0) throws if no dialog came up.
    GameAddHpLayer* openHp() {
        GameLayerManager::addLayer(GameAddHpLayer::create(), false);
        advance(0.5);
        return findAll<GameAddHpLayer>().at(0);
    }
    GameEnergyLayer* openEnergy() {
        GameLayerManager::addLayer(GameEnergyLayer::create(), false);
        advance(0.3);
        return findAll<GameEnergyLayer>().at(0);
    }
    // Finds the button by its caption, so the same "确定" means whichever step is showing. The wait
    // lets the reply be handled before the caller checks anything.
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
};

// ---- Restore HP ----

TEST_F(Topup, TheCopperRefillCostsWhatTheMissingHpDoesOrWhatTheCopperHeldPaysFor) {
    struct Case {
        int missing;
        float price;
        int copper;
        const char* shown;
        // The request carries HP points, not copper: 60 copper at 0.5 buys 120 points, so 120 is
        // sent.
        int sentHp;
    };
    // Prices exact in single precision, as the wire carries them.
    const Case cases[] = {
        {250, 0.5f, 1000, "可恢复血量 250/250\n需要铜钱 125", 250},
        {250, 0.5f, 60, "可恢复血量 120/250\n需要铜钱 60", 120},
        {10, 0.25f, 100, "可恢复血量 10/10\n需要铜钱 3", 10},  // 2.5 copper is 3
        {7, 2.0f, 5, "可恢复血量 2/7\n需要铜钱 5", 2},         // whole points only
    };
    // No kHpCopper reply is set here, so the 850 is the sandbox's own answer and is the same for
    // each case, whatever was sent.
    for (const Case& c : cases) {
        player().m_coin = c.copper;
        server.reply(msg::kHpState, hpState(c.missing, 500, c.price, 0));
        openHp();
        EXPECT_TRUE(showsText(c.shown)) << c.shown;
        press("铜钱补血");
        EXPECT_EQ(server.lastRequest(msg::kHpCopper), Body().i32(c.sentHp)) << c.shown;
        // The reply closes the dialog and says what came back.
        EXPECT_TRUE(findAll<GameAddHpLayer>().empty());
        EXPECT_TRUE(showsText("已补充血量850"));
        // Gives this round's message time to go, or the next round could find the same text left
        // over from it.
        advance(3);
    }
}

TEST_F(Topup, TheDialogShowsZerosUntilTheStateArrives) {
    player().m_coin = 1000;
    // The reply is due after 1.0 s and openHp() spends only 0.5 s, so the zeros are checked before
    // it lands and the real figures after the next advance.
    server.replyAfter(msg::kHpState, 1.0, sandbox::Frame{msg::kHpState, hpState(400, 300, 0.5f, 0), 0});
    GameAddHpLayer* dialog = openHp();
    EXPECT_TRUE(showsText("可恢复血量 0/0\n需要铜钱 0"));
    EXPECT_TRUE(showsText("恢复血量值 0"));
    EXPECT_EQ(server.lastRequest(msg::kHpState), Body());
    advance(1.0);
    EXPECT_TRUE(showsText("可恢复血量 400/400\n需要铜钱 200"));
    EXPECT_TRUE(showsText("恢复血量值 300"));
    EXPECT_TRUE(dialog->freeButton()->isEnabled());
}

TEST_F(Topup, AFreeRefillLocksTheFreeButtonForItsCoolDown) {
    player().m_coin = 10000;
    // 10000 copper is well above the 675 that 1350 HP costs, so the missing HP alone sets the
    // figures. After 500 free points 850 remain, at 0.5 each: 425.
    server.reply(msg::kHpState, hpState(1350, 500, 0.5f, 0));
    GameAddHpLayer* dialog = openHp();
    // Here the cool-down comes first and the restored HP second, unlike in hpState(). 600000 ms is
    // the 00:10:00 expected below.
    server.reply(msg::kHpFree, Body().i64(600000).i32(500));
    press("免费补血");
    EXPECT_EQ(server.lastRequest(msg::kHpFree), Body());
    EXPECT_TRUE(showsText("可恢复血量 850/850\n需要铜钱 425")) << "the free HP is no longer missing";
    UIButtonObject* free = dialog->freeButton();
    EXPECT_FALSE(free->isEnabled());
    // The countdown is a child of the button under tag 999. The cast gives null both for a missing
    // child and for one of another type, so the assertion covers both.
    auto* countdown = dynamic_cast<UITimeLabel*>(free->getChildByTag(999));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->string(), "00:10:00");
    EXPECT_EQ(countdown->color(), (engine::Color3B{255, 0, 0}));

    press("免费补血");
    EXPECT_EQ(server.count(msg::kHpFree), 1) << "no second free refill during the cool-down";
}

TEST_F(Topup, ACoolDownGivenAtOpeningCountsFromItsReply) {
    server.reply(msg::kHpState, hpState(100, 50, 1.0f, 90500));
    GameAddHpLayer* dialog = openHp();
    auto* countdown = dynamic_cast<UITimeLabel*>(dialog->freeButton()->getChildByTag(999));
    ASSERT_NE(countdown, nullptr);
    // 90.5 s left: the button waits the whole of it.
    EXPECT_EQ(countdown->string(), "00:01:31");
    // With the 0.5 s spent in openHp() this is 90.5 s after opening, and the next step makes it
    // 91.5 s. The button must unlock between the two, which fits 90.5 s rounded up to 91.
    advance(90);
    EXPECT_FALSE(dialog->freeButton()->isEnabled());
    advance(1);
    EXPECT_TRUE(dialog->freeButton()->isEnabled());
    // The label goes away with the lock, and the tap that follows sends the first free request of
    // this test.
    EXPECT_EQ(dialog->freeButton()->getChildByTag(999), nullptr);
    press("免费补血");
    EXPECT_EQ(server.count(msg::kHpFree), 1);
}

TEST_F(Topup, TooLittleCopperOffersTheWaysToGetMore) {
    player().m_coin = 100;
    server.reply(msg::kHpState, hpState(100, 50, 1.0f, 0));
    GameAddHpLayer* dialog = openHp();
    // The dialog has already worked out its cost of 100 from the copper held at opening. The tap
    // must therefore compare against the current copper, and copperCost() still gives 100 at the
    // end.
    player().m_coin = 20;  // spent elsewhere while the dialog was open
    press("铜钱补血");
    EXPECT_EQ(server.count(msg::kHpCopper), 0);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "铜钱不足，通过摇钱或者元宝兑换获得一些铜钱吧。");
    EXPECT_EQ(dialog->copperCost(), 100);
}

TEST_F(Topup, ADialogClosedBeforeItsReplyLeavesNoHandler) {
    // Taken before any dialog opens, as the session may hold handlers of its own. Both dialogs are
    // measured against this one count.
    std::size_t handlers = session().handlerCount();
    server.replyAfter(msg::kHpState, 1.0, sandbox::Frame{msg::kHpState, hpState(400, 300, 0.5f, 0), 0});
    GameAddHpLayer* dialog = openHp();
    // Shows that the dialog does register a handler; without this the equality after closing would
    // prove nothing.
    EXPECT_GT(session().handlerCount(), handlers);
    dialog->closeButtonEvent(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(session().handlerCount(), handlers);
    advance(1.0);  // the late reply finds nobody
    EXPECT_TRUE(findAll<GameAddHpLayer>().empty());

    GameLayerManager::addLayer(GameEnergyLayer::create(), false);
    advance(0.3);
    findAll<GameEnergyLayer>().at(0)->closeButtonEvent(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(session().handlerCount(), handlers);
}

// ---- Buy energy ----

TEST_F(Topup, EnergyIsQuotedThenBoughtThenTheChoiceComesBack) {
    player().m_gold = 500;
    GameEnergyLayer* dialog = openEnergy();
    EXPECT_TRUE(showsText("请选择购买的次数"));
    EXPECT_EQ(dialog->choiceBox()->getCaption()->string(), "1次");
    // Open the list and take the last option.
    UISelectBox* box = dialog->choiceBox();
    // The box is tapped at its middle, converted from its own coordinates to the world coordinates
    // that tap() takes.
    engine::Size size = box->contentSize();
    tap(box->convertToWorldSpace({size.width / 2, size.height / 2}));
    advance(0.3);
    press("20次");
    EXPECT_EQ(box->getCaption()->string(), "20次");
    press("确定");
    // The quote carries the number of purchases, 20, not the option's index in the list.
    EXPECT_EQ(server.lastRequest(CoolDown::kEnergy.quote), Body().i32(20));

    // Must stop the test on failure: the next "确定" would otherwise press the choice again instead
    // of confirming the purchase.
    ASSERT_TRUE(dialog->showsQuestion());
    EXPECT_TRUE(showsText("你确定花费200元宝\n恢复400点精力吗?"));
    EXPECT_FALSE(showsText("请选择购买的次数"));
    press("确定");
    EXPECT_EQ(server.lastRequest(CoolDown::kEnergy.buy), Body().i32(20));
    EXPECT_FALSE(dialog->showsQuestion());
    EXPECT_TRUE(showsText("请选择购买的次数"));
    EXPECT_TRUE(showsText("购买成功!"));
}

TEST_F(Topup, EachChoiceAsksItsOwnNumberOfPurchases) {
    GameEnergyLayer* dialog = openEnergy();
    // Position in the list gives the number of purchases, so index 3 must send 15.
    const int expected[] = {1, 5, 10, 15, 20};
    for (int index = 0; index < 5; ++index) {
        dialog->choiceBox()->setIndex(index);
        press("确定");
        EXPECT_EQ(server.lastRequest(CoolDown::kEnergy.quote), Body().i32(expected[index])) << index;
        ASSERT_TRUE(dialog->showsQuestion());
        // Goes back from the question to the choice without buying, so the next round's "确定" asks
        // for a new quote.
        dialog->init(false);
    }
}

TEST_F(Topup, EnergyWithoutTheYuanbaoOffersRechargeAndSendsNothing) {
    // One purchase costs 10 and only 5 are held. The quote is still shown; the shortage stops the
    // player at the confirmation, before a buy request goes out.
    player().m_gold = 5;
    openEnergy();
    press("确定");
    ASSERT_TRUE(showsText("你确定花费10元宝\n恢复20点精力吗?"));
    press("确定");
    EXPECT_EQ(server.count(CoolDown::kEnergy.buy), 0);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "您拥有的元宝不足，是否充值?");
}

}  // namespace
}  // namespace game::test
