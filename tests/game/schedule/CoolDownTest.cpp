// The shared purchase on other screens' pairs of requests: energy bought by quantity with a
// question read from the quote, a known price with no quote (more protection), and the purse
// checked before the question (as the arena asks).
#include <fmt/printf.h>

#include <functional>
#include <optional>

#include "base/GameScene.h"
#include "common/CoolDown.h"
#include "game/schedule/ScheduleTest.h"
#include "sandbox/Frame.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// A small shop with one button, as a screen that sells one thing for yuanbao is built.
class Shop : public GameLayer {
public:
    bool init(CoolDown::Ids ids) {
        if (!GameLayer::init()) return false;
        // Built here rather than in the constructor because the request ids arrive with init();
        // buy() dereferences the optional, so it must not be called on a shop whose init() has not
        // got this far.
        m_buy.emplace(this, ids);
        UIButtonObject* button = UIButtonObject::createDefault(this, &Shop::onBuyClick, "购买");
        button->setPosition(480, 320);
        addChild(button);
        return true;
    }
    ENGINE_CREATE_FUNC(Shop)
    void onBuyClick(engine::Ref*, uint32_t) {
        // A tap before the test has set onClick does nothing; calling an empty std::function would
        // throw.
        if (onClick) onClick();
    }
    CoolDown& buy() { return *m_buy; }
    std::function<void()> onClick;

protected:
    // Listening is tied to being on stage: it starts once the base class has entered and ends
    // before the base class leaves, so the purchase hears replies just between the two.
    void onEnter() override {
        GameLayer::onEnter();
        m_buy->listen();
    }
    void onExit() override {
        m_buy->stopListening();
        GameLayer::onExit();
    }

private:
    std::optional<CoolDown> m_buy;
};

class CoolDownTest : public ScheduleTest {
protected:
    Shop* openShop(CoolDown::Ids ids) {
        Shop* shop = engine::create<Shop>(ids);
        GameLayerManager::addLayer(shop, false);
        advance(0.1);
        return shop;
    }
};

TEST_F(CoolDownTest, BuysEnergyAfterAQuestionReadFromTheQuote) {
    Shop* shop = openShop(CoolDown::kEnergy);
    int purchases = 5;
    // The one argument goes out twice: quote({5}) sends 5 with the price request, and the same 5
    // follows with the purchase after the OK.
    shop->onClick = [shop, purchases] { shop->buy().quote({purchases}); };
    shop->buy().setQuestion([](int cost, InputMessage* quote) {
        // The cost has already been read from the reply by the time the question is built, so the
        // next getInt32() gives the second number: from 50, 100 the cost is 50 and the energy 100.
        return CoolDown::Ask{fmt::sprintf("你确定花费%d元宝\n恢复%d点精力吗?", cost, quote->getInt32()), {}};
    });
    shop->buy().setBought([](InputMessage*) { GameScene::popMessage("购买成功!"); });

    server.reply(83021, Body().i32(50).i32(100));
    tap("购买");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(83021), Body().i32(5));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->title(), "提示");
    EXPECT_EQ(dialog()->text(), "你确定花费50元宝\n恢复100点精力吗?");
    // An empty body is enough here: the bought callback ignores its message and just shows the
    // toast.
    server.reply(83022, Body());
    answerOk();
    EXPECT_EQ(server.lastRequest(83022), Body().i32(5));
    EXPECT_TRUE(showsText("购买成功!"));
}

TEST_F(CoolDownTest, AShortPurseBuysNothingAndOffersRecharge) {
    Shop* shop = openShop(CoolDown::kEnergy);
    shop->onClick = [shop] { shop->buy().quote({1}); };
    shop->buy().setQuestion(CoolDown::costQuestion("<font color='#%X'>%d元宝</font>?"));
    // One short of the price of 50, the nearest purse that must fail.
    user().m_gold = 49;
    server.reply(83021, Body().i32(50).i32(10));
    tap("购买");
    advance(0.3);
    EXPECT_EQ(dialog()->text(), "<font color='#FF7F00'>50元宝</font>?");
    // This OK accepts the price. The purse is looked at after it, so the recharge offer replaces
    // the purchase and 83022 is never sent.
    answerOk();
    EXPECT_EQ(dialog()->text(), "您拥有的元宝不足，是否充值?");
    EXPECT_EQ(server.count(83022), 0);
}

TEST_F(CoolDownTest, AKnownPriceGoesStraightToTheQuestion) {
    // The pair is the price request, then the buy request. With 0 for the first there is no price
    // to ask, and the sale starts from offer() instead of quote().
    Shop* shop = openShop({0, 83004});
    shop->buy().setQuestion([](int cost, InputMessage* quote) {
        // offer() has no reply to hand on, so a question used with it must not read from the
        // quote.
        EXPECT_EQ(quote, nullptr);
        // offer(0) arrives as cost 0, which is below 1 and picks the free wording.
        return CoolDown::Ask{cost < 1 ? "是否增加8小时免战时间?(本次免费)" : "付费", {}};
    });
    user().m_gold = 0;
    shop->onClick = [shop] { shop->buy().offer(0); };
    tap("购买");
    advance(0.1);
    EXPECT_EQ(dialog()->text(), "是否增加8小时免战时间?(本次免费)");
    answerOk();
    EXPECT_EQ(server.lastRequest(83004), Body()) << "free needs no gold";
}

TEST_F(CoolDownTest, ThePurseCanBeCheckedBeforeTheQuestion) {
    Shop* shop = openShop(CoolDown::kQueueClear);
    // Moves the purse check ahead of the question; without it the short purse below would first be
    // shown the price, as in the energy test above.
    shop->buy().setCheckFirst(true);
    shop->buy().setQuestion(
        CoolDown::costQuestion("您确定花费<font color='#%X'>%d元宝</font>清除该冷却时间?"));
    shop->onClick = [shop] { shop->buy().quote({cooldown::kArena, 0}); };

    user().m_gold = 5;
    server.reply(100602, Body().i32(10));
    tap("购买");
    advance(0.3);
    EXPECT_EQ(dialog()->text(), "您拥有的元宝不足，是否充值?") << "no question for a purse too short";
    // Puts the recharge offer away without accepting it, so the second attempt starts with no
    // dialog up.
    dialog()->closeButtonEvent(dialog()->closeButton(), engine::Control::kTouchUpInside);
    advance(0.1);

    // Exactly the price: a purse equal to the cost counts as enough, so this time the question
    // appears.
    user().m_gold = 10;
    server.reply(100602, Body().i32(10));
    tap("购买");
    advance(0.3);
    EXPECT_EQ(dialog()->text(), "您确定花费<font color='#FF7F00'>10元宝</font>清除该冷却时间?");
    answerOk();
    // The literal 20 pins the number that cooldown::kArena puts on the wire.
    EXPECT_EQ(server.lastRequest(100603), typeIndex(20, 0));
}

// The price of one queue is slow: the player gives up on it and asks another's. The first price
// never comes up under the second queue, nor is the second bought at it.
TEST_F(CoolDownTest, ALatePriceOfAQueueLeftBehindIsNotPutForTheNextOne) {
    Shop* shop = openShop(CoolDown::kQueueClear);
    shop->buy().setQuestion(
        CoolDown::costQuestion("您确定花费<font color='#%X'>%d元宝</font>清除该冷却时间?"));
    user().m_gold = 100;
    // Due 30 seconds after the first request. The second tap comes at 24.5 and the test then runs
    // to 31.5, so the late price does arrive while the second queue's question is up.
    server.replyAfter(100602, 30, sandbox::frame(100602, Body().i32(30)));
    shop->onClick = [shop] { shop->buy().quote({cooldown::kTraining, 0}); };
    tap("购买");
    advance(24.5);  // past the lock and its toast
    server.reply(100602, Body().i32(10));
    shop->onClick = [shop] { shop->buy().quote({cooldown::kArena, 0}); };
    tap("购买");
    advance(7);
    EXPECT_EQ(dialog()->text(), "您确定花费<font color='#FF7F00'>10元宝</font>清除该冷却时间?");
    answerOk();
    EXPECT_EQ(server.lastRequest(100603), typeIndex(cooldown::kArena, 0));
    // A late price could also wait behind the open question, so the test looks once more after the
    // answer.
    EXPECT_EQ(dialog(), nullptr) << "the first queue's price came up after the second's";
}

TEST_F(CoolDownTest, RepliesAfterTheScreenLeftReachNobody) {
    Shop* shop = openShop(CoolDown::kQueueClear);
    int bought = 0;
    shop->buy().setBought([&bought](InputMessage*) { ++bought; });
    // Removal takes the shop off stage, which runs onExit() and stops the listening. The shop
    // pointer is not used after this; the counter is a local of the test and outlives the callback
    // that refers to it.
    GameLayerManager::removeLayer(shop, false);
    server.push(100603);
    advance(0.3);
    EXPECT_EQ(bought, 0);
}

}  // namespace
}  // namespace game::test
