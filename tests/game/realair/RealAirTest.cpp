// True qi: the qi tree's values, collecting and the gold-paid refresh, and the meditation overlay
// that nothing in the game opens yet; the sandbox answers with its sample tree.
#include <gtest/gtest.h>

#include "base/AnimatePacker.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "general/realair/GameRealAirLayer.h"
#include "general/realair/GameRepairLayer.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// The town that opens it is not on this road yet: the row opens the dialog itself.
const TourRow realAirRow{{"realair",
                          [](GameTest&) { GameLayerManager::addLayer(GameRealAirLayer::create(), false); },
                          nullptr, enterMainScreen}};

// Nothing in the game builds the meditation overlay; the row opens it directly.
const TourRow meditationRow{{"meditation",
                             [](GameTest&) { GameLayerManager::addLayer(GameRepairLayer::create(), false); },
                             nullptr, enterMainScreen}};

// The values are written by position, as two i32, an f32 and an i32, so this order is part of the
// message. tree(3560, 120, 1.5f, 10) means 3560 stored, 120 on the tree, a multiplier of 1.5 and a
// price of 10.
Body tree(int stored, int treeQi, float multiplier, int cost) {
    return Body().i32(stored).i32(treeQi).f32(multiplier).i32(cost);
}

// The fixture connects to the sandbox server before each test and fills the purse. open() brings
// the dialog up, textOf() reads one of its labels by tag and press() taps a button by its caption
// and lets the clock run on.
class RealAir : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // The refresh test spends from this purse and later cuts it to 9 to be refused.
        GameLayerManager::instance()->m_userData.m_gold = 100;
    }
    // A given reply is set before the layer is added, because opening the dialog sends the
    // request. Without one the sandbox's sample tree answers. The half unit of time lets the
    // answer arrive. The first layer found is returned, so an earlier dialog has to be removed
    // before a second open().
    GameRealAirLayer* open(std::optional<Body> reply = std::nullopt) {
        if (reply) server.reply(msg::kRealAirInfo, *reply);
        GameLayerManager::addLayer(GameRealAirLayer::create(), false);
        advance(0.5);
        return findAll<GameRealAirLayer>().at(0);
    }
    // A missing node and a node that is not a label both give an empty string, so a wrong tag
    // shows up as a failed text comparison and not as a crash.
    std::string textOf(GameRealAirLayer* layer, int tag) {
        engine::Node* node = layer->getChildByTag(tag);
        if (auto* label = dynamic_cast<engine::Label*>(node)) return label->string();
        return "";
    }
    // A failed assertion here leaves only this helper; the calling test carries on with its next
    // line.
    void press(std::string_view caption) {
        ASSERT_TRUE(tap(caption)) << caption;
        advance(0.3);
    }
};

TEST_F(RealAir, ShowsTheTreeAndTheBonusTheMultiplierAdds) {
    struct Case {
        int treeQi;
        float multiplier;
        const char* bonus;
        const char* rate;
        bool collectable;
    };
    // The bonus is what the multiplier adds to the tree's qi: 120 * 1.5 - 120 = 60. The plus sign
    // is fixed text, so 100 * 0.9 - 100 gives "+-10". For 7 * 1.3 - 7 = 2.1 the fraction is not
    // shown. Only the row with no qi on the tree expects a disabled collect button.
    const Case cases[] = {{120, 1.5f, "+60", "x1.50", true},
                          {0, 2.0f, "+0", "x2.00", false},
                          {77, 1.0f, "+0", "x1.00", true},
                          {100, 0.9f, "+-10", "x0.90", true},
                          {7, 1.3f, "+2", "x1.30", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        GameRealAirLayer* layer = open(tree(3560, c.treeQi, c.multiplier, 10));
        // The server's count runs on through the loop, so this asks only that a request was sent
        // and not for an exact number.
        EXPECT_EQ(server.count(msg::kRealAirInfo) > 0, true);
        EXPECT_EQ(textOf(layer, GameRealAirLayer::kBonusTag), c.bonus);
        EXPECT_EQ(textOf(layer, GameRealAirLayer::kMultiplierTag), c.rate);
        EXPECT_EQ(textOf(layer, GameRealAirLayer::kCostTag), "每次10元宝刷新");
        EXPECT_EQ(layer->collectButton()->isEnabled(), c.collectable);
        EXPECT_TRUE(showsText("3560"));
        // The layer has to go before the next case, or open() would find this one first.
        GameLayerManager::removeLayer(layer, false);
        advance(0.2);
    }
}

TEST_F(RealAir, CollectingTellsThePlayerAndAsksForTheTreeAgain) {
    open();
    press("免费领取");
    EXPECT_EQ(server.count(msg::kRealAirCollect), 1);
    advance(0.3);
    EXPECT_TRUE(showsText("领取真气"));
    // One request comes from opening the dialog and the second follows the collecting.
    EXPECT_EQ(server.count(msg::kRealAirInfo), 2);
}

TEST_F(RealAir, TheRefreshIsPaidOnlyWhenThePurseAllows) {
    GameRealAirLayer* layer = open();
    press("元宝刷新");
    EXPECT_EQ(server.count(msg::kRealAirRefresh), 1);
    advance(0.3);
    EXPECT_TRUE(showsText("刷新倍率"));
    EXPECT_EQ(textOf(layer, GameRealAirLayer::kMultiplierTag), "x2.00");
    // At a multiplier of 2.00 the bonus equals the tree's qi, so +120 belongs to a tree of 120.
    EXPECT_EQ(textOf(layer, GameRealAirLayer::kBonusTag), "+120");
    EXPECT_EQ(layer->tree().storedQi, 3560) << "a refresh leaves the store alone";

    // With 9 gold the price can't be met, so the callback opens a dialog and the request count
    // stays at 1. The callback is called directly here, with no sender.
    GameLayerManager::instance()->m_userData.m_gold = 9;
    layer->controlRefreshCallback(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kRealAirRefresh), 1);
    EXPECT_FALSE(findAll<GameDialog>().empty()) << "recharge is offered instead";
}

// The tree never comes: the price still reads 0, so the refresh, paid at the server's own price,
// takes no tap until a tree has told it.
TEST_F(RealAir, NoRefreshBeforeTheTreeHasToldItsPrice) {
    server.neverReply(msg::kRealAirInfo);
    open();
    advance(25);
    // The result of the tap is ignored, unlike in press(), because a button that takes no tap is
    // the expected outcome; the request count decides.
    tap("元宝刷新");
    advance(0.3);
    EXPECT_EQ(server.count(msg::kRealAirRefresh), 0);
    // The pushed tree comes without a request and names a price of 3, which the 100 gold covers,
    // so the same button now works.
    server.push(msg::kRealAirInfo, tree(1, 2, 1.0f, 3));
    advance(0.3);
    press("元宝刷新");
    EXPECT_EQ(server.count(msg::kRealAirRefresh), 1);
}

TEST_F(RealAir, RepliesReachTheDialogWhileAnotherScreenCoversIt) {
    GameRealAirLayer* layer = open();
    auto* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, false);
    advance(0.2);
    server.push(msg::kRealAirInfo, tree(1, 2, 1.0f, 3));
    advance(0.3);
    // The covered dialog is checked through its own tree and not through text on the screen.
    EXPECT_EQ(layer->tree().refreshCost, 3);
}

TEST_F(RealAir, MeditationAsksBeforeItEndsAndReportsTheQi) {
    GameLayerManager::addLayer(GameRepairLayer::create(), false);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kRepairStart), 1);
    EXPECT_EQ(server.lastRequest(msg::kRepairStart), Body());
    // 59999 is one short of 60000 and the dialog shows 0 minutes, so a part of a minute is dropped
    // and not rounded up. The 3 is the qi named in the question.
    server.reply(msg::kRepairAsk, Body().i64(59999).i32(3));
    // The overlay is touched at a point and not by a caption.
    tap(engine::Vec2(480, 320));
    advance(0.3);
    ASSERT_FALSE(findAll<GameDialog>().empty());
    EXPECT_EQ(findAll<GameDialog>().back()->text(),
              "您已经打坐<font color='#FF7F00'>0</font>分钟，一共得到了<font "
              "color='#FF7F00'>3</font>点真气。您确定要结束打坐吗?");
    press("确定");
    EXPECT_EQ(server.count(msg::kRepairEnd), 1);
    advance(0.3);
    // The closing report has a figure of its own, 25, and does not repeat the 3 from the question.
    EXPECT_TRUE(showsText("得到了25点真气"));
    EXPECT_TRUE(findAll<GameRepairLayer>().empty());
}

// The question is slow and the player touches again meanwhile: one question comes, and ending the
// meditation takes the overlay away, not a second question left over it.
TEST_F(RealAir, ASlowMeditationQuestionComesOnceAndTheEndTakesTheOverlayAway) {
    GameLayerManager::addLayer(GameRepairLayer::create(), false);
    advance(0.3);
    // Two late answers are set up, one for each tap. If the second tap did send another question,
    // it would be answered too and the dialog count would show it.
    for (int i = 0; i < 2; ++i)
        server.replyAfter(msg::kRepairAsk, 3, sandbox::frame(msg::kRepairAsk, Body().i64(120000).i32(3)));
    tap(engine::Vec2(480, 320));
    advance(1);
    tap(engine::Vec2(480, 320));
    // The taps are 1 apart and the answers take 3, so by now both would have arrived: 1 + 4 is
    // past the 4 that the later one needs.
    advance(4);
    EXPECT_EQ(findAll<GameDialog>().size(), 1u);
    press("确定");
    advance(0.3);
    EXPECT_TRUE(findAll<GameRepairLayer>().empty());
    EXPECT_TRUE(findAll<GameDialog>().empty());
}

}  // namespace
}  // namespace game::test
