// Exploring: explorers and plates from the server's state, the copper and gold questions with
// their checks, picking up and selling by the find's item id.
#include <gtest/gtest.h>

#include "common/GameDialog.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "game/area/AreaTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "world/explore/GameExploreLayer.h"

namespace game::test {
namespace {

// One explorer as the state lists it, with its number and its prices in copper and gold. The tests
// fill it by position.
struct Explorer {
    int k, copper, gold;
};

// The order of the writes is the format: the counted explorers, whether the next exploration is
// free, the locked floor, then the counted finds.
Body state(const std::vector<Explorer>& explorers, bool free, int locked, int finds = 0) {
    Body body;
    body.i32(static_cast<int32_t>(explorers.size()));
    for (const Explorer& e : explorers) body.i32(e.k).str("古籍爱好者").str("").i32(e.copper).i32(e.gold);
    body.boolean(free).i32(locked).i32(finds);
    for (int i = 0; i < finds; ++i) {
        // A find carries two ids, 9000 + i and the item id 5100 + i. They are kept apart so that a
        // request shows which one was sent: the second find must be sold as 5101, not 9001.
        body.i64(9000 + i)
            .str("青锋剑")
            .i32(3)
            .i32(2)
            .i32(5100 + i)
            .str("剑")
            .str("jian")
            .i32(1)
            .i32(0)
            .i32(0)
            .i32(1200)
            .boolean(false)
            .str("探索");
    }
    return body;
}

class Explore : public PagedMapTest {
protected:
    GameExploreLayer* open(const Body& reply) {
        server.reply(msg::kExploreState, reply);
        // Kept in the fixture because the tap helper and the tests reach the explorers and slots
        // through it; another call replaces it, so remove the old window first.
        window = GameExploreLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.5);
        return window;
    }
    // The tap is aimed at the portrait, so the explorer must be one the state has listed.
    void tapExplorer(int k) {
        engine::Sprite* portrait = window->explorer(k)->portrait();
        tapNode(*this, portrait);
    }
    std::string question() const {
        auto dialogs = findAll<GameDialog>();
        return dialogs.empty() ? "" : dialogs.back()->text();
    }
    // Needs a dialog on screen, since the back of the list is taken unchecked.
    void answerYes() { tapNode(*this, findAll<GameDialog>().back()->getChildByTag(GameDialog::kOkTag)); }
    GameExploreLayer* window = nullptr;
};

TEST_F(Explore, ExplorersAndFloorPlatesFollowTheState) {
    struct Case {
        int locked;
        bool p5, p10, p15;
    };
    // The number is the first locked floor: 1 leaves the three plates showing, 2 takes away plate
    // 5, and 3 leaves plate 15 alone. Both 0 and 4 show no plate.
    for (Case c : {Case{1, true, true, true}, Case{2, false, true, true}, Case{3, false, false, true},
                   Case{0, false, false, false}, Case{4, false, false, false}}) {
        // Explorer 3 is not in the list and must be hidden. The entry numbered 9 is there to show
        // that it does not disturb the others.
        open(state({{1, 100, 0}, {2, 200, 0}, {9, 1, 1}}, false, c.locked));
        EXPECT_TRUE(window->explorer(1)->isVisible());
        EXPECT_FALSE(window->explorer(3)->isVisible());
        EXPECT_EQ(window->plate(5)->isVisible(), c.p5) << c.locked;
        EXPECT_EQ(window->plate(10)->isVisible(), c.p10) << c.locked;
        EXPECT_EQ(window->plate(15)->isVisible(), c.p15) << c.locked;
        GameLayerManager::removeLayer(window, false);
        advance(0.2);
    }
}

TEST_F(Explore, TheGoldOfferNeedsTheBoxAPriceAndAHiddenNextFloor) {
    // Both explorers have a gold price, so what separates them is the next one: 2 is already
    // present after 1, while 3 is still hidden after 2.
    open(state({{1, 2000, 10}, {2, 5000, 10}}, false, 0));
    tapNode(*this, window->goldBox());
    // Without the box ticked the first question would mention copper alone for the wrong reason.
    ASSERT_TRUE(window->goldBox()->isOn());
    tapExplorer(1);
    EXPECT_EQ(question(), "您将花费2000铜钱进行探索，是否确定？") << "explorer 2 is already there";
    findAll<GameDialog>().back()->closeButtonEvent(nullptr, 0);
    advance(0.2);
    tapExplorer(2);
    EXPECT_EQ(
        question(),
        "您将花费5000铜钱以及<font color='#FFFF00'>10元宝</font>进行探索，并开启下一层探索家，是否确定？\n");
    // One short of the price of 10, with copper to spare, so gold is the one thing that can stop
    // the exploration.
    player().m_gold = 9;
    player().m_coin = 100000;
    answerYes();
    EXPECT_FALSE(server.lastRequest(msg::kExplore).has_value()) << "not enough gold";
    // The refusal may leave more than one dialog up, and they would cover the portrait tapped
    // next.
    while (!findAll<GameDialog>().empty()) {
        GameLayerManager::removeToplayer(false);
        advance(0.2);
    }
    // Exactly the price, which must be enough.
    player().m_gold = 10;
    tapExplorer(2);
    answerYes();
    // The explorer's number, then whether gold is paid to open the next floor.
    EXPECT_EQ(server.lastRequest(msg::kExplore), Body().i32(2).boolean(true));
}

TEST_F(Explore, AFreeExplorationChecksNothing) {
    open(state({{1, 2000, 10}}, true, 0));
    // Either price would be out of reach with nothing in hand, so the request going out shows that
    // neither is checked.
    player().m_gold = 0;
    player().m_coin = 0;
    tapExplorer(1);
    EXPECT_EQ(question(), "本次探索免费，是否确认探索？");
    answerYes();
    EXPECT_EQ(server.lastRequest(msg::kExplore), Body().i32(1).boolean(false));
}

TEST_F(Explore, FindsArePickedAndSoldByTheirItemId) {
    // Two finds fill slots 0 and 1, which leaves slot 5 empty.
    open(state({{1, 100, 0}}, false, 0, 2));
    tap("拾取");
    advance(0.2);
    EXPECT_FALSE(server.lastRequest(msg::kExplorePick).has_value()) << "nothing selected";
    tapNode(*this, window->slot(5));
    EXPECT_FALSE(server.lastRequest(msg::kExplorePick).has_value()) << "an empty slot selects nothing";
    tapNode(*this, window->slot(1));
    tap("卖出");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kExploreSell), Body().i32(5101).boolean(false));
    EXPECT_TRUE(showsText("获得铜钱×1500"));
    advance(0.5);
    tap("一键卖出");
    advance(0.2);
    EXPECT_EQ(question(), "是否确认出售所有探索获得的装备？");
    answerYes();
    // Selling everything names no item: -1 stands in the id's place and the flag is true.
    EXPECT_EQ(server.lastRequest(msg::kExploreSell), Body().i32(-1).boolean(true));
}

// The town's "探索" opens it once the server grants feature 1; the sample server grants another
// feature, so the tour pushes it as the grant would.
const TourRow exploreRow{{"explore",
                          [](GameTest& t) {
                              GameLayerManager::addLayer(GameExploreLayer::create(), false);
                              t.advance(1.0);
                          },
                          [](GameTest& t) {
                              // The window is a layer over the main screen, so closing it means
                              // removing that layer and leaves the body as it was.
                              for (GameExploreLayer* w : t.findAll<GameExploreLayer>())
                                  GameLayerManager::removeLayer(w, false);
                          },
                          enterMainScreen}};

}  // namespace
}  // namespace game::test
