// The feast lottery: tiers with their prizes and virtual prizes, the gold check before a feast,
// won prizes kept in colour until the result closes, and a notice board that never keeps old
// winners.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/util/QualityColor.h"
#include "common/GameDialog.h"
#include "game/area/AreaTest.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "world/fete/GameFeteLayer.h"

namespace game::test {
namespace {

Body goods(int id) {
    return Body()
        .i32(id)
        .str("金创药")
        .i32(2)
        .i32(1)
        .i32(0)
        .i32(0)
        .str("疗伤")
        .str("yao_jinchuang")
        .str("")
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(1)
        .str("")
        .i32(1);
}

// Tier 1 holds goods 3001 and 3002 and the virtual prize -7; every tier costs 10, 90 and 400.
Body state() {
    Body body;
    body.i32(1).i32(1).i32(2).append(goods(3001)).append(goods(3002)).i32(1).i32(-7);
    for (int t = 0; t < 3; ++t) body.i32(3).i32(10).i32(90).i32(400);
    return body;
}

Body winners(const std::vector<const char*>& names) {
    Body body;
    body.i32(static_cast<int32_t>(names.size()));
    for (const char* n : names) body.str(n).str("还原丹").i32(3);
    return body;
}

class Fete : public PagedMapTest {
protected:
    GameFeteLayer* open() {
        server.reply(msg::kFeteState, state());
        server.replyAlways(msg::kFeteNotice, winners({"萧萧", "段誉", "令狐冲"}));
        window = GameFeteLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.5);
        return window;
    }
    GameFeteLayer* window = nullptr;
};

TEST_F(Fete, ATierShowsItsGoodsThenItsVirtualPrizesAndItsPrices) {
    open();
    EXPECT_TRUE(showsText("花费90元宝"));
    EXPECT_EQ(window->cell(2)->childrenCount(), 2u) << "the virtual prize and its grey copy";
    EXPECT_EQ(window->cell(3)->childrenCount(), 0u);
    EXPECT_EQ(feteVirtualGoods(-7).m_icon, "huiyuedujiangli");
    EXPECT_EQ(feteVirtualGoods(-7).m_name, "活跃积分");
    EXPECT_EQ(feteVirtualGoods(-3).m_itemType, -1);
}

TEST_F(Fete, AFeastChecksGoldAndKeepsOnlyTheWonPrizesInColourUntilClosed) {
    open();
    player().m_gold = 89;
    tap("宴请10次");
    advance(0.3);
    EXPECT_FALSE(server.lastRequest(msg::kFete).has_value());
    while (!findAll<GameDialog>().empty()) {
        GameLayerManager::removeToplayer(false);
        advance(0.2);
    }
    player().m_gold = 90;
    server.reply(msg::kFete, Body().i32(1).i32(3002).str("获得金创药").i32(0));
    tap("宴请10次");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kFete), Body().i32(1).i32(2));
    EXPECT_TRUE(window->greyed(0));
    EXPECT_FALSE(window->greyed(1));
    EXPECT_TRUE(window->greyed(2));
    ASSERT_FALSE(findAll<GameDialog>().empty());
    tapNode(*this, findAll<GameDialog>().back()->getChildByTag(GameDialog::kOkTag));
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(window->greyed(k)) << k;

    server.reply(msg::kFete, Body().i32(0).str("什么也没有").i32(0));
    tap("宴请1次");
    advance(0.3);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(window->greyed(k)) << "nothing won greys nothing";
}

// A feast of the first tier is slow: past the wait the player switches to the third tier. The
// late result still tells what was won, but greys nothing among the third tier's prizes.
TEST_F(Fete, ALateFeastGreysNothingOnTheTierShownSince) {
    Body tiers;
    tiers.i32(2);
    tiers.i32(1).i32(2).append(goods(3001)).append(goods(3002)).i32(0);
    tiers.i32(3).i32(2).append(goods(3002)).append(goods(3005)).i32(0);
    for (int t = 0; t < 3; ++t) tiers.i32(3).i32(10).i32(90).i32(400);
    server.reply(msg::kFeteState, tiers);
    server.replyAlways(msg::kFeteNotice, winners({"萧萧"}));
    window = GameFeteLayer::create();
    GameLayerManager::addLayer(window, false);
    advance(0.5);
    askPastTheLock(msg::kFete, sandbox::frame(msg::kFete, Body().i32(1).i32(3002).str("获得金创药").i32(0)),
                   [&] { tap("宴请1次"); });
    tap("九袋神丐");
    advance(5);
    ASSERT_EQ(window->tier(), 2);
    EXPECT_FALSE(window->greyed(0));
    EXPECT_FALSE(window->greyed(1)) << "the first tier's result greyed the third tier's prizes";
    EXPECT_TRUE(showsText("获得金创药")) << "what was won is still told";
}

// A feast is slow: past the wait the player closes the window and opens it again. The closed
// window's late result opens no result over the new one.
TEST_F(Fete, AClosedWindowsLateFeastOpensNoResultOverTheNextWindow) {
    open();
    askPastTheLock(msg::kFete, sandbox::frame(msg::kFete, Body().i32(1).i32(3002).str("获得金创药").i32(0)),
                   [&] { tap("宴请1次"); });
    GameLayerManager::removeLayer(window, false);
    advance(0.5);
    open();
    advance(5);
    EXPECT_FALSE(showsText("获得金创药"));
    EXPECT_FALSE(window->greyed(0));
}

TEST_F(Fete, AShorterNoticeListLeavesNoOldWinners) {
    open();
    EXPECT_EQ(window->noticeLines().size(), 3u);
    server.replyAlways(msg::kFeteNotice, winners({"燕南飞"}));
    advance(GameFeteLayer::kPollSeconds + 0.5);
    EXPECT_EQ(window->noticeLines().size(), 1u);
    EXPECT_FALSE(showsText("令狐冲通过宴请神丐获得 <font color='#" +
                           fmt::format("{:X}", getQualityColorToInt(3)) +
                           "'>&lt;还原丹&gt;\n</font><font color='#00FF00'>"));
}

TEST_F(Fete, ShowingAgainAddsNoSecondSetOfTabs) {
    open();
    EXPECT_EQ(window->tabCount(), 3);
    GameLayer* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, true);
    advance(0.2);
    server.reply(msg::kFeteState, state());
    GameLayerManager::removeLayer(cover, true);
    advance(0.5);
    EXPECT_EQ(window->tabCount(), 3);
}

const TourRow feteRow{{"feast lottery",
                       [](GameTest& t) {
                           GameLayerManager::addLayer(GameFeteLayer::create(), false);
                           t.advance(1.0);
                       },
                       nullptr, enterMainScreen}};

}  // namespace
}  // namespace game::test
