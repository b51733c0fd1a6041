// The caravan window: the escort table's queues, countdowns that never ask in a loop, the paid
// questions with their purse check, tabs that ask only on their first showing, taking in and
// ignoring caravans, a robbery told only when the tab is shown again, and the merchant columns.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <tuple>

#include "common/GameDetailsInfoLayer.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "common/menus/GameListItemLayer.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/caravan/CaravanTest.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPageBox.h"
#include "ui/UIRadio.h"
#include "ui/UITimeController.h"
#include "ui/UITimeLabel.h"
#include "world/area/GameAreaLayer.h"
#include "world/caravan/GameTransportLayer.h"
#include "world/town/GameTownLayer.h"

namespace game::test {
namespace {

// Drives the caravan window through taps on its tabs, rows and buttons, with replies prepared on
// the sandbox server, and checks both the texts shown and the requests sent. The builders add the
// numbers after each tab's list, and the fixture opens the window and switches tabs. A reply must
// be prepared before the tap or the wait that makes the window ask for it. Request counts matter
// as much as texts, since a needless question to the server is a failure here. The tour rows at
// the end reach the same four tabs by way of the town.
struct Escort {
    std::vector<Caravan> list;
    int used = 60, total = 200, open = 4, max = 5;
    bool canBuy = true;
    int queuePrice = 100, perPurchase = 50, carPrice = 20;
};

Body escort(const Escort& e) {
    return caravans(e.list)
        .i32(e.used)
        .i32(e.total)
        .i32(0)
        .i32(e.open)
        .i32(e.max)
        .boolean(e.canBuy)
        .i32(e.queuePrice)
        .i32(e.perPurchase)
        .i32(e.carPrice);
}

// Only the page count varies, for the pager tests; the two numbers before it are fixed.
Body received(const std::vector<Caravan>& list, int pages = 2) {
    return caravans(list).i32(1).i32(5).i32(pages);
}

// Both cooldowns are in milliseconds, and 0 means none is running. The closing 2 and 20 are the
// count and the price named in the question for buying robberies.
Body robbable(const std::vector<Caravan>& list, long long robMs = 0, long long refreshMs = 0) {
    return caravans(list).i32(1).i32(4).i64(robMs).i64(refreshMs).i32(2).i32(20);
}

// The flags travel as one text such as "1,0,0,0", after the merchants and before the price of a
// column.
Body merchants(const std::vector<Merchant>& list, const char* flags, int price = 100) {
    Body body;
    body.i32(static_cast<int32_t>(list.size()));
    for (const Merchant& m : list) body.append(merchantBody(m));
    return body.str(flags).i32(price);
}

class CaravanWindow : public CaravanTest {
protected:
    // The reply is prepared before the window is added, because the window asks for its escort
    // list without any tap. Opening in a loop needs the earlier window removed first, as the
    // pointer kept here is overwritten.
    GameTransportLayer* open(const Escort& e = {}) {
        server.reply(msg::kEscortList, escort(e));
        window = GameTransportLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.5);
        return window;
    }
    void showTab(int index) {
        tap(window->tab(index));
        advance(0.5);
    }
    // A text shown in a row of the tab on show.
    static bool rowShows(GameListItemLayer* row, std::string_view text) {
        // Looks at direct children only, so a label nested deeper in the row is not found.
        for (const auto& child : row->children()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label && label->string() == text) return true;
        }
        return false;
    }
    // Not owned by the fixture. After the layer is removed it must not be used until it is set
    // again.
    GameTransportLayer* window = nullptr;
};

TEST_F(CaravanWindow, EscortRowsShowCaravansThenEmptyOpenQueuesThenClosedOnesUpToTheQueueCount) {
    struct Plan {
        int open, max;
        std::vector<const char*> rows;  // the text of column two in each row ("" : nothing)
    };
    // Two caravans are sent each time. With 4 queues open of 5, rows 0 and 1 hold them, rows 2 and
    // 3 are empty queues, row 4 is closed and row 5 lies past the queue count. With 0 of 0 even
    // the two caravans leave no text.
    const Plan plans[] = {
        {4, 5, {"20", "30", "空", "空", "未开启", ""}},
        {6, 6, {"20", "30", "空", "空", "空", "空"}},
        {0, 0, {"", "", "", "", "", ""}},
    };
    for (const Plan& plan : plans) {
        open({.list = {{.id = 7001, .cars = 20}, {.id = 7002, .cars = 30}},
              .open = plan.open,
              .max = plan.max});
        auto* tab = window->escortTab();
        for (int i = 0; i < GameTransportCaravanTab::kRows; ++i) {
            GameListItemLayer* row = tab->row(i);
            ASSERT_NE(row, nullptr);
            std::string expected = plan.rows[static_cast<std::size_t>(i)];
            if (expected.empty()) {
                // A blank row still has one child, so the count to expect is 1 and not 0.
                EXPECT_EQ(row->childrenCount(), 1u) << "row " << i << " of " << plan.max;
            } else {
                EXPECT_TRUE(rowShows(row, expected)) << "row " << i << " of " << plan.max;
            }
            // Only a row with a caravan can be chosen. The second condition matters for the last
            // plan, where the queue count of 0 disables the first two rows as well.
            EXPECT_EQ(row->isEnabled(), i < 2 && i < plan.max) << "row " << i;
        }
        GameLayerManager::removeLayer(window, false);
        advance(0.2);
    }
    open({.list = {{.subtitle = "江南", .other = "柳如烟"}}, .used = 60, .total = 200});
    EXPECT_TRUE(showsText("柳如烟(江南)"));
    // The stock bar shows the cars left and not those used: 200 - 60 = 140.
    EXPECT_TRUE(showsText("140/200"));
}

TEST_F(CaravanWindow, BeforeTheFirstListTheEscortTabHasNoStockBar) {
    // Prepared by hand instead of through open(), which would let the list come at once. The first
    // check runs at 0.5 seconds, before the reply is due at 5, and the last at 5.5.
    server.replyAfter(msg::kEscortList, 5, sandbox::frame(msg::kEscortList, escort({})));
    window = GameTransportLayer::create();
    GameLayerManager::addLayer(window, false);
    advance(0.5);
    EXPECT_FALSE(showsText("剩余镖车数量"));
    EXPECT_EQ(window->escortTab()->buyCarsButton(), nullptr);
    advance(5);
    EXPECT_TRUE(showsText("剩余镖车数量"));
}

TEST_F(CaravanWindow, AnArrivedCaravanShowsArrivedAndAsksNothingWhileARunningOneAsksAgainAtItsEnd) {
    // One caravan is in and the other has 2.5 seconds to go, so a single list shows both states of
    // the time box.
    open({.list = {{.id = 7001, .ms = 0}, {.id = 7002, .ms = 2500}}});
    UITimeController* arrived = window->escortTab()->timeBox(0);
    ASSERT_NE(arrived, nullptr);
    auto* text = dynamic_cast<engine::Label*>(arrived->getTimeItem()->label());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(), "已到达");
    EXPECT_FALSE(arrived->getClearButton()->isEnabled());
    EXPECT_TRUE(window->escortTab()->timeBox(1)->getClearButton()->isEnabled());
    EXPECT_EQ(server.count(msg::kEscortList), 1);
    // The new list holds only an arrived caravan. The first 4 seconds pass the end of the running
    // countdown and raise the count to 2; the next 4 show that a time of 0 does not ask again and
    // again.
    server.replyAlways(msg::kEscortList, escort({.list = {{.id = 7001, .ms = 0}}}));
    advance(4);
    EXPECT_EQ(server.count(msg::kEscortList), 2) << "the running one asked once at its end";
    advance(4);
    EXPECT_EQ(server.count(msg::kEscortList), 2);

    // The receive and rob tabs show the plain text for a caravan in.
    server.reply(msg::kReceiveList, received({{.id = 8001, .ms = 0}}));
    showTab(1);
    EXPECT_TRUE(rowShows(window->receiveTab()->row(0), "已到达"));
    server.replyAlways(msg::kRobList, robbable({{.id = 9001, .ms = 0}}));
    showTab(2);
    EXPECT_TRUE(rowShows(window->robTab()->row(0), "已到达"));
    // Time runs on with both tabs loaded, so a list asked again because of an arrived caravan
    // would show in the counts.
    advance(3);
    EXPECT_EQ(server.count(msg::kReceiveList), 1);
    EXPECT_EQ(server.count(msg::kRobList), 1);
}

TEST_F(CaravanWindow, ClearingACaravansTimeAsksThePriceThenChecksThePurse) {
    open({.list = {{.id = 7001, .ms = 600000}}});
    server.replyAlways(msg::kClearQuote, Body().i32(30));
    tap(window->escortTab()->timeBox(0)->getClearButton());
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kClearQuote), Body().i64(7001));
    EXPECT_EQ(question(), "您确定花费<font color='#FF7F00'>30元宝</font>清除冷却时间?");
    // The purse is emptied after the question is open, so this checks the comparison made on OK
    // and not one made on the first tap. 29 is one short of the price and 30 is just enough.
    gold() = 29;
    answer(true);
    EXPECT_FALSE(server.lastRequest(msg::kClearCaravan).has_value()) << "a short purse sends nothing";
    closeDialogs();

    gold() = 30;
    tap(window->escortTab()->timeBox(0)->getClearButton());
    advance(0.3);
    answer(true);
    EXPECT_EQ(server.lastRequest(msg::kClearCaravan), Body().i64(7001));
    EXPECT_TRUE(showsText("运镖成功!"));
    // One request for the opening and one after the successful clearing.
    EXPECT_EQ(server.count(msg::kEscortList), 2);
}

TEST_F(CaravanWindow, BuyingAQueueOrCarsAsksWithTheOrangePriceAndSendsOnlyWithEnoughGold) {
    struct Plan {
        const char* what;
        // Looks the button up in the tab at every tap, so no button pointer is kept while the list
        // is asked again.
        std::function<UIButtonObject*(GameTransportEscortLayer*)> button;
        int buyId;
        const char* question;
        int price;
        const char* toast;
    };
    // The prices and the 50 cars are the defaults of the escort reply, so changing those defaults
    // means changing these texts too.
    const Plan plans[] = {
        {"queue", [](GameTransportEscortLayer* t) { return t->buyQueueButton(); }, msg::kBuyQueue,
         "您确定花费<font color='#FF7F00'>100元宝</font>,开启新的列队吗?", 100, "新增运镖队列成功!"},
        {"cars", [](GameTransportEscortLayer* t) { return t->buyCarsButton(); }, msg::kBuyCars,
         "您确定花费<font color='#FF7F00'>20元宝</font>,购买<font color='#FFFF00'>50</font>个镖队数量吗?", 20,
         "购买成功!"},
    };
    open();
    for (const Plan& plan : plans) {
        // One gold short first, then the exact price: 99 and 100 for the queue, 19 and 20 for the
        // cars.
        gold() = plan.price - 1;
        tap(plan.button(window->escortTab()));
        advance(0.3);
        EXPECT_EQ(question(), plan.question) << plan.what;
        answer(true);
        EXPECT_EQ(server.count(plan.buyId), 0) << plan.what;
        closeDialogs();
        gold() = plan.price;
        // Counted just before the purchase, because the plan before this one has already raised
        // the total.
        int lists = server.count(msg::kEscortList);
        tap(plan.button(window->escortTab()));
        advance(0.3);
        answer(true);
        EXPECT_EQ(server.lastRequest(plan.buyId), Body()) << plan.what;
        EXPECT_TRUE(showsText(plan.toast)) << plan.what;
        EXPECT_EQ(server.count(msg::kEscortList), lists + 1) << plan.what;
        // The list asked again holds the window's touches until it comes.
        advance(0.3);
    }
}

TEST_F(CaravanWindow, AQueueCanBeBoughtOnlyWhenTheServerOffersOneAtAPrice) {
    // Both conditions are needed: an offer with a price of 0 leaves the button disabled, and so
    // does a price without an offer.
    for (auto [canBuy, price, enabled] :
         {std::tuple{true, 100, true}, std::tuple{false, 100, false}, std::tuple{true, 0, false}}) {
        Escort e;
        e.canBuy = canBuy;
        e.queuePrice = price;
        open(e);
        EXPECT_EQ(window->escortTab()->buyQueueButton()->isEnabled(), enabled) << canBuy << " " << price;
        GameLayerManager::removeLayer(window, false);
        advance(0.2);
    }
}

TEST_F(CaravanWindow, ATabAsksItsListOnlyOnItsFirstShowingAndKeepsItThrough) {
    open({.list = {{.other = "柳如烟"}}});
    server.reply(msg::kReceiveList, received({{.id = 8001, .other = "令狐冲", .pending = true}}));
    showTab(1);
    EXPECT_EQ(server.lastRequest(msg::kReceiveList), Body().i32(1));
    showTab(0);
    EXPECT_TRUE(showsText("柳如烟(江南)"));
    showTab(1);
    EXPECT_TRUE(showsText("令狐冲(江南)"));
    // The second tap falls on the tab already shown, which must not count as a new showing.
    showTab(3);
    showTab(3);
    showTab(2);
    showTab(0);
    // One request for each list after all the switching, so the tabs went on showing what they had
    // kept.
    for (int id : {msg::kEscortList, msg::kReceiveList, msg::kRobList, msg::kMerchants})
        EXPECT_EQ(server.count(id), 1) << id;
}

TEST_F(CaravanWindow, AWaitingCaravanCanBeTakenInOrIgnoredAndTakingItInRestartsOnlyItsTime) {
    open();
    // The first row waits for an answer and the second is already taken in, so only the first may
    // enable the buttons.
    server.reply(msg::kReceiveList, received({{.id = 8001, .ms = 60000, .pending = true},
                                              {.id = 8002, .ms = 120000, .pending = false}}));
    showTab(1);
    auto* tab = window->receiveTab();
    EXPECT_FALSE(tab->receiveButton()->isEnabled());
    tap(tab->row(1));
    EXPECT_FALSE(tab->receiveButton()->isEnabled()) << "a caravan taken in already";
    tap(tab->row(0));
    EXPECT_TRUE(tab->receiveButton()->isEnabled());
    EXPECT_TRUE(tab->ignoreButton()->isEnabled());

    advance(10);
    // The reply gives the new time as 3600 seconds, ten seconds after the list came. Those ten
    // seconds must not be taken off it.
    server.reply(msg::kReceiveCaravan, Body().i64(3600000).i32(2).i32(5));
    tap(tab->receiveButton());
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kReceiveCaravan), Body().i64(8001));
    EXPECT_TRUE(showsText("成功接镖!"));
    EXPECT_TRUE(rowShows(tab->row(0), "已接收"));
    // A time counted from the list's arrival without correction would read 3590 here, well outside
    // the tolerance of 1. The other row keeps its own start: 120 - 10 = 110.
    EXPECT_NEAR(static_cast<double>(tab->secondsLeft(tab->caravans()[0])), 3600, 1)
        << "dated back to the list";
    EXPECT_NEAR(static_cast<double>(tab->secondsLeft(tab->caravans()[1])), 110, 1) << "the other row runs on";
    EXPECT_FALSE(tab->receiveButton()->isEnabled());
    EXPECT_FALSE(tab->ignoreButton()->isEnabled());
    // The reply's 2 and 5 are shown as what is left: 5 - 2 = 3 of 5.
    EXPECT_TRUE(showsText("3/5"));
    EXPECT_EQ(server.count(msg::kReceiveList), 1) << "the page is kept";
}

// The price of clearing one caravan is slow: past the wait the player taps the other's clear. The
// late price is the first one's: it is never offered for clearing the second.
TEST_F(CaravanWindow, ALatePriceOfAnotherCaravanIsNeverOfferedForTheOneChosen) {
    open({.list = {{.id = 7001, .ms = 600000}, {.id = 7002, .ms = 600000}}});
    // The first price is due at 25 seconds. The second clear is tapped at about 21 and its own
    // price is due at about 41, so the check at about 26 falls where only the first caravan's
    // price has come.
    server.replyAfter(msg::kClearQuote, 25, sandbox::frame(msg::kClearQuote, Body().i32(30)));
    tap(window->escortTab()->timeBox(0)->getClearButton());
    advance(21);
    server.replyAfter(msg::kClearQuote, 20, sandbox::frame(msg::kClearQuote, Body().i32(5)));
    tap(window->escortTab()->timeBox(1)->getClearButton());
    advance(5);
    EXPECT_EQ(question(), "") << "the first caravan's price offered for the second";
}

// Page 2 of the caravans to receive is slow: past the wait the player turns on to page 3. Page 2's
// list is not drawn under page 3.
TEST_F(CaravanWindow, ALateReceivePageIsNotDrawnUnderThePageShown) {
    open();
    server.reply(msg::kReceiveList, received({{.id = 8001, .pending = true}}, 3));
    showTab(1);
    auto* tab = window->receiveTab();
    // Page 2 is due at 25 seconds. Page 3 is asked at about 21 and answered without that delay, so
    // the late list arrives while page 3 is already shown.
    server.replyAfter(msg::kReceiveList, 25,
                      sandbox::frame(msg::kReceiveList, received({{.id = 8002, .pending = true}}, 3)));
    tap(tab->pager()->getNextButton());
    advance(21);
    server.reply(msg::kReceiveList, received({{.id = 8003, .pending = true}}, 3));
    tap(tab->pager()->getNextButton());
    advance(6);
    EXPECT_EQ(tab->page(), 3);
    // The caravans of the two pages differ in their id, so ignoring the first row tells which list
    // the tab really holds: 8003 for page 3, 8002 for page 2.
    tap(tab->row(0));
    tap(tab->ignoreButton());
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kIgnoreCaravan), Body().i64(8003)) << "page 2's caravan under page 3";
}

TEST_F(CaravanWindow, IgnoringAsksThePageAgainAndThePagerAsksTheNextPage) {
    open();
    // The same list answers every request, so the test tells the pages apart by the number asked
    // for and not by what is drawn.
    server.replyAlways(msg::kReceiveList, received({{.id = 8001, .pending = true}}, 3));
    showTab(1);
    auto* tab = window->receiveTab();
    tap(tab->pager()->getNextButton());
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kReceiveList), Body().i32(2));
    EXPECT_EQ(tab->page(), 2);
    tap(tab->row(0));
    tap(tab->ignoreButton());
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kIgnoreCaravan), Body().i64(8001));
    EXPECT_TRUE(showsText("忽略镖队"));
    // Three requests: page 1 on the first showing, page 2 from the pager, and page 2 again after
    // the ignoring. Unlike taking a caravan in, ignoring does not keep the list it had.
    EXPECT_EQ(server.count(msg::kReceiveList), 3);
    EXPECT_EQ(server.lastRequest(msg::kReceiveList), Body().i32(2));
}

TEST_F(CaravanWindow, WithoutASelectionTheActionsSayWhatToChooseAndSendNothing) {
    open();
    // No cooldown is running, so the tap reaches the button and only the missing selection stops
    // the robbery.
    server.reply(msg::kRobList, robbable({{.id = 9001}}));
    showTab(2);
    tap(window->robTab()->robButton());
    EXPECT_TRUE(showsText("请选择一列镖队"));
    EXPECT_EQ(server.count(msg::kRob), 0);
}

TEST_F(CaravanWindow, ARobberyIsToldOnlyWhenTheTabIsShownAgain) {
    open();
    server.replyAlways(msg::kRobList, robbable({{.id = 9001, .other = "血刀老祖"}}));
    showTab(2);
    auto* tab = window->robTab();
    server.reply(msg::kRob, Body().boolean(true).i32(3500));
    tap(tab->row(0));
    tap(tab->robButton());
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kRob), Body().i64(9001));
    // The result has arrived but is held back: no text is shown and the list is not asked again
    // while the tab stays on show.
    EXPECT_TRUE(tab->robResultPending());
    EXPECT_FALSE(showsText("成功打劫镖队,获得3500铜钱!"));
    EXPECT_EQ(server.count(msg::kRobList), 1);

    // The fight covers the window; the tab hears of its end when the window shows again.
    GameLayer* fight = GameLayer::create();
    GameLayerManager::addLayer(fight, true);
    advance(0.3);
    GameLayerManager::removeLayer(fight, true);
    advance(0.3);
    EXPECT_TRUE(showsText("成功打劫镖队,获得3500铜钱!"));
    EXPECT_FALSE(tab->robResultPending());
    // Being shown again does two things, telling the result and asking for the list, which makes
    // this the second request.
    EXPECT_EQ(server.count(msg::kRobList), 2);

    // A failure arriving while another tab is shown is told on the way back.
    server.push(msg::kRob, Body().boolean(false).i32(0));
    showTab(0);
    advance(0.3);
    showTab(2);
    EXPECT_TRUE(showsText("打劫镖队失败!"));
}

TEST_F(CaravanWindow, CoolDownsHoldTheirButtonsUntilTheyEndAndThenAskTheListAgain) {
    open();
    // Only the robbing cooldown runs, for 3 seconds. The refresh button must stay usable, since
    // each cooldown holds its own button.
    server.reply(msg::kRobList, robbable({{.id = 9001}}, 3000, 0));
    showTab(2);
    auto* tab = window->robTab();
    ASSERT_NE(tab->robCooldownLabel(), nullptr);
    EXPECT_FALSE(tab->robButton()->isEnabled());
    // Without a running cooldown there is no label at all, so the accessor gives null and callers
    // have to check it.
    EXPECT_EQ(tab->refreshCooldownLabel(), nullptr);
    EXPECT_TRUE(tab->refreshButton()->isEnabled());
    // Must be in place before the 4 seconds pass, because the list is asked as the cooldown ends.
    // It brings no new cooldown, so the count stops at 2.
    server.replyAlways(msg::kRobList, robbable({{.id = 9001}}, 0, 0));
    advance(4);
    EXPECT_EQ(server.count(msg::kRobList), 2);
    EXPECT_TRUE(tab->robButton()->isEnabled());

    tap(tab->refreshButton());
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kRefreshRobList), Body());
    EXPECT_TRUE(showsText("成功刷新"));
    // The third request follows the successful refresh, which has a request of its own and then
    // asks for the list.
    EXPECT_EQ(server.count(msg::kRobList), 3);
}

TEST_F(CaravanWindow, BuyingRobberiesNamesTheirPriceAndCount) {
    open();
    // An empty list is enough, as buying robberies needs no chosen caravan. The purse keeps the
    // fixture's 1000 gold, so OK goes through to the server.
    server.reply(msg::kRobList, robbable({}));
    showTab(2);
    tap(window->robTab()->buyRobsButton());
    advance(0.3);
    EXPECT_EQ(question(),
              "您确定花费<font color='#FF7F00'>20元宝</font>,购买<font "
              "color='#FFFF00'>2</font>个可打劫镖队数量吗?");
    answer(true);
    EXPECT_EQ(server.lastRequest(msg::kBuyRobs), Body());
    EXPECT_TRUE(showsText("成功购买可打劫镖队"));
}

TEST_F(CaravanWindow, ExtraMerchantColumnsFollowTheirFlagsAndOpenInOrder) {
    struct Plan {
        const char* flags;
        std::array<bool, 4> open;
        bool lastEnabled;
    };
    // A text that does not hold exactly four flags opens all the columns: the empty one does, and
    // so does "0,0,0,0," because of its trailing comma. With "1,0,0,0" the fourth column has a
    // button, but a disabled one, as the third is still closed; "1,1,1,0" enables it.
    const Plan plans[] = {
        {"", {true, true, true, true}, false},
        {"1,0,0,0", {true, false, false, false}, false},
        {"1,1,1,0", {true, true, true, false}, true},
        {"0,0,0,0,", {true, true, true, true}, false},
    };
    for (const Plan& plan : plans) {
        open();
        server.reply(msg::kMerchants, merchants({{.id = 3, .name = "沈万三"}}, plan.flags));
        showTab(3);
        auto* tab = window->merchantTab();
        for (int column = 1; column <= 4; ++column) {
            UIButtonObject* button = tab->openButton(column);
            // An open column has no button, so null is the sign of an open one. Columns count from
            // 1 and the array from 0.
            EXPECT_EQ(button == nullptr, plan.open[static_cast<std::size_t>(column - 1)])
                << plan.flags << " column " << column;
            if (column == 4 && button) {
                EXPECT_EQ(button->isEnabled(), plan.lastEnabled) << plan.flags;
            }
        }
        GameLayerManager::removeLayer(window, false);
        advance(0.2);
    }
}

TEST_F(CaravanWindow, OpeningAColumnAsksThePriceChecksThePurseAndMarksItOpen) {
    open();
    server.reply(msg::kMerchants, merchants({}, "1,0,0,0", 100));
    showTab(3);
    auto* tab = window->merchantTab();
    gold() = 99;
    // Column 2 is the next in order after the open first one, so its button can be tapped.
    tap(tab->openButton(2));
    advance(0.3);
    EXPECT_EQ(question(), "您确定花费<font color='#FF7F00'>100元宝</font>开启新的一列?");
    answer(true);
    EXPECT_EQ(server.count(msg::kOpenColumn), 0);
    closeDialogs();
    gold() = 100;
    tap(tab->openButton(2));
    advance(0.3);
    answer(true);
    EXPECT_EQ(server.lastRequest(msg::kOpenColumn), Body().i32(2));
    EXPECT_TRUE(showsText("成功开启"));
    // The tab changes its own copy of the flags after the success: only the second place turns to
    // 1, and the button goes with it.
    EXPECT_EQ(tab->columnFlags(), "1,1,0,0");
    EXPECT_EQ(tab->openButton(2), nullptr);
    // Called directly, because no button exists for a fifth column. The number is refused with a
    // message.
    tab->openColumn(5);
    EXPECT_TRUE(showsText("参数异常"));
}

TEST_F(CaravanWindow, AMerchantsPortraitTellsWhoHeIsAndAnEmptyPlaceIsGrey) {
    open();
    // The second merchant has id 0, which marks a place with nobody in it even though the column
    // is open.
    server.reply(msg::kMerchants, merchants({{.id = 3, .name = "沈万三"}, {.id = 0}}, "1,1,1,1"));
    showTab(3);
    auto* tab = window->merchantTab();
    // Finds the portrait that belongs to a cell by climbing from each portrait through its parents
    // until the cell is met, so it works however deep the portrait sits. Null when the cell has
    // none.
    auto portraitOf = [&](int cell) {
        std::vector<GameGeneralHeadMenuItem*> found;
        for (auto* item : findAll<GameGeneralHeadMenuItem>()) {
            for (engine::Node* n = item; n; n = n->parent()) {
                if (n == tab->cell(cell)) found.push_back(item);
            }
        }
        return found.empty() ? nullptr : found.front();
    };
    ASSERT_NE(portraitOf(1), nullptr);
    EXPECT_FALSE(portraitOf(1)->isEnabled());
    EXPECT_TRUE(showsText("空"));
    tap(portraitOf(0));
    advance(0.3);
    auto details = findAll<GameDetailsInfoLayer>();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(
        details[0]->text(),
        "<font color='#00FF00'>名称:</font>沈万三\n<font color='#00FF00'>称号:</font>江南首富\n"
        "<font color='#00FF00'>技能:</font>日行千里\n<font color='#00FF00'>效果:</font>运镖所需时间减少");
    tap(details[0]->closeButton());
    advance(0.3);
    EXPECT_TRUE(findAll<GameDetailsInfoLayer>().empty());
    // Closing the details must take away that layer alone and leave the caravan window on top.
    EXPECT_EQ(GameLayerManager::getTopLayer(), window);
}

TEST_F(CaravanWindow, TheColumnFlagsAreReadAndWrittenOnlyInTheirPlaces) {
    EXPECT_EQ(caravan::columnsOpen("1,0,1,0"), (std::array<bool, 4>{true, false, true, false}));
    // Three flags are not a valid set, so the 0 among them is not read and all four columns count
    // as open.
    EXPECT_EQ(caravan::columnsOpen("1,0,1"), (std::array<bool, 4>{true, true, true, true}));
    std::string flags = "0,0,0,0";
    // The fourth flag stands at index 6 of the text, with the commas between the digits; nothing
    // else in it may change.
    caravan::markColumnOpen(flags, 4);
    EXPECT_EQ(flags, "0,0,0,1");
    std::string shortFlags = "0";
    // Column 3 lies past the end of this one-character text and column 0 comes before its start.
    // Both calls must leave it as it was.
    caravan::markColumnOpen(shortFlags, 3);
    caravan::markColumnOpen(shortFlags, 0);
    EXPECT_EQ(shortFlags, "0");
}

TEST_F(CaravanWindow, GoingToEscortShowsThePlayersOwnAreaAndClosesTheWindow) {
    enterMainScreen(*this);
    open();
    tap("前往运镖");
    advance(0.5);
    // Both halves are checked: the window is gone, and exactly one area layer has come up.
    EXPECT_TRUE(findAll<GameTransportLayer>().empty());
    auto areas = findAll<GameAreaLayer>();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->requestedArea(), -2);
}

// The caravan window from the head escort in town.
void openCaravanWindow(GameTest& t) {
    // Null before the main screen exists; the main button is then not tapped.
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    // The main button is tapped only when the town entry is not showing yet. The entry is looked
    // for again after the wait, since it may have needed time to appear.
    if (!t.labelShowing("城镇") && hud) t.tap(hud->mainButton(hud::kJiangHuButton));
    t.advance(0.6);
    if (t.labelShowing("城镇")) t.tap("城镇");
    t.advance(0.5);
    // The loop does nothing when no town is open. The point in the table is relative to the town
    // picture, so it has to be converted to world coordinates before the tap.
    for (GameTownLayer* town : t.findAll<GameTownLayer>())
        t.tap(town->picture()->convertToWorldSpace(GameTownLayer::npcTable()[0].point));
    t.advance(1.0);
}

void showRowTab(GameTest& t, int index) {
    openCaravanWindow(t);
    // Goes through the windows found instead of taking the first, so a window that did not open
    // leads to no tap on a null pointer.
    for (GameTransportLayer* w : t.findAll<GameTransportLayer>()) t.tap(w->tab(index));
    t.advance(0.5);
}

// Opens on the escort tab, so it needs no tab tap; the other rows pass their tab's index, 1 to 3.
// All of them share the same start and the same way back, which keeps one row from leaving layers
// open for the next.
const TourRow escortRow{{"caravan escort", openCaravanWindow, backToTown, enterMainScreen}};
const TourRow receiveRow{
    {"caravan receive", [](GameTest& t) { showRowTab(t, 1); }, backToTown, enterMainScreen}};
const TourRow robRow{{"caravan rob", [](GameTest& t) { showRowTab(t, 2); }, backToTown, enterMainScreen}};
const TourRow merchantRow{
    {"caravan merchants", [](GameTest& t) { showRowTab(t, 3); }, backToTown, enterMainScreen}};

}  // namespace
}  // namespace game::test
