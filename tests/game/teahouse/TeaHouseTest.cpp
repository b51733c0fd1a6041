// The tea house: the page of tables with the guests drawn at their seats and the own marker, the
// page asked again after a sit-down, the table's seats and effects, the seat's two layouts and
// its four actions, leaving refreshing seat, table and page, and the anecdote and its rewards.
#include <gtest/gtest.h>

#include "common/GameLayerManager.h"
#include "game/area/AreaTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"
#include "world/teahouse/GameTeaHouseEvent.h"
#include "world/teahouse/GameTeaHouseLayer.h"
#include "world/teahouse/GameTeaHouseSet.h"
#include "world/teahouse/GameTeaHouseTabel.h"
#include "world/teahouse/TeaHouseSeats.h"

namespace game::test {
namespace {

// One row of the page's answer. A role of 0 means nobody sits there. globalTable counts on across
// the pages, four tables to a page, so table 5 is the first of page 2.
struct Guest {
    int role;
    long long id;
    const char* name;
    int globalTable;
    int seat;
};

// The guest count goes before the rows, five fields to a guest in the struct's order. An empty
// list still writes its 0, which gives a page with tables and no figures.
Body teaPage(const std::vector<Guest>& guests, int count = 3) {
    Body body;
    body.str("听雨").i32(count).i32(static_cast<int32_t>(guests.size()));
    for (const Guest& g : guests) body.i32(g.role).i64(g.id).str(g.name).i32(g.globalTable).i32(g.seat);
    return body;
}

// One seat of a table's answer. A free seat is sent as an empty name with role 0.
struct Sitter {
    int seat;
    const char* name;
    int role;
};

// inForce is the 1-based number of the effect in force: with 2, the second effect's label turns
// yellow and the first stays white. The 3 counts the effect texts that follow, the last of which
// must not reach the screen.
Body teaTable(int inForce, const std::vector<Sitter>& seats) {
    Body body;
    body.i32(inForce).i32(3).str("修为+20").str("血量+10%").str("不显示");
    body.i32(static_cast<int32_t>(seats.size()));
    for (const Sitter& s : seats) body.i32(s.seat).str(s.name).i32(s.role);
    return body;
}

// The defaults are another guest's seat that may be toasted, with no time to count down. Tests
// override single fields by designated initializers, which must follow the order of declaration,
// so reordering the fields breaks the calls.
struct Seat {
    const char* guest = "柳如烟";
    long long remainMs = 0;
    bool canToast = true;
    bool own = false;
    int price = 20;
};

// The fixed 35, title and 150 come back in the checks of the level and cultivation boxes. Sitting
// down or asking for an anecdote depends on the own flag near the end, not on the guest's name.
Body teaSeat(const Seat& s) {
    return Body()
        .str(s.guest)
        .i32(35)
        .str("名动一方")
        .i32(150)
        .i64(s.remainMs)
        .i64(0)
        .boolean(s.canToast)
        .boolean(s.own)
        .i32(s.price);
}

// The two choices are sent as pairs of number and caption. The number is what a choice sends back,
// not its place: picking choice 2 of this story must send 72.
Body anecdote() {
    return Body()
        .i32(7)
        .str("雨夜客至")
        .str("一位蓑衣客推门而入。")
        .i32(0)
        .i32(0)
        .i32(71)
        .str("上前搭话")
        .i32(72)
        .str("低头饮茶");
}

class TeaHouse : public PagedMapTest {
protected:
    // The layer asks for its page when it is shown, so a test that needs a certain page sets that
    // reply before calling this. The helpers below use the pointer kept here.
    GameTeaHouseLayer* open() {
        screen = show(GameTeaHouseLayer::create());
        return screen;
    }
    // The last match counts as the topmost. The result is null when no such dialog is open, so a
    // caller checks it unless the dialog must be there.
    template <class Dialog>
    Dialog* top() const {
        auto all = findAll<Dialog>();
        return all.empty() ? nullptr : all.back();
    }
    // Taps target k (0-based) of the room.
    void tapTable(int target) {
        // Seven targets serve four tables, so target and table numbers differ: target 0 opens
        // table 1, target 4 table 3 and target 6 table 4.
        auto& items = screen->tableMenu()->children();
        tapNode(*this, items.at(static_cast<std::size_t>(target)).get());
        advance(0.3);
    }
    // Goes the player's way: table first, then seat. Each reply is set before the tap that asks
    // for it. number is both the seat listed in the table's answer and the one tapped, so the two
    // cannot drift apart. A null result means that the seat did not open.
    GameTeaHouseSet* openSeat(const Seat& seat, int target = 0, int number = 1) {
        server.reply(msg::kTeaTable, teaTable(1, {{number, seat.guest, 1322}}));
        tapTable(target);
        server.reply(msg::kTeaSeat, teaSeat(seat));
        // The table dialog is used without a check, so this relies on the 0.3 s that tapTable runs
        // after its tap to bring the dialog up.
        tapNode(*this, top<GameTeaHouseTabel>()->seatItem(number));
        advance(0.3);
        return top<GameTeaHouseSet>();
    }
    // Runs longer than the other taps because one press can set off a chain: leaving a seat asks
    // for seat, table and page again, and the tests count those requests right after this returns.
    void press(std::string_view caption) {
        tap(caption);
        advance(0.6);
    }

    GameTeaHouseLayer* screen = nullptr;
};

// Of five guests two get a figure. Table 9 belongs to page 3, since (3 - 1) * 4 + 1 = 9, and the
// guests without a role or without a real seat are skipped. The marker goes with id 10001, the
// player.
TEST_F(TeaHouse, DrawsTheGuestsOfThePageAtTheirSeatsWithTheOwnMarker) {
    server.reply(msg::kTeaPage, teaPage({{1322, 20101, "柳如烟", 1, 1},
                                         {1325, 10001, "萧萧", 3, 3},
                                         {0, 20102, "无形", 2, 1},
                                         {1323, 20103, "越界", 9, 1},
                                         {1323, 20104, "无座", 2, 6}}));
    open();
    EXPECT_EQ(server.lastRequest(msg::kTeaPage), Body().i32(1));
    EXPECT_TRUE(showsText("听雨1号茶馆"));
    EXPECT_TRUE(showsText("1/3"));
    // The list has one entry per guest on this page, not one per table. It still holds the two
    // guests that get no figure: the page is sorted out when the answer is read, role and seat
    // when the figures are drawn.
    EXPECT_EQ(screen->tables().size(), 4u) << "a table off the page is left out";
    // Role 0 is nobody; table 2 has no sixth seat.
    EXPECT_EQ(childrenTagged(screen->map(), GameTeaHouseLayer::kFigureTag), 2);
    EXPECT_EQ(childrenTagged(screen->map(), GameTeaHouseLayer::kMarkerTag), 1);
    engine::Node* marker = screen->map()->getChildByTag(GameTeaHouseLayer::kMarkerTag);
    // The marker is moving when it is read, so its height is checked within 6 of 227.5 + 60, that
    // is from 281.5 to 293.5.
    EXPECT_NEAR(marker->positionY() - 227.5f, 60, 6) << "jumping, 60 above table 3's third seat";
    for (const auto& child : screen->map()->children()) {
        // The figures share the map with other nodes, the marker among them, so they are picked
        // out by tag.
        if (child->tag() != GameTeaHouseLayer::kFigureTag) continue;
        EXPECT_TRUE(child->numberOfRunningActions() > 0) << "the guests sip tea";
        if (child->positionX() == 801.5f) {
            EXPECT_EQ(child->positionY(), 424.5f);
            EXPECT_EQ(child->zOrder(), 2);
        }
    }
    EXPECT_EQ(screen->tables()[0].tableNo, 1);
    // Role 1323 is missing because both of its guests were left out: art is loaded for the roles
    // that are drawn, not for those that were sent.
    EXPECT_EQ(screen->loadedRoles(), (std::vector<int>{1322, 1325}));
    EXPECT_EQ(screen->tableMenu()->children().size(), 7u);
}

TEST_F(TeaHouse, PagesByGlobalTableAndAsksAgainAfterASitDownOnly) {
    server.reply(msg::kTeaPage, teaPage({}));
    open();
    EXPECT_EQ(childrenTagged(screen->map(), GameTeaHouseLayer::kFigureTag), 0) << "only the tables";
    // Page 2 starts at global table 5, so the guest at table 4, the last of page 1, must be
    // dropped although the server sent him with this page.
    server.reply(msg::kTeaPage, teaPage({{1321, 20201, "白玉京", 5, 2}, {1321, 20202, "谢晓峰", 4, 1}}));
    tapNode(*this, screen->pager()->getNextButton());
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kTeaPage), Body().i32(2));
    ASSERT_EQ(screen->tables().size(), 1u);
    EXPECT_EQ(screen->tables()[0].tableNo, 1) << "global table 5 is the first of page 2";
    EXPECT_TRUE(showsText("听雨2号茶馆"));

    // Shown again without a change: drawn from what was kept.
    std::size_t pages = sent(msg::kTeaPage);
    // The count was taken just before, so an equal count afterwards proves that the figure below
    // comes from the kept page and not from a new answer.
    coverAndUncover();
    EXPECT_EQ(sent(msg::kTeaPage), pages);
    EXPECT_EQ(childrenTagged(screen->map(), GameTeaHouseLayer::kFigureTag), 1);

    // Table 1 of page 2 is global table 5; sitting down there makes the page be asked again.
    GameTeaHouseSet* seat = openSeat({.guest = "", .canToast = false});
    EXPECT_EQ(server.lastRequest(msg::kTeaTable), Body().i32(5));
    ASSERT_NE(seat, nullptr);
    // The answer comes while a fight covers everything, the seat dialog too.
    server.replyAfter(msg::kTeaSitDown, 0.5, sandbox::frame(msg::kTeaSitDown));
    tap("坐下");
    // Long enough for the request to go out, too short for the answer, which is due after 0.5 s
    // and has to find the covering layer already up.
    advance(0.1);
    EXPECT_EQ(server.lastRequest(msg::kTeaSitDown), Body().i32(5).i32(1));
    GameLayer* fight = GameLayer::create();
    GameLayerManager::addLayer(fight, true);
    advance(1.0);
    // With the seat no longer running, the answer cannot depend on the dialog being on screen. The
    // house notes it in reloadPending and asks for the page once it is uncovered.
    EXPECT_FALSE(seat->isRunning());
    EXPECT_TRUE(screen->reloadPending());
    GameLayerManager::removeLayer(fight, true);
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kTeaPage), Body().i32(2));
    // Exactly one more: the sit-down and the uncovering together must not ask twice.
    EXPECT_EQ(sent(msg::kTeaPage), pages + 1);
}

TEST_F(TeaHouse, TheTableShowsItsEffectsAndSeatsAndOpensASeat) {
    server.reply(msg::kTeaPage, teaPage({}, 0));
    open();
    EXPECT_TRUE(showsText("1/1")) << "a page count below 1 counts as 1";
    // Seat 2's role has no portrait, seat 3 is free and seat 9 does not exist, so this one answer
    // covers a seat's odd cases. The missing seat must give no item, as checked below.
    server.reply(msg::kTeaTable,
                 teaTable(2, {{1, "柳如烟", 1322}, {2, "花满楼", 1321}, {3, "", 0}, {9, "越界", 1}}));
    tapTable(6);
    GameTeaHouseTabel* table = top<GameTeaHouseTabel>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(server.lastRequest(msg::kTeaTable), Body().i32(4)) << "target 6 is table 4";
    EXPECT_EQ(table->effectLabel(0)->string(), "效果一:修为+20");
    EXPECT_EQ(table->effectLabel(0)->color(), engine::colors::kWhite);
    // Yellow marks the second effect because the answer named 2 as the one in force.
    EXPECT_EQ(table->effectLabel(1)->color(), (engine::Color3B{255, 255, 0}));
    EXPECT_FALSE(showsText("不显示"));
    EXPECT_TRUE(showsText("柳如烟"));
    EXPECT_TRUE(showsText("花满楼")) << "a role without a portrait keeps the plain cell and the name";
    EXPECT_STREQ(GameTeaHouseTabelSetPanelMenu::portraitOf(1321), "1_52.png");
    EXPECT_STREQ(GameTeaHouseTabelSetPanelMenu::portraitOf(1327), "head/moxuanhan.png");
    EXPECT_TRUE(showsText("坐下"));
    EXPECT_EQ(showsText("空"), true);
    EXPECT_EQ(table->seatItem(9), nullptr);
    // seatPoints counts from 0, so seat 3 is at index 2; its item sits 5 above that point.
    EXPECT_NEAR(table->seatItem(3)->positionY(), GameTeaHouseTabel::seatPoints[2].y + 5, 0.01f);

    server.reply(msg::kTeaSeat, teaSeat({}));
    tapNode(*this, table->seatItem(3));
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kTeaSeat), Body().i32(4).i32(3));
    EXPECT_NE(top<GameTeaHouseSet>(), nullptr);
}

// One table's seats are slow: past the wait the player closes it and opens another table, slow
// too. The first table's late seats name no table and are not drawn as the second's, whose seat
// taps would then ask for guests of the wrong table.
TEST_F(TeaHouse, AClosedTablesLateSeatsAreNotTheNextTables) {
    open();
    // The times decide this test. The first answer is due 25 s after the first tap. The second
    // table opens at about 22 s and its own answer is not due before about 32 s. The check falls
    // at about 28 s, when the first answer has come and the second has not, so any guest on screen
    // would be the wrong one.
    server.replyAfter(msg::kTeaTable, 25, sandbox::frame(msg::kTeaTable, teaTable(1, {{1, "柳如烟", 1322}})));
    tapTable(6);
    advance(21);
    GameLayerManager::removeLayer(top<GameTeaHouseTabel>(), false);
    advance(0.3);
    server.replyAfter(msg::kTeaTable, 10, sandbox::frame(msg::kTeaTable, teaTable(1, {{2, "花满楼", 1321}})));
    tapTable(0);
    advance(6);
    ASSERT_NE(top<GameTeaHouseTabel>(), nullptr);
    EXPECT_FALSE(showsText("柳如烟")) << "the first table's guest seated at the second";
}

// One seat's guest is slow: past the wait the player closes the seat and opens the next seat of
// the table. The first seat's late guest is not drawn as the second's.
TEST_F(TeaHouse, AClosedSeatsLateGuestIsNotTheNextSeats) {
    open();
    server.reply(msg::kTeaTable, teaTable(1, {{1, "柳如烟", 1322}, {2, "花满楼", 1321}}));
    tapTable(0);
    // Due at 25 s, while the second seat opens at about 21 s and is checked some 6 s later, after
    // this answer has come in.
    server.replyAfter(msg::kTeaSeat, 25, sandbox::frame(msg::kTeaSeat, teaSeat({.guest = "柳如烟"})));
    tapNode(*this, top<GameTeaHouseTabel>()->seatItem(1));
    advance(21);
    GameLayerManager::removeLayer(top<GameTeaHouseSet>(), false);
    advance(0.3);
    // Toasting is off here but on in the late answer, so the disabled right button shows that the
    // flags, and not just the name, are still the second seat's.
    server.reply(msg::kTeaSeat, teaSeat({.guest = "花满楼", .canToast = false}));
    tapNode(*this, top<GameTeaHouseTabel>()->seatItem(2));
    advance(6);
    GameTeaHouseSet* seat = top<GameTeaHouseSet>();
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(server.lastRequest(msg::kTeaSeat), Body().i32(1).i32(2));
    EXPECT_EQ(seat->guestBox()->string(), "花满楼") << "the first seat's guest at the second";
    EXPECT_FALSE(seat->rightButton()->isEnabled());
}

TEST_F(TeaHouse, ASeatOfAnotherOffersSittingAndToastingAndCountsItsTime) {
    open();
    // 2.5 s are left, so the 3 s advanced further down are enough to run the countdown out.
    GameTeaHouseSet* seat = openSeat({.remainMs = 2500, .canToast = false});
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->guestBox()->string(), "柳如烟");
    EXPECT_EQ(seat->levelBox()->string(), "35   名动一方");
    EXPECT_EQ(seat->cultivationBox()->string(), "150/20分钟");
    ASSERT_NE(seat->countdown(), nullptr);
    EXPECT_EQ(seat->leftButton()->getButtonLabelText(), "坐下");
    EXPECT_TRUE(seat->leftButton()->isEnabled());
    EXPECT_FALSE(seat->rightButton()->isEnabled()) << "敬酒 only when the server allows it";
    EXPECT_FALSE(seat->hint()->isVisible());

    // The time running out asks the seat again; an empty guest and no time show "无" and start
    // no countdown, so nothing is asked in a loop.
    std::size_t asked = sent(msg::kTeaSeat);
    // Set for every request, not just the next one: if the seat did ask in a loop, the requests
    // would be answered and the count would give it away.
    server.replyAlways(msg::kTeaSeat, teaSeat({.guest = "", .remainMs = 0}));
    advance(3.0);
    EXPECT_EQ(sent(msg::kTeaSeat), asked + 1);
    EXPECT_EQ(seat->guestBox()->string(), "无");
    EXPECT_EQ(seat->timeBox()->string(), "无");
    EXPECT_EQ(seat->countdown(), nullptr);
    advance(2.0);
    EXPECT_EQ(sent(msg::kTeaSeat), asked + 1);

    server.replyAlways(msg::kTeaSeat, teaSeat({.canToast = true}));
    // Entering again makes the seat ask once more, which brings in the answer that allows
    // toasting.
    seat->exit();
    seat->enter();
    advance(0.3);
    ASSERT_TRUE(seat->rightButton()->isEnabled());
    server.reply(msg::kTeaToast, Body().i32(300));
    press("敬酒");
    EXPECT_EQ(server.lastRequest(msg::kTeaToast), Body().i32(1).i32(1));
    EXPECT_TRUE(showsText("敬酒成功,恢复300血量"));
    // Three requests since the count was taken: one when the time ran out, one on entering again
    // and one after the toast.
    EXPECT_EQ(sent(msg::kTeaSeat), asked + 3);
}

TEST_F(TeaHouse, SittingDownWaitsForHpAndEnergy) {
    open();
    GameTeaHouseSet* seat = openSeat({.guest = ""});
    ASSERT_NE(seat, nullptr);
    // The gate check gets the tap as a function, together with the message that the tap would
    // send, so it can repeat the attempt as the player's state changes.
    expectFightGate(
        [&] {
            tapNode(*this, seat->leftButton());
            advance(0.2);
        },
        msg::kTeaSitDown);
    ASSERT_NE(top<GameTeaHouseSet>(), nullptr) << "the seat stays for another try";
    // Energy is given back before the next tap, so this time the request goes out, for table 1 and
    // seat 1.
    player().m_energy = 10;
    tapNode(*this, seat->leftButton());
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kTeaSitDown), Body().i32(1).i32(1));
}

TEST_F(TeaHouse, LeavingTheOwnSeatRefreshesSeatTableAndPage) {
    server.replyAlways(msg::kTeaPage, teaPage({{1325, 10001, "萧萧", 1, 1}}));
    open();
    // The own flag swaps both buttons: the left one asks for an anecdote and the right one leaves.
    // The price shows up in the hint.
    GameTeaHouseSet* seat = openSeat({.guest = "萧萧", .own = true, .price = 30});
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->leftButton()->getButtonLabelText(), "打听");
    EXPECT_EQ(seat->rightButton()->getButtonLabelText(), "离开");
    EXPECT_TRUE(showsText("打听需要30元宝"));
    // Counted once everything is open, so each + 1 below is owed to leaving alone.
    std::size_t seats = sent(msg::kTeaSeat), tables = sent(msg::kTeaTable), pages = sent(msg::kTeaPage);

    // The changed answers must be in place before the press, because the refreshes go out while
    // press is still running its frames.
    server.replyAlways(msg::kTeaPage, teaPage({}));
    server.reply(msg::kTeaTable, teaTable(1, {{1, "", 0}}));
    server.reply(msg::kTeaSeat, teaSeat({.guest = ""}));
    press("离开");
    EXPECT_EQ(server.lastRequest(msg::kTeaLeave), Body().i32(1).i32(1));
    EXPECT_TRUE(showsText("离开茶座"));
    EXPECT_EQ(sent(msg::kTeaSeat), seats + 1);
    EXPECT_EQ(sent(msg::kTeaTable), tables + 1);
    EXPECT_EQ(sent(msg::kTeaPage), pages + 1);
    EXPECT_EQ(server.lastRequest(msg::kTeaPage), Body().i32(1));
    advance(1.0);
    // All three levels took their answers.
    EXPECT_EQ(seat->leftButton()->getButtonLabelText(), "坐下");
    EXPECT_FALSE(showsText("萧萧"));
    EXPECT_EQ(childrenTagged(screen->map(), GameTeaHouseLayer::kMarkerTag), 0);
    // The page has already been asked again, so no reload may be left over for the next time the
    // house is shown.
    EXPECT_FALSE(screen->reloadPending());
}

TEST_F(TeaHouse, AnAnecdoteCostsGoldAndCanBeLeftOnlyUntilItIsTold) {
    open();
    GameTeaHouseSet* seat = openSeat({.guest = "萧萧", .own = true, .price = 500});
    ASSERT_NE(seat, nullptr);
    press("打听");
    EXPECT_EQ(top<GameTeaHouseEvent>(), nullptr) << "100 yuanbao do not buy a 500 one";
    EXPECT_EQ(sent(msg::kTeaEvent), 0u);
    // The refusal puts something over the seat. Layers are taken off one by one until the seat is
    // on top, since the next steps work on the seat itself.
    while (GameLayerManager::getTopLayer() != seat) {
        GameLayerManager::removeToplayer(false);
        advance(0.2);
    }

    // A refused anecdote leaves a window the player can still close.
    server.replyAlways(msg::kTeaSeat, teaSeat({.guest = "萧萧", .own = true, .price = 20}));
    // Entering again fetches the new price of 20, which the player's 100 yuanbao can pay.
    seat->exit();
    seat->enter();
    advance(0.3);
    // The trailing 1 makes this a refusal, and its body is just the message shown to the player.
    server.reply(msg::kTeaEvent, sandbox::Frame{msg::kTeaEvent, Body().str("今日已无轶事"), 1});
    press("打听");
    GameTeaHouseEvent* event = top<GameTeaHouseEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(server.lastRequest(msg::kTeaEvent), Body().i32(1).i32(1));
    EXPECT_EQ(question(), "今日已无轶事");
    // Takes away the message first, as it lies over the window whose close button is tapped next.
    GameLayerManager::removeToplayer(false);
    advance(0.2);
    ASSERT_TRUE(event->closeButton()->isVisibleOnScreen());
    tapNode(*this, event->closeButton());
    advance(0.3);
    EXPECT_EQ(top<GameTeaHouseEvent>(), nullptr);

    server.reply(msg::kTeaEvent, anecdote());
    press("打听");
    event = top<GameTeaHouseEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(showsText("雨夜客至"));
    EXPECT_FALSE(event->closeButton()->isVisibleOnScreen()) << "once told, only a choice closes it";
    // Pressed with nothing chosen: the player is told to choose, the window stays and no request
    // is sent.
    press("选择");
    EXPECT_TRUE(showsText("请选择一项"));
    EXPECT_EQ(sent(msg::kTeaChoose), 0u);
    tapNode(*this, event->choice(1));
    tapNode(*this, event->choice(2));
    EXPECT_FALSE(event->choice(1)->isOn()) << "one choice at a time";
    std::size_t seats = sent(msg::kTeaSeat);
    // The amounts come in the order of TeaEventReward: horns, snow lotus, yuanbao, reputation,
    // cultivation, copper. The two zeros are left out of the message below.
    server.reply(msg::kTeaChoose, Body().i32(0).i32(1).i32(0).i32(50).i32(200).i32(1000));
    press("选择");
    EXPECT_EQ(server.lastRequest(msg::kTeaChoose), Body().i32(72));
    EXPECT_EQ(top<GameTeaHouseEvent>(), nullptr);
    EXPECT_TRUE(showsText("获得奖励:天山雪莲1,声望50,修为200,铜钱1000"));
    EXPECT_EQ(sent(msg::kTeaSeat), seats + 1);
    EXPECT_EQ(server.lastRequest(msg::kTeaSeat), Body().i32(1).i32(1));
}

// An anecdote is slow: past the wait the player closes it and asks again at the same seat. The
// first anecdote's late story is not told in the second window, nor twice.
TEST_F(TeaHouse, AClosedAnecdotesLateStoryIsNotTheNextOnes) {
    open();
    GameTeaHouseSet* seat = openSeat({.guest = "萧萧", .own = true, .price = 20});
    ASSERT_NE(seat, nullptr);
    // The first story is due at 25 s. The second window opens at about 22 s, is checked at about
    // 27 s and gets its own story at about 32 s, so at the check the late story has arrived and
    // the right one has not.
    server.replyAfter(msg::kTeaEvent, 25, sandbox::frame(msg::kTeaEvent, anecdote()));
    press("打听");
    advance(21);
    GameTeaHouseEvent* first = top<GameTeaHouseEvent>();
    ASSERT_NE(first, nullptr);
    tapNode(*this, first->closeButton());
    advance(0.3);
    ASSERT_EQ(top<GameTeaHouseEvent>(), nullptr);
    server.replyAfter(msg::kTeaEvent, 10,
                      sandbox::frame(msg::kTeaEvent, Body()
                                                         .i32(8)
                                                         .str("客栈夜话")
                                                         .str("掌柜说起旧事。")
                                                         .i32(0)
                                                         .i32(0)
                                                         .i32(81)
                                                         .str("细听")
                                                         .i32(82)
                                                         .str("离去")));
    press("打听");
    advance(5);
    GameTeaHouseEvent* second = top<GameTeaHouseEvent>();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->drawn()) << "the closed window's story told in the new one";
    // The window has no story yet, so the player must still be able to close it.
    EXPECT_TRUE(second->closeButton()->isVisibleOnScreen());
    advance(10);
    EXPECT_TRUE(showsText("客栈夜话"));
    EXPECT_FALSE(showsText("雨夜客至"));
}

TEST(TeaHouseRewards, NameOnlyWhatWasGiven) {
    struct Case {
        TeaEventReward reward;
        const char* text;
    };
    // Amounts below 1 are skipped, negative ones too: -3 horns, 5 yuanbao and -1 copper read as 5
    // yuanbao. The last case gives each field its own number, which would show up two fields that
    // had changed places.
    for (const Case& c : {Case{{.horns = 1}, "获得奖励:喇叭1"}, Case{{}, "没有任何奖励"},
                          Case{{.horns = -3, .gold = 5, .copper = -1}, "获得奖励:元宝5"},
                          Case{{1, 2, 3, 4, 5, 6}, "获得奖励:喇叭1,天山雪莲2,元宝3,声望4,修为5,铜钱6"}})
        EXPECT_EQ(c.reward.text(), c.text);
}

TEST(TeaHouseSeats, AnswerForEveryTableAndSeatAndNothingElse) {
    using namespace teahouse;
    EXPECT_EQ(getTeaTableSetDirection(1, 6), 2);
    EXPECT_EQ(getTeaTableSetZOrder(2, 5), 7);
    EXPECT_EQ(getTeaTableSetDirection(4, 5), 0);
    // Table 4 ends before seat 5, yet its order is 0 while the unknown tables and seats in the
    // loop below get 5. Both have no position.
    EXPECT_EQ(getTeaTableSetZOrder(4, 5), 0);
    EXPECT_EQ(teaSeatPositions(4, 5), std::nullopt);
    for (auto [table, seat] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 7}}) {
        EXPECT_EQ(getTeaTableSetDirection(table, seat), 0);
        EXPECT_EQ(getTeaTableSetZOrder(table, seat), 5);
        EXPECT_EQ(teaSeatPositions(table, seat), std::nullopt);
    }
    // Four tables to a page: (3 - 1) * 4 + 2 = 10, and back again 10 - 8 = 2. Table 13 would be
    // the fifth of page 3, so the answer is 0, meaning not on this page.
    EXPECT_EQ(globalTable(3, 2), 10);
    EXPECT_EQ(tableOfPage(3, 10), 2);
    EXPECT_EQ(tableOfPage(3, 13), 0);
    // Extreme numbers from a server must also end in 0. Here (page - 1) * 4 does not fit in 32
    // bits. The smallest int is written as a difference because 2147483648 is no int literal.
    EXPECT_EQ(tableOfPage(2147483647, -2147483647 - 1), 0);
}

// A scene link asks for feature 11; the sample server grants it and the tea house becomes the body.
void openTeaHouse(GameTest& t) {
    GameLayerManager::goToScene(5);
    t.advance(1.0);
}

const TourRow teaHouseRow{{"tea house", openTeaHouse, closeToTown, enterMainScreen}};
// The third table, where the player sits.
void openTeaTable(GameTest& t) {
    openTeaHouse(t);
    for (GameTeaHouseLayer* house : t.findAll<GameTeaHouseLayer>()) {
        // The menu may be missing if the page has not been drawn; then there is nothing to tap.
        // Child 4 is the target of table 3.
        if (house->tableMenu()) tapNode(t, house->tableMenu()->children().at(4).get());
    }
    t.advance(0.5);
}

const TourRow teaTableRow{{"tea house table", openTeaTable, closeToTown, enterMainScreen}};
// The player's own seat at that table.
void openOwnSeat(GameTest& t) {
    openTeaTable(t);
    for (GameTeaHouseTabel* table : t.findAll<GameTeaHouseTabel>()) {
        // The seat has no item until the table's answer is in, so the step is skipped instead of
        // tapping null.
        if (table->seatItem(3)) tapNode(t, table->seatItem(3));
    }
    t.advance(0.5);
}

const TourRow teaSeatRow{{"tea house own seat", openOwnSeat, closeToTown, enterMainScreen}};
// Goes on from the own seat, which itself goes through house and table, so a change to an earlier
// step reaches the later rows as well.
const TourRow teaEventRow{{"tea house anecdote",
                           [](GameTest& t) {
                               openOwnSeat(t);
                               // A cut-short seat reply leaves nothing to tap.
                               if (t.labelShowing("打听")) t.tap("打听");
                               t.advance(0.6);
                           },
                           closeToTown, enterMainScreen}};

}  // namespace
}  // namespace game::test
