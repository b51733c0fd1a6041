// The workshop window: types, sub-tabs, pages and buying.
#include "base/GameLabelTTF.h"
#include "common/GameDialog.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "tests/game/workshop/WorkshopTest.h"
#include "ui/UIRadio.h"
#include "world/pawnshop/GamePawnShopLayer.h"

namespace game::test {
namespace {

// Window 2 of the framework's numbered windows is the workshop on forging.
const TourRow workshopRow{{"workshop",
                           [](GameTest& t) {
                               // This row goes through the numbered window, while buyRow below
                               // builds the layer through openWorkshop, so the two rows cover two
                               // ways in.
                               GameLayerManager::openWin(2);
                               // openWin does not wait for the list, so half a second passes here,
                               // as long as openWorkshop gives the first page.
                               t.advance(0.5);
                           },
                           closeWorkshop, enterMainScreen}};
// Without a type, openWorkshop keeps kShowBuy and never calls setShowTypeAndMenuIndex.
const TourRow buyRow{{"workshop buying", [](GameTest& t) { openWorkshop(t); }, closeWorkshop}};

// A buy list of `n` copper-priced swords out of `total`, bag full or not.
Body storeList(int total, int kind, bool bagFull, int n, int firstId = 100) {
    // The total and the number of goods carried are set apart, so one reply can be a single page
    // of a longer list: a total of 2n+1 with n goods makes three pages.
    Body body;
    body.i32(total).i32(kind).boolean(bagFull).i32(n);
    for (int i = 0; i < n; ++i) {
        // The id is also part of the name, so a test can tell on screen which reply filled a card:
        // a firstId of 700 shows 剑700.
        body.i32(firstId + i)
            .str("剑" + std::to_string(firstId + i))
            .i32(2)
            .i32(10)
            .i32(0)
            .i32(0)
            .str("")
            .str("jian_a");
        // This continues the same sword's record. The fields carry no names, so their order and
        // widths are what keeps the next sword readable.
        body.str("").i32(50).i32(10).i32(0).i32(1).str("").i32(1);
    }
    return body;
}

class WorkshopHub : public WorkshopTest {};

TEST_F(WorkshopHub, OpensOnBuyingWithTheFirstPageOfWeapons) {
    open();
    int n = workshop->cellsPerPage();
    ASSERT_GE(n, 2);
    // The request holds the kind, the sub-tab's code, the index of the first good and the page
    // size. The size is taken from the window, so the test holds for any layout with at least two
    // cards.
    EXPECT_EQ(server.lastRequest(830001), Body().i32(1).i32(1).i32(0).i32(n));
    EXPECT_TRUE(showsText("青钢剑"));
    EXPECT_TRUE(showsText("铜钱 5000"));
    EXPECT_TRUE(showsText("1/5"));
    EXPECT_TRUE(showsText("家将20级可装备"));
    EXPECT_TRUE(showsText("暂无"));  // the places the two goods leave
    EXPECT_EQ(workshop->title(), "购买装备");
    EXPECT_TRUE(workshop->typeRadio(kShowBuy)->isOn());
}

TEST_F(WorkshopHub, SubTabsSendTheirOwnCodes) {
    open();
    int n = workshop->cellsPerPage();
    struct Case {
        const char* tab;
        int kind, code;
    };
    // Kind and code only identify a tab together: the first three share kind 1 and differ by code,
    // while 稀有 and 宝石 share code 255 and differ by kind.
    for (const Case& c : {Case{"披风", 1, 5}, Case{"玉佩", 1, 4}, Case{"鞋子", 1, 6}, Case{"稀有", 2, 255},
                          Case{"宝石", 5, 255}}) {
        press(c.tab);
        EXPECT_EQ(server.lastRequest(830001), Body().i32(c.kind).i32(c.code).i32(0).i32(n)) << c.tab;
    }
}

TEST_F(WorkshopHub, SwitchingTypeStartsAtItsFirstSubTab) {
    open();
    int n = workshop->cellsPerPage();
    // Leaves the first sub-tab before the type changes, so an index carried over from buying would
    // show in the next request.
    press("护甲");
    tap("打造\n装备");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(840001), Body().i32(1).i32(0).i32(n).i64(-1).boolean(false));
    EXPECT_EQ(workshop->title(), "打造装备");
    EXPECT_TRUE(showsText("+3 玄铁剑"));
    EXPECT_TRUE(showsText("张无忌"));
    tap("宝石\n合成");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(860001), Body().i32(1).i32(-1).i32(0).i32(n));
    EXPECT_TRUE(showsText("一级绿宝石"));
}

TEST_F(WorkshopHub, ALateListFillsNoOtherSubTab) {
    open();
    // Queued after open(), so the sample list still answers the first request. The slow reply then
    // goes to 护甲 and the one after it to 书籍.
    server.replyAfter(830001, 25, sandbox::frame(830001, storeList(1, 1, false, 1, 700)));
    server.reply(830001, storeList(1, 1, false, 1, 800));
    press("护甲");
    advance(21);  // past the lock: the player moves on to the books
    press("书籍");
    // With the short waits of both presses, about 27.6 seconds have passed since 护甲 was pressed,
    // so the 25-second reply has arrived while the books are in view.
    advance(6);
    int n = workshop->cellsPerPage();
    EXPECT_EQ(server.lastRequest(830001), Body().i32(1).i32(3).i32(0).i32(n));
    EXPECT_TRUE(showsText("剑800")) << "the books' own list";
    EXPECT_FALSE(showsText("剑700")) << "the armour's late list under the books";
}

TEST_F(WorkshopHub, WindowsTwoAndSeventeenOpenForgingAndTempering) {
    for (auto [window, type, id] : {std::tuple{2, kShowForge, 840001}, std::tuple{17, kShowTemper, 840011}}) {
        GameLayerManager::openWin(window);
        advance(0.5);
        // The window was not opened through open(), so the fixture's pointer is set by hand.
        workshop = top<GameUPgradesLayer>();
        ASSERT_NE(workshop, nullptr) << window;
        EXPECT_TRUE(workshop->typeRadio(type)->isOn());
        EXPECT_FALSE(workshop->typeRadio(kShowBuy)->isOn());
        EXPECT_EQ(server.count(id), 1);
        // No buy list may be asked for on the way to another type. The count runs over the whole
        // test, so the second turn covers the first window as well.
        EXPECT_EQ(server.count(830001), 0);
        // Each turn needs the workshop gone, or the next window would open over the last one.
        closeWorkshop(*this);
    }
}

TEST_F(WorkshopHub, BuyingChecksThePurseAndRedrawsTheCard) {
    open();
    pressCard(1);  // 乌金刀, bought 1 of 5
    EXPECT_EQ(server.lastRequest(830002), Body().i32(1).i32(3102).i32(1));
    EXPECT_TRUE(showsText("购买成功!"));
    EXPECT_TRUE(showsText("2/5"));

    // Ten copper does not pay for the first card. The count below stays at the one purchase
    // already made, so the refusal happens before anything is sent.
    user().m_coin = 10;
    pressCard(0);
    EXPECT_EQ(server.count(830002), 1);
    ASSERT_NE(top<GameDialog>(), nullptr);  // the copper offer
    // Taking it opens the pawn shop over the workshop, which stays open beneath.
    press("确定");
    advance(0.5);
    EXPECT_NE(top<GamePawnShopLayer>(), nullptr);
    EXPECT_EQ(findAll<GameUPgradesLayer>().size(), 1u);
}

TEST_F(WorkshopHub, RareGoodsArePaidInYuanbao) {
    open();
    press("稀有");
    EXPECT_TRUE(showsText("元宝 200"));
    pressCard(0);  // 200 yuanbao, 100 owned
    EXPECT_EQ(server.count(830002), 0);
    user().m_gold = 500;
    // The refusal left a dialog over the cards. pressCard taps a point on the screen, so the
    // dialog has to go before the card can be pressed again.
    GameLayerManager::removeLayer(top<GameDialog>(), false);
    advance(0.1);
    pressCard(0);
    // The purchase names the sub-tab's kind, 2 for 稀有, before the id of the good.
    EXPECT_EQ(server.lastRequest(830002), Body().i32(2).i32(3201).i32(1));
}

TEST_F(WorkshopHub, AFullBagStillBuysGems) {
    // Set before open(), so the very first list already reports a full bag.
    server.replyAlways(830001, storeList(1, 1, true, 1));
    open();
    pressCard(0);
    EXPECT_TRUE(showsText("背包已满无法购买！"));
    EXPECT_EQ(server.count(830002), 0);
    // The bag is still full and only the kind changes from 1 to 5, so the purchase below goes
    // through because of the kind.
    server.replyAlways(830001, storeList(1, 5, true, 1));
    press("宝石");
    pressCard(0);
    // 100 is the first id storeList gives when none is passed.
    EXPECT_EQ(server.lastRequest(830002), Body().i32(5).i32(100).i32(1));
}

TEST_F(WorkshopHub, LaterPagesLoadWhenReachedAndFillThePageThatAsked) {
    open();
    int n = workshop->cellsPerPage();
    // With four cards to a page this would be 9 goods, laid out as 4, 4 and 1, hence the three
    // pages expected below.
    server.replyAlways(830001, storeList(2 * n + 1, 1, false, n));
    press("护甲");
    ASSERT_EQ(workshop->pageView()->getPageCount(), 3);
    // One request came from opening and one from 护甲; the pages out of view have not asked yet.
    EXPECT_EQ(server.count(830001), 2);
    // The neighbour asks as it comes into sight; the view then springs back to the first page.
    server.replyAlways(830001, storeList(2 * n + 1, 1, false, 1, 900));
    workshop->pageView()->showPage(1);
    // No time passes between the two calls, so the reply for the second page arrives while the
    // first is in view again.
    workshop->pageView()->showPage(0);
    advance(0.3);
    // The second page starts at index n and asks for n goods.
    EXPECT_EQ(server.lastRequest(830001), Body().i32(1).i32(2).i32(n).i32(n));
    EXPECT_EQ(dynamic_cast<GoodsDto*>(workshop->page(0)->items().at(0).get())->m_templateId, 100);
    // The ids tell the replies apart: 900 must land in the page that asked, and the first page
    // must keep its 100.
    EXPECT_EQ(dynamic_cast<GoodsDto*>(workshop->page(1)->items().at(0).get())->m_templateId, 900);
    // A loaded page asks nothing again.
    workshop->pageView()->showPage(1);
    advance(0.3);
    EXPECT_EQ(server.count(830001), 3);
}

TEST_F(WorkshopHub, AnEmptyListIsOnePageOfEmptyCards) {
    server.replyAlways(830001, storeList(0, 1, false, 0));
    open();
    // A total of 0 still makes one page, so there are cards to draw, each without a record.
    EXPECT_EQ(workshop->pageView()->getPageCount(), 1);
    EXPECT_TRUE(card(workshop->cellsPerPage() - 1) && !card(0)->record());
}

TEST_F(WorkshopHub, ComingBackFromAFullScreenRebuildsOnceAndAsksAgain) {
    open();
    GameDialogBaseLayer* cover = GameDialogBaseLayer::create("盖", kListTypeFull);
    GameLayerManager::addLayer(cover, false);
    advance(0.2);
    GameLayerManager::removeLayer(cover, false);
    advance(0.3);
    // One request from opening and one from coming back; a second rebuild would add a third.
    EXPECT_EQ(server.count(830001), 2);
    EXPECT_EQ(findAll<GamePageView>().size(), 1u);
    int radios = 0;
    // The comparison adds 1 for each radio of the type group, so sub-tab radios are left out. Type
    // radios surviving from before the rebuild would push the sum above six.
    for (UIRadio* r : findAll<UIRadio>()) radios += r->getGroupID() == GameUPgradesLayer::kTypeGroup;
    EXPECT_EQ(radios, 6);
    EXPECT_TRUE(showsText("青钢剑"));
}

}  // namespace
}  // namespace game::test
