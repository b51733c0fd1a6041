// Travel, played as a player plays it: the offered places and their prices, the free travels and
// the energy question, a new set of places for yuanbao, and the reward dialog's layouts.
#include <gtest/gtest.h>

#include "base/util/QualityColor.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/render/TextureCache.h"
#include "entry/topup/GameEnergyLayer.h"
#include "game/arena/FeatureRoad.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "world/tour/GameTourLayer.h"

namespace game::test {
namespace {

// Plays the travel window against scripted replies: State and Reward describe an offer and a
// journey's result, and state() and travelled() turn them into reply bodies. The fixture's open()
// queues an offer before creating the window, and travel() queues a result before tapping the
// button. A finished journey or a paid refresh makes the window ask for its state again, so tests
// queue the next offer before the tap that leads to it. The tests then compare pictures, texts,
// dialogs and the requests sent.
void openTravel(GameTest& t) {
    openActivityEntry(t, "游历");
}

const TourRow travelRow{{"travel", openTravel, backToMainScreen, enterMainScreen}};
// A journey from the sample's offer: the reward dialog over the window.
const TourRow travelRewardRow{{"travel reward",
                               [](GameTest& t) {
                                   openTravel(t);
                                   // A hostile grant may have opened nothing.
                                   if (t.findAll<GameTourLayer>().empty()) return;
                                   t.tap("游历");
                                   t.advance(1.0);
                               },
                               backToMainScreen, enterMainScreen}};

// An offer with defaults that a test overrides by name. The lists are comma-separated text matched
// by position: place 1003 costs 5 energy, 2002 costs 10 and 3001 costs 15. An empty string means
// an empty list.
struct State {
    std::string placeIds = "1003,2002,3001";
    std::string prices = "5,10,15";
    std::string toured = "xihu,emei";
    int free = 2;
    std::vector<std::string> combinations = {"西湖,太湖,洛阳"};
};

// Writes the counted combinations first, then the offer, the places toured and the number of free
// travels. The closing 20 is the yuanbao price of a new set, shown as 花费20元宝.
Body state(const State& s) {
    Body body;
    body.i32(static_cast<int32_t>(s.combinations.size()));
    for (const std::string& places : s.combinations) body.str(places).str("青锋剑").i32(3).str("").str("");
    return body.str(s.placeIds)
        .str("")
        .str("")
        .str(s.prices)
        .str(s.toured)
        .i32(s.free)
        .boolean(false)
        .i32(20);
}

// What a journey brings. Everything starts empty or zero, so a test names just the parts it wants
// won, and Reward{} stands for a journey that brought nothing.
struct Reward {
    std::vector<std::string> items = {};  // names; the icon is "jinchuangyao"
    std::string extra = {};               // the combination's equipment, or empty
    int gold = 0, copper = 0, cultivation = 0;
};

// Items are written with quality 4, which the colour check in the dialog test relies on. Without
// extra equipment both its name and its icon are sent empty, and the window then adds no reward
// for it.
Body travelled(const Reward& r) {
    Body body = Body().i32(0).i32(static_cast<int32_t>(r.items.size()));
    for (const std::string& name : r.items) body.str(name).str("jinchuangyao").i32(4);
    body.str(r.extra).str(r.extra.empty() ? "" : "jian_qingfeng").i32(5);
    return body.i32(r.gold).i32(r.copper).i32(0).i32(r.cultivation).i32(0);
}

// The cache returns one texture for one path, so equal pointers mean the same picture. A null node
// or one that is not a sprite gives false, so callers need no check of their own.
bool pictured(engine::Node* node, std::string_view picture) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->texture() == engine::TextureCache::instance().addImage(picture);
}

class Travel : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // Enough energy and gold for the default offer; tests about running short lower one of
        // them.
        player().m_energy = 80;
        player().m_gold = 100;
    }
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }
    // Replaces window with the new layer. The pointer is plain, so after the layer is removed it
    // must not be used until open() or the test sets it again.
    GameTourLayer* open(const State& s = {}) {
        server.reply(msg::kTourOpen, state(s));
        window = GameTourLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.5);
        return window;
    }
    void tapPlace(int i) {
        tap(window->offeredCell(i));
        advance(0.1);
    }
    // Queues the result, then taps. It expects a journey that can go ahead: a place is chosen and
    // there is a free travel or enough energy.
    void travel(const Reward& r) {
        server.reply(msg::kTourTravel, travelled(r));
        tap("游历");
        advance(0.5);
    }
    std::vector<GameDialog*> dialogs() const { return findAll<GameDialog>(); }
    GameTourLayer* window = nullptr;
};

TEST_F(Travel, ShowsThePlacesAndTravelsFreeWhicheverIsChosen) {
    open();
    EXPECT_EQ(server.lastRequest(msg::kTourOpen), Body());
    EXPECT_TRUE(showsText("西湖+太湖+洛阳")) << "',' is shown as '+'";
    EXPECT_TRUE(showsText("花费20元宝"));
    EXPECT_TRUE(showsText("2"));
    // The offered ids and the toured names lead to pictures in different ways: id 1003 is shown as
    // luoyang and 3001 as huashan, while the toured list names emei itself. Two places were
    // toured, so the third cell has no picture.
    EXPECT_TRUE(pictured(window->offeredCell(0)->getChildByTag(1), "travel/luoyang-s.png"));
    EXPECT_TRUE(pictured(window->offeredCell(2)->getChildByTag(1), "travel/huashan-s.png"));
    EXPECT_TRUE(pictured(window->touredCell(1)->getChildByTag(1), "travel/emei-s.png"));
    EXPECT_EQ(window->touredCell(2)->getChildByTag(1), nullptr);
    EXPECT_TRUE(showsText(GameTourLayer::getTourInfoFromId(1003)));
    EXPECT_TRUE(showsText("可以免费游历"));

    // With no energy at all, the journey below can only go through because free travels are left.
    player().m_energy = 0;
    tapPlace(2);
    EXPECT_TRUE(showsText(GameTourLayer::getTourInfoFromId(3001)));
    EXPECT_TRUE(showsText("可以免费游历"));
    // Taken after opening, which has already asked once, so that the journey's own request for a
    // new state can be counted.
    int states = server.count(msg::kTourOpen);
    travel({.copper = 3000});
    EXPECT_EQ(server.lastRequest(msg::kTourTravel), Body().i32(3001)) << "free: energy is not looked at";
    EXPECT_EQ(server.count(msg::kTourOpen), states + 1) << "every journey ends in a fresh state";
}

TEST_F(Travel, WithoutFreeTravelsTheTappedPlacesPriceDecides) {
    open({.prices = "3,6,9", .free = 0});
    EXPECT_TRUE(showsText("消耗3点精力"));
    // 5 lies between the first two prices: the second place at 6 is refused and the first at 3 is
    // allowed.
    player().m_energy = 5;
    tapPlace(1);
    EXPECT_TRUE(showsText("消耗6点精力"));
    tap("游历");
    advance(0.2);
    ASSERT_FALSE(dialogs().empty());
    EXPECT_EQ(dialogs().back()->text(), "精力不足，是否购买？");
    EXPECT_FALSE(server.lastRequest(msg::kTourTravel).has_value());
    tap(dialogs().back()->getChildByTag(GameDialog::kOkTag));
    advance(0.3);
    EXPECT_FALSE(findAll<GameEnergyLayer>().empty()) << "yes opens the energy purchase";
    // The energy window lies over the travel window and has to go before another place can be
    // tapped.
    GameLayerManager::removeToplayer(false);
    advance(0.2);

    tapPlace(0);
    travel({.items = {"金创药"}});
    EXPECT_EQ(server.lastRequest(msg::kTourTravel), Body().i32(1003));
}

// The window keeps the full list of rewards, but the dialog draws at most one resource and one
// item. The table covers a resource alone, an item alone and both together.
TEST_F(Travel, TheRewardDialogDrawsTheFirstResourceAndTheFirstItem) {
    struct Case {
        Reward reward;
        const char* resource;  // picture of the resource, or null
        const char* item;      // name under the item, or null
        std::size_t items;
    };
    // In the third case gold is drawn and copper is not, and 金创药 is drawn as the first item. The 3
    // rewards are the two items and the equipment; resources are not counted.
    const Case cases[] = {
        {{.copper = 500}, "item/tongqian.png", nullptr, 0},
        {{.items = {"金创药"}}, nullptr, "金创药", 1},
        {{.items = {"金创药", "还魂丹"}, .extra = "青锋剑", .gold = 10, .copper = 500},
         "item/yuanbao.png",
         "金创药",
         3},
        {{.items = {"金创药"}, .extra = ""}, nullptr, "金创药", 1},
    };
    open();
    for (const Case& c : cases) {
        travel(c.reward);
        ASSERT_FALSE(dialogs().empty());
        GameDialog* dialog = dialogs().back();
        EXPECT_EQ(window->rewards().size(), c.items) << "the equipment only with both its texts";
        engine::Size size = dialog->contentSize();
        engine::Node* first = dialog->getChildByTag(GameTourLayer::kIconTag);
        engine::Node* beside = dialog->getChildByTag(GameTourLayer::kItemIconTag);
        ASSERT_NE(first, nullptr);
        if (c.resource && c.item) {
            EXPECT_TRUE(pictured(first, c.resource));
            ASSERT_NE(beside, nullptr);
            // The pair stands evenly about the middle, one icon width to each side. In a dialog
            // 400 wide with icons 60 wide, the first is at 140 and the second at 260.
            EXPECT_FLOAT_EQ(first->positionX(), size.width / 2 - first->contentSize().width);
            EXPECT_FLOAT_EQ(beside->positionX(), first->positionX() + 2 * first->contentSize().width);
            EXPECT_TRUE(showsText("元宝×10"));
        } else {
            EXPECT_EQ(beside, nullptr) << "one reward stands alone in the middle";
            EXPECT_FLOAT_EQ(first->positionX(), size.width / 2);
            // A lone item also uses the first icon's tag, with the picture named by its icon text.
            EXPECT_TRUE(pictured(first, c.resource ? c.resource : "item/jinchuangyao.png"));
            if (c.resource) {
                EXPECT_TRUE(showsText("铜钱×500"));
            }
        }
        if (c.item) {
            engine::Label* name = labelShowing(c.item);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->color(), getQualityColor(4)) << "the item's name in its quality's colour";
        }
        // Removed before the next case, so that the last dialog found belongs to that case.
        GameLayerManager::removeLayer(dialog, false);
        advance(0.2);
    }
    travel({});
    EXPECT_TRUE(dialogs().empty()) << "nothing won, nothing shown";
}

// A journey is slow: past the wait the player closes the window and opens it again. The closed
// window's late reward opens no reward dialog over the new one.
TEST_F(Travel, AClosedWindowsLateJourneyOpensNoRewardOverTheNextWindow) {
    open();
    // The journey is asked for in the first window and its answer is held back past the wait. The
    // reward 还魂丹 appears in no offer, so finding the name would mean that the late result was
    // shown.
    askPastTheLock(msg::kTourTravel, sandbox::frame(msg::kTourTravel, travelled({.items = {"还魂丹"}})),
                   [&] { tap("游历"); });
    GameLayerManager::removeLayer(window, false);
    advance(0.5);
    open();
    advance(5);
    EXPECT_TRUE(dialogs().empty()) << "the closed window's reward shown over the new one";
    EXPECT_FALSE(showsText("还魂丹"));
}

TEST_F(Travel, EmptyAndShortListsLeaveNothingStaleAndNothingToSend) {
    open({.combinations = {"西湖,太湖", "峨眉,武当"}});
    // This is the state asked for after the refresh. It is shorter in all three lists than what is
    // on screen: two places for three cells, nothing toured and one combination instead of two.
    server.reply(msg::kTourOpen,
                 state({.placeIds = "2001,4001", .toured = "", .combinations = {"华山,泰山"}}));
    tap("刷新");
    advance(0.5);
    EXPECT_EQ(server.count(msg::kTourRefresh), 1);
    for (int i = 0; i < GameTourLayer::kTouredCells; ++i)
        EXPECT_EQ(window->touredCell(i)->getChildByTag(1), nullptr) << "an empty list clears cell " << i;
    EXPECT_FALSE(showsText("峨眉+武当")) << "a shorter list of combinations leaves no old one";
    EXPECT_EQ(window->offeredCell(2)->getChildByTag(1), nullptr);
    tapPlace(2);
    // The new offer selects its first place, 2001, and the tap on the empty third cell leaves that
    // selection alone.
    EXPECT_EQ(window->selectedPlace(), 2001) << "a cell without a place ignores taps";
    EXPECT_TRUE(showsText(GameTourLayer::getTourInfoFromId(2001)));

    server.reply(msg::kTourOpen, state({.placeIds = ""}));
    tap("刷新");
    advance(0.5);
    EXPECT_FALSE(window->selectMark()->isVisible()) << "an empty offer has nothing to mark";
    tap("游历");
    advance(0.3);
    EXPECT_FALSE(server.lastRequest(msg::kTourTravel).has_value()) << "no place offered, no journey";

    // An error reply leaves a fresh window without any place.
    GameLayerManager::removeLayer(window, false);
    advance(0.2);
    server.reply(msg::kTourOpen, sandbox::errorFrame(msg::kTourOpen, "游历尚未开放"));
    window = GameTourLayer::create();
    GameLayerManager::addLayer(window, false);
    advance(0.5);
    ASSERT_EQ(dialogs().size(), 1u) << "the session shows the error";
    // The error dialog lies over the window, so it is closed first; otherwise the taps below would
    // not test the window itself.
    GameLayerManager::removeLayer(dialogs().front(), false);
    advance(0.2);
    tapPlace(0);
    tap("游历");
    advance(0.3);
    EXPECT_FALSE(server.lastRequest(msg::kTourTravel).has_value()) << "no place, no journey";
}

TEST_F(Travel, ANewSetOfPlacesIsPaidInYuanbao) {
    open();
    // One short of the price of 20. Further down exactly 20 is enough, so the two amounts pin the
    // limit from both sides.
    player().m_gold = 19;
    tap("刷新");
    advance(0.3);
    EXPECT_EQ(server.count(msg::kTourRefresh), 0) << "too little yuanbao: the gold question";
    // Closes whatever the refusal opened, one layer at a time, until the travel window is on top
    // again. The window itself must stay on the stack for the loop to end.
    while (GameLayerManager::getTopLayer() != window) {
        GameLayerManager::removeToplayer(false);
        advance(0.2);
    }
    player().m_gold = 20;
    int states = server.count(msg::kTourOpen);
    tap("刷新");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kTourRefresh), Body());
    EXPECT_EQ(server.count(msg::kTourOpen), states + 1);

    tap("游历说明");
    advance(0.2);
    ASSERT_FALSE(dialogs().empty());
    EXPECT_EQ(dialogs().back()->title(), "游历说明");
}

}  // namespace
}  // namespace game::test
