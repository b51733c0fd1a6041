// The pawn shop: the tree's state as the server sends it, shaking, exchanging, clearing the
// cool-down, and the shared clear ids handed back to the window beneath when it closes.
#include <gtest/gtest.h>

#include "base/GameFadebox.h"
#include "common/GameDialog.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/generals/GeneralsTestSupport.h"
#include "general/mastery/GameGeneralMasteryLayer.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeController.h"
#include "world/pawnshop/GamePawnShopLayer.h"
#include "world/town/GameTownLayer.h"

namespace game::test {
namespace {

// {unused, shakes left, shakes a day, cool-down ms, allowed, coins, yuanbao}
Body stateBody(int left, int perDay, long long coolDownMs, bool allowed, int coins = 20000, int cost = 10) {
    // The shop reads the fields by position, so order and widths must stay: the cool-down is the
    // one 64-bit field, in milliseconds, between 32-bit numbers.
    return Body().i32(0).i32(left).i32(perDay).i64(coolDownMs).boolean(allowed).i32(coins).i32(cost);
}

// The four amounts a shake brings, in wire order. The shake test expects copper, gold and spar in
// the toast when they are above zero, while a devote of 5 leaves no trace in it.
Body gainBody(int copper, int gold, int devote, int spar) {
    return Body().i32(copper).i32(gold).i32(devote).i32(spar);
}

// The town as the main screen's 江湖 strip opens it, unless it is up already.
void enterTown(GameTest& t) {
    enterMainScreen(t);
    // Returning here keeps a second town from being opened over the first, and tapPawnShopNpc
    // takes the first town it finds.
    if (!t.findAll<GameTownLayer>().empty()) return;
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    // The strip is tapped only while 城镇 is not showing. Without a main layer hud is null and this
    // tap is skipped.
    if (!t.labelShowing("城镇") && hud) tapNode(t, hud->mainButton(hud::kJiangHuButton));
    t.advance(0.6);
    t.tap("城镇");
    t.advance(0.5);
}

// Needs a town on screen: at(0) throws when the list is empty, so enterTown has to run first.
void tapPawnShopNpc(GameTest& t) {
    GameTownLayer* town = t.findAll<GameTownLayer>().at(0);
    engine::Vec2 point = GameTownLayer::npcTable()[GameTownLayer::kPawnShopNpc].point;
    // The table's point is in the picture's own coordinates. Converting it through the picture
    // keeps the tap on the figure wherever the picture stands on the screen.
    t.tap(town->picture()->convertToWorldSpace(point));
    t.advance(0.5);
}

// Built from the two functions the first test calls by hand: the tap on the figure and enterTown,
// which brings up the town that tap needs.
const TourRow pawnShopRow{{"pawnshop", tapPawnShopNpc, nullptr, enterTown}};

class PawnShop : public GameTest {
protected:
    // The purse is filled last, after the connection and the main screen, so these amounts stand
    // when a test begins. 100 gold is well above the price of 10; tests about a short purse lower
    // it themselves.
    void SetUp() override {
        GameTest::SetUp();
        connect();
        enterMainScreen(*this);
        user().m_gold = 100;
        user().m_coin = 50000;
    }
    // A reference to the game's live record, so a test that writes to it changes what the shop
    // checks at the next press.
    static LoginUserData& user() { return GameLayerManager::instance()->m_userData; }
    // Opens the shop by its window number without going through the town. It gives nullptr when no
    // shop came up, so callers assert on the result before using it.
    GamePawnShopLayer* open() {
        GameLayerManager::openWin(13);
        advance(0.5);
        auto shops = findAll<GamePawnShopLayer>();
        return shops.empty() ? nullptr : shops.back();
    }
    // The time after the tap lets the request, its answer and any dialog or toast take effect
    // before the test looks.
    void press(const engine::Node* node) {
        tap(node);
        advance(0.3);
    }
    // The child is used without a check, so the tag must belong to a node lying directly in the
    // upper box.
    float rowHeight(GamePawnShopLayer* shop, int tag) const {
        return shop->upperBox()->getChildByTag(tag)->positionY();
    }
    std::size_t dialogs() const { return findAll<GameDialog>().size(); }
};

TEST_F(PawnShop, TheTownsPawnBrokerOpensTheTreeWithTheServersNumbers) {
    enterTown(*this);
    tapPawnShopNpc(*this);
    auto shops = findAll<GamePawnShopLayer>();
    ASSERT_EQ(shops.size(), 1u);
    GamePawnShopLayer* shop = shops[0];
    EXPECT_FALSE(shop->isFull());
    // An equal empty body means the state is asked for without any parameters.
    EXPECT_EQ(server.lastRequest(msg::kPawnShopState), Body());
    EXPECT_TRUE(showsText("摇钱树"));
    EXPECT_TRUE(showsText("<font color='#00FF00'>7</font>/10"));
    EXPECT_TRUE(showsText("兑换20000铜钱"));
    EXPECT_TRUE(showsText("花费10元宝"));
    // Timer and button are checked together because a running cool-down alone must not disable the
    // tree; the allowed flag decides that.
    EXPECT_TRUE(shop->cooldownTimer()->isVisible());
    EXPECT_TRUE(shop->shakeButton()->isEnabled()) << "the sample's cool-down does not hold the tree back";
}

TEST_F(PawnShop, TheTimerAndTheShakeButtonFollowTheState) {
    struct Case {
        int left;
        long long coolDownMs;
        bool allowed;
        bool timerShown, shakeEnabled;
        const char* time;
        engine::Color3B colour;
    };
    const engine::Color3B yellow{255, 255, 0}, red{255, 0, 0};
    // The times are read 0.3 seconds after the push and stand one below the whole seconds sent:
    // 60000 ms is 60 and shows 59, 90500 ms is 90 and shows 89, written 00:01:29.
    const Case cases[] = {
        {0, 0, true, false, false, "", yellow},            // no shakes left: disabled whatever 5 says
        {3, 60000, false, true, false, "00:00:59", red},   // held back: disabled, counting in red
        {5, 90500, true, true, true, "00:01:29", yellow},  // not held back: counting in yellow
        {5, 0, true, false, true, "", yellow},             //
    };
    GamePawnShopLayer* shop = open();
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        // The states go to one open window in turn, so the rows also test the changes between
        // them: the timer appears after the first row, turns from red to yellow, then hides again.
        server.push(msg::kPawnShopState, stateBody(c.left, 10, c.coolDownMs, c.allowed));
        advance(0.3);
        UITimeController* timer = shop->cooldownTimer();
        EXPECT_EQ(timer->isVisible(), c.timerShown) << c.coolDownMs;
        EXPECT_EQ(shop->shakeButton()->isEnabled(), c.shakeEnabled) << c.left << " " << c.allowed;
        // The shake row stands higher over the timer.
        float row = c.timerShown ? 60 : 40;
        // With the timer shown the shake row stands at 60 and its caption at 90; without it they
        // stand at 40 and 70.
        EXPECT_EQ(rowHeight(shop, GamePawnShopLayer::kShakeTag), row) << c.coolDownMs;
        EXPECT_EQ(rowHeight(shop, GamePawnShopLayer::kCountFrameTag), row);
        EXPECT_EQ(rowHeight(shop, GamePawnShopLayer::kCountCaptionTag), row + 30);
        if (c.timerShown) {
            // The time item hands out its label as a more general type, so the cast is checked
            // before the text and colour are read.
            auto* time = dynamic_cast<engine::Label*>(timer->getTimeItem()->label());
            ASSERT_NE(time, nullptr);
            EXPECT_EQ(time->string(), c.time);
            EXPECT_EQ(time->color(), c.colour) << c.coolDownMs;
            EXPECT_TRUE(timer->getClearButton()->isEnabled());
        } else {
            EXPECT_FALSE(timer->getClearButton()->isEnabled()) << "a hidden clear button takes no tap";
        }
    }
}

TEST_F(PawnShop, TheCountDownEndsInAnEnabledButtonWithoutAskingTheServer) {
    GamePawnShopLayer* shop = open();
    ASSERT_NE(shop, nullptr);
    // Zero shakes and a refused flag disable the button at first, so finding it enabled later can
    // only come from the count-down ending.
    server.push(msg::kPawnShopState, stateBody(0, 10, 2000, false));
    advance(0.3);
    ASSERT_FALSE(shop->shakeButton()->isEnabled());
    // Counted after the push and before the wait, so a request sent when the time runs out would
    // show as a difference.
    int asked = server.count(msg::kPawnShopState);
    // With the 0.3 seconds above, 2.8 seconds have passed, which is beyond the 2000 ms cool-down.
    advance(2.5);
    EXPECT_FALSE(shop->cooldownTimer()->isVisible());
    EXPECT_TRUE(shop->shakeButton()->isEnabled()) << "even with no shake left: the server refuses";
    EXPECT_EQ(rowHeight(shop, GamePawnShopLayer::kShakeTag), 40);
    EXPECT_EQ(server.count(msg::kPawnShopState), asked);
}

TEST_F(PawnShop, AShakeToastsWhatItBroughtAndAsksForTheStateAgain) {
    struct Case {
        Body gain;
        const char* toast;
    };
    const Case cases[] = {
        {gainBody(3600, 0, 5, 0), "获得 3600铜钱"},
        {gainBody(3600, 0, 0, 2), "获得 3600铜钱, <font color='#00FF00'>2晶石</font>"},
        {gainBody(3600, 5, 0, 0), "获得 3600铜钱, <font color='#FFFF00'>5元宝</font>"},
        {gainBody(3600, 5, 0, 2),
         "获得 3600铜钱, <font color='#FFFF00'>5元宝</font>, <font color='#00FF00'>2晶石</font>"},
    };
    GamePawnShopLayer* shop = open();
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        // The answer has to be in place before the press, because the shake's request goes out
        // during it.
        server.reply(msg::kShakeCoinTree, c.gain);
        // Taken anew in each pass, since every shake adds one state request to the total.
        int asked = server.count(msg::kPawnShopState);
        press(shop->shakeButton());
        EXPECT_EQ(server.lastRequest(msg::kShakeCoinTree), Body());
        EXPECT_TRUE(showsText(c.toast)) << c.toast;
        EXPECT_EQ(server.count(msg::kPawnShopState), asked + 1);
        // The toast lies over the tree until it fades; a tap on it would only put it away.
        advance(GameFadebox::kLifetime + 0.5);
    }
}

TEST_F(PawnShop, AnExchangeIsCheckedAgainstItsPriceFirst) {
    GamePawnShopLayer* shop = open();
    ASSERT_NE(shop, nullptr);
    // One below the price of 10. Together with the 10 set further down it pins the limit: 9 is
    // refused, exactly 10 is enough.
    user().m_gold = 9;
    press(shop->exchangeButton());
    EXPECT_EQ(server.count(msg::kExchangeCoin), 0);
    ASSERT_EQ(dialogs(), 1u) << "a short purse offers recharge";
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "您拥有的元宝不足，是否充值?");
    // The dialog has to go before the next press, or it would lie over the exchange button and
    // still be counted by dialogs().
    GameLayerManager::removeLayer(findAll<GameDialog>()[0], false);
    advance(0.3);

    user().m_gold = 10;
    int asked = server.count(msg::kPawnShopState);
    press(shop->exchangeButton());
    EXPECT_EQ(server.lastRequest(msg::kExchangeCoin), Body());
    EXPECT_TRUE(showsText("获得 20000铜钱"));
    // A paid exchange changes the shop's numbers, so exactly one new state request must follow it.
    EXPECT_EQ(server.count(msg::kPawnShopState), asked + 1);
}

TEST_F(PawnShop, ClearingTheCoolDownChecksThePurseBeforeTheQuestion) {
    GamePawnShopLayer* shop = open();
    ASSERT_NE(shop, nullptr);
    // The rest depends on the sample state having a cool-down, since a hidden clear button takes
    // no tap.
    ASSERT_TRUE(shop->cooldownTimer()->isVisible());
    user().m_gold = 9;
    press(shop->cooldownTimer()->getClearButton());
    // The request goes out even with a short purse: the price comes from the server, so it has to
    // be known before the gold can be compared with it.
    EXPECT_EQ(server.lastRequest(100602), Body().i32(2).i32(0));
    ASSERT_EQ(dialogs(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "您拥有的元宝不足，是否充值?") << "no question when short";
    GameLayerManager::removeLayer(findAll<GameDialog>()[0], false);
    advance(0.3);

    user().m_gold = 10;
    press(shop->cooldownTimer()->getClearButton());
    ASSERT_EQ(dialogs(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "您确定花费<font color='#FF7F00'>10元宝</font><font color='#FFFFFF'>清除该冷却时间?</font>");
    // The question alone must not clear anything; 100603 is sent after the player confirms.
    EXPECT_EQ(server.count(100603), 0);
    // Every state from now on has no cool-down (a state asked earlier may still be on its way).
    server.replyAlways(msg::kPawnShopState, stateBody(7, 10, 0, true));
    // Counted after the standing answer is set, so the request that raises it is sure to be
    // answered with no cool-down.
    int asked = server.count(msg::kPawnShopState);
    tap("确定");
    advance(1.0);
    EXPECT_EQ(server.lastRequest(100603), Body().i32(2).i32(0));
    EXPECT_GT(server.count(msg::kPawnShopState), asked) << "the state is asked again";
    EXPECT_FALSE(shop->cooldownTimer()->isVisible()) << "the state asked again shows no cool-down";
    // The standing answer would otherwise go on replacing the server's usual state.
    server.stopReplyingAlways(msg::kPawnShopState);
}

TEST_F(PawnShop, TheGuideIsToldWhereToShakeAndWhereToClose) {
    // The cache and the guide's layer are set up before the shop opens, because the shop reports
    // its two places while opening.
    GameGuideCache::sharedGuideCache();
    GameNewbieGuideManager::m_instance->m_isShow = true;
    GameNewbieGuideManager::addLayer(GameLayer::create());
    GamePawnShopLayer* shop = open();
    ASSERT_NE(shop, nullptr);
    UIButtonObject* shake = shop->shakeButton();
    engine::Size size = shake->contentSize();
    // The place to shake is the middle of the button in world coordinates, so the guide can point
    // at it from a layer of its own.
    EXPECT_EQ(GameGuideCache::getRectPoint(GamePawnShopLayer::kShakeAnchor),
              shake->convertToWorldSpace({size.width / 2, size.height / 2}));
    // The place to close lies 30 in from the right and top edges of the shop, also given in world
    // coordinates.
    EXPECT_EQ(GameGuideCache::getRectPoint(GamePawnShopLayer::kCloseAnchor),
              shop->convertToWorldSpace({GamePawnShopLayer::kWidth - 30, GamePawnShopLayer::kHeight - 30}));
    // Drops the cache so that these places do not reach a later test.
    GameGuideCache::purgeSharedGuideCache();
}

// The training tab sends the player here when copper runs short; once the pawn shop is closed
// the tab's own clear button must still get its price and question.
TEST_F(PawnShop, TheTrainingTabClearsItsCoolDownAgainAfterThePawnShopCloses) {
    openGenerals(*this, 1);
    auto* page = findAll<GameGeneralMasteryLayer>().at(0);
    // No copper at all makes the training fall short, which brings the question that leads to the
    // pawn shop.
    user().m_coin = 0;
    tap("开始修炼");
    advance(0.3);
    ASSERT_TRUE(showsText("铜钱不足，通过摇钱或者元宝兑换获得一些铜钱吧。"));
    tap("确定");
    advance(0.5);
    auto shops = findAll<GamePawnShopLayer>();
    ASSERT_EQ(shops.size(), 1u);
    press(shops[0]->closeButton());
    ASSERT_TRUE(findAll<GamePawnShopLayer>().empty());

    // The tab's callback is called directly, so the check does not depend on where its clear
    // button lies.
    page->controlAccelerateMasteryCallback(nullptr, 0);
    advance(0.3);
    // The first number tells whose cool-down is meant: 6 here, 2 in the shop's own test. A 2 at
    // this point would mean the closed shop still held the shared ids.
    EXPECT_EQ(server.lastRequest(100602), Body().i32(6).i32(0));
    ASSERT_EQ(dialogs(), 1u) << "the tab heard its price";
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "您确定花费<font color='#FF7F00'>20元宝</font>清除该冷却时间?");
}

}  // namespace
}  // namespace game::test
