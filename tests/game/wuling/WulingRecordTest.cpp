// The record window: the server's choice of first map, the page's texts and enemies, the reward
// button's three states, claiming and the refetch it causes, paging by page number versus map
// number, the enemy details, and going to a map.
#include <gtest/gtest.h>

#include "base/util/QualityColor.h"
#include "common/GameDetailsInfoLayer.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/area/AreaTest.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "world/wuling/WulingMessages.h"
#include "world/wuling/WulingRecordLayer.h"

namespace game::test {
namespace {

// The reward as it stands in a record reply. The values carry no names, so the order of these
// calls is the format itself; the name and the quality are left to the caller.
Body goods(const char* name, int quality) {
    return Body()
        .i32(3001)
        .str(name)
        .i32(quality)
        .i32(10)
        .i32(0)
        .i32(0)
        .str("可提升家将武力。")
        .str("shu_canye")
        .str("武林")
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(1)
        .str("")
        .i32(1);
}

Body general(const char* name, const char* head, bool defeated) {
    Body body;
    body.i64(7).str(name).str(head).i32(20).i32(900).str("武僧").i32(2).i32(80).i32(30).i32(1200).i32(1500);
    body.str("金刚掌").str("伤害提高20%");
    // The first two numbers show up in the enemy's details as 心法:3重 2层. After them come three
    // groups of three, and the details show the first of each: 260, 180 and 90. Distinct values
    // make a field read out of place visible.
    for (int v : {3, 2, 260, 200, 300, 180, 150, 220, 90, 80, 120, 0, 0, 0, 0}) body.i32(v);
    body.boolean(false).boolean(defeated).i32(0).boolean(false).i32(0).i32(0).i32(0).i64(0);
    for (int i = 0; i < 6; ++i) body.i32(0);
    body.boolean(false);
    for (int i = 0; i < 4; ++i) body.i32(0);
    return body.str("").str("");
}

// The enemy count must match the enemies appended, and the progress follows the last of them, so
// an enemy read too short or too long would spoil the progress as well.
Body record(int map, bool available, int progress, const std::vector<Body>& enemies = {}, int pages = 16) {
    Body body;
    body.i32(map)
        .i32(pages)
        .boolean(available)
        .append(goods("少林秘籍", 3))
        .i32(static_cast<int32_t>(enemies.size()));
    for (const Body& e : enemies) body.append(e);
    return body.i32(progress);
}

class WulingRecord : public PagedMapTest {
protected:
    // Each call makes a new window and points the member at it. The reply has to be set before,
    // since the window asks for its record once it is shown.
    WulingRecordLayer* open() {
        window = WulingRecordLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.5);
        return window;
    }
    WulingRecordLayer* window = nullptr;
};

TEST_F(WulingRecord, TheServerChoosesTheFirstMapAndThePageShowsItsRecord) {
    server.reply(
        msg::kWulingRecord,
        record(1, true, 100, {general("慧能", "huineng", true), general("方丈", "fangzhang", false)}, 40));
    open();
    // -1 names no map and leaves the choice to the server; the window then takes its map number
    // from the reply, here 1.
    EXPECT_EQ(server.lastRequest(msg::kWulingRecord), Body().i32(-1));
    EXPECT_EQ(window->mapId(), 1);
    EXPECT_TRUE(showsText("少室风云"));
    EXPECT_TRUE(showsText("少林山门"));
    EXPECT_TRUE(showsText("少林秘籍"));
    EXPECT_TRUE(showsText("1/16")) << "more than sixteen pages show as sixteen";
    EXPECT_EQ(window->heads().size(), 2u);
    EXPECT_TRUE(window->rewardButton()->isEnabled());
    EXPECT_EQ(window->rewardButton()->getButtonLabelText(), "领奖");
}

TEST_F(WulingRecord, TheRewardButtonSaysWhyItIsOff) {
    struct Case {
        bool available;
        int progress;
        const char* caption;
        bool enabled;
    };
    // The caption follows availability first: an available reward reads 领奖 at 99 as well as at
    // 100, an unavailable one reads 已领奖 at 100 and 未完成 at 50. The button is enabled for one
    // pairing, available with 100.
    for (Case c : {Case{true, 99, "领奖", false}, Case{false, 100, "已领奖", false},
                   Case{false, 50, "未完成", false}, Case{true, 100, "领奖", true}}) {
        server.reply(msg::kWulingRecord, record(1, c.available, c.progress));
        open();
        EXPECT_EQ(window->rewardButton()->getButtonLabelText(), c.caption) << c.progress;
        EXPECT_EQ(window->rewardButton()->isEnabled(), c.enabled) << c.progress;
        GameLayerManager::removeLayer(window, false);
        advance(0.2);
    }
}

TEST_F(WulingRecord, PagesGoByPageNumberAndAClaimMakesTheMapFetchedAgain) {
    server.reply(msg::kWulingRecord, record(1, true, 100));
    open();
    tapNode(*this, window->rewardButton());
    EXPECT_EQ(server.lastRequest(msg::kWulingReward), Body().i32(1));
    EXPECT_TRUE(showsText("领取奖励成功,请查看背包."));
    // The reply set above still calls the reward available, so the new caption comes from the
    // claim and not from a record fetched again.
    EXPECT_EQ(window->rewardButton()->getButtonLabelText(), "已领奖");
    EXPECT_FALSE(window->rewardButton()->isEnabled());

    // Page 14 holds map 15: there is no map 14.
    server.reply(msg::kWulingRecord, record(15, false, 0));
    window->pageButtonEvent(window->pager(), 14);
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kWulingRecord), Body().i32(15));
    EXPECT_TRUE(showsText("蜀中唐门"));
    // Counted after map 15 has arrived, so the one request more that follows belongs to map 1: the
    // claim dropped its kept record. Map 15 adds none when it is shown again.
    std::size_t asked = sent(msg::kWulingRecord);
    server.reply(msg::kWulingRecord, record(1, false, 100));
    window->pageButtonEvent(window->pager(), 1);
    advance(0.3);
    EXPECT_EQ(sent(msg::kWulingRecord), asked + 1) << "the claimed map is fetched anew";
    EXPECT_EQ(window->rewardButton()->getButtonLabelText(), "已领奖");
    window->pageButtonEvent(window->pager(), 14);
    advance(0.3);
    EXPECT_EQ(sent(msg::kWulingRecord), asked + 1) << "a map already fetched comes from the cache";
}

// Page 2's record is slow: past the wait the player turns to page 3, whose record comes at once.
// Page 2's late record is kept for its map but never drawn over page 3, and turning back to
// page 2 shows it without asking again.
TEST_F(WulingRecord, ALatePageIsKeptForItsMapAndNeverDrawnOverThePageShown) {
    server.reply(msg::kWulingRecord, record(1, false, 30));
    open();
    server.replyAfter(msg::kWulingRecord, 25, sandbox::frame(msg::kWulingRecord, record(2, false, 40)));
    window->pageButtonEvent(window->pager(), 2);
    advance(21);
    server.reply(msg::kWulingRecord, record(3, false, 70));
    window->pageButtonEvent(window->pager(), 3);
    // 21 + 6 = 27 seconds since page 2 was asked for, so its record, due at 25, has arrived by now
    // while page 3 is shown.
    advance(6);
    EXPECT_EQ(window->mapId(), 3);
    EXPECT_TRUE(showsText("金顶佛光"));
    EXPECT_FALSE(showsText("真武论剑")) << "page 2's record drawn over page 3";
    EXPECT_EQ(window->pager()->getCurrent(), 3);
    // No new request and page 2's text on the screen prove together that the late record was
    // stored under its own map number.
    std::size_t asked = sent(msg::kWulingRecord);
    window->pageButtonEvent(window->pager(), 2);
    advance(0.3);
    EXPECT_EQ(sent(msg::kWulingRecord), asked) << "page 2's record was kept";
    EXPECT_TRUE(showsText("真武论剑"));
}

TEST_F(WulingRecord, AnEnemyHeadShowsItsGeneralAndClosingForgetsIt) {
    server.reply(msg::kWulingRecord, record(1, false, 30, {general("慧能", "huineng", true)}));
    open();
    ASSERT_EQ(window->heads().size(), 1u);
    tapNode(*this, window->heads().front());
    auto popups = findAll<GameDetailsInfoLayer>();
    // Also guards front() below, which is undefined on an empty vector.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(
        popups.front()->text(),
        "<font color='#FFFF00'>慧能</font>(20)\n<font color='#00FF00'>血量:1200/1500\n技能:金刚掌\n效果:"
        "伤害提高20%\n心法:3重 2层\n资质:" +
            getQualityName(2) + "(80)\n武力:260\n内力:180\n灵力:90</font>");
    // Closing has two things to do: remove the popup and switch off the head it belonged to.
    window->closeDetailsInfoPanel(nullptr, 0);
    EXPECT_TRUE(findAll<GameDetailsInfoLayer>().empty());
    EXPECT_FALSE(window->heads().front()->isOn());
}

TEST_F(WulingRecord, GoingToAMapAsksFirstAndThenClosesTheWindow) {
    server.reply(msg::kWulingRecord, record(1, false, 30));
    open();
    tap("前往");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kWulingGoToMap), Body().i32(1));
    // The window has closed itself, so the member pointer is not to be used after this point.
    EXPECT_TRUE(findAll<WulingRecordLayer>().empty());
}

// The record from the main screen's top menu.
void openRecord(GameTest& t) {
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    // Without a main screen or its top menu no tap is made, though the clock still advances.
    if (hud && hud->topMenu()) tapNode(t, hud->topMenu()->getChildByTag(hud::kWulingRecord));
    t.advance(1.0);
}

const TourRow recordRow{{"martial world record", openRecord, nullptr, enterMainScreen}};
const TourRow recordHeadRow{{"martial world record enemy",
                             [](GameTest& t) {
                                 openRecord(t);
                                 for (WulingRecordLayer* w : t.findAll<WulingRecordLayer>()) {
                                     // The last head is tapped; a record without enemies is passed
                                     // over, since back() needs at least one element.
                                     if (!w->heads().empty()) tapNode(t, w->heads().back());
                                 }
                             },
                             [](GameTest& t) {
                                 // findAll() returns a list of its own, so removing a window does
                                 // not disturb the loop over it.
                                 for (WulingRecordLayer* w : t.findAll<WulingRecordLayer>())
                                     GameLayerManager::removeLayer(w, false);
                                 t.advance(0.3);
                             },
                             enterMainScreen}};

}  // namespace
}  // namespace game::test
