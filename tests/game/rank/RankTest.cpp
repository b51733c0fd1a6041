// The rankings over a real session: the three tabs, paging, own standing, row colours, and a
// ranked general's detail with its equipment.
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "sandbox/Frame.h"
#include "social/rank/GameRankLayer.h"
#include "social/rank/MyrmidonInfoLayer.h"
#include "support/GameTest.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// Tests queue the server's replies per message id before the step that sends the request, and then
// advance the clock so that request, reply and drawing can happen.
class Rank : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    // Row i holds the general's id 100 + i, then the owner's id 200 + i. The numbers are kept
    // apart so that a mix-up shows: the detail request sends the owner first, so row 1 must ask
    // with 201 and then 101.
    static Body general(int i) {
        return Body()
            .i64(100 + i)
            .str("将" + std::to_string(i))
            .i64(200 + i)
            .str("主" + std::to_string(i))
            .i32(i + 1)
            .i32(9000 - i)
            .i32(50);
    }
    // The count goes first and has to match the rows that follow. After the rows come the number
    // of pages and two texts for the player's own standing, of which the window shows the second
    // one first.
    static Body generals(int first, int count, int pages, std::string_view rank = "3",
                         std::string_view power = "") {
        Body body = Body().i32(count);
        for (int i = 0; i < count; ++i) body.append(general(first + i));
        return body.i32(pages).str(rank).str(power);
    }
    // The reply is queued before the window exists because opening it already asks for the first
    // page. The layer manager holds the window; the returned pointer is only for looking at it.
    GameRankLayer* openRank(Body first) {
        server.reply(msg::kRankGenerals, std::move(first));
        GameRankLayer* window = GameRankLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.6);
        return window;
    }
    // The row is scrolled into view first, as the table may have no cell for a row out of sight.
    // The assertion leaves only this helper, so a test goes on after it fails.
    void tapCell(engine::TableView* table, unsigned index) {
        table->scrollToCell(index);
        advance(0.1);
        engine::TableViewCell* cell = table->cellAtIndex(index);
        ASSERT_NE(cell, nullptr);
        engine::Size size = cell->contentSize();
        tap(cell->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.6);
    }
};

TEST_F(Rank, OpensOnGeneralsAndPagesAsTheListScrolls) {
    // The two replies are used in order: rows 0 to 4 for the first request, rows 5 to 9 for the
    // second.
    server.reply(msg::kRankGenerals, generals(0, 5, 4));
    server.reply(msg::kRankGenerals, generals(5, 5, 4));
    GameRankLayer* window = GameRankLayer::create();
    GameLayerManager::addLayer(window, false);
    advance(0.8);
    EXPECT_EQ(server.requests().front().id == msg::kRankGenerals || server.count(msg::kRankGenerals) > 0,
              true);
    // The table is sized from the page count, 4 pages of 5 rows, although only ten rows have
    // arrived.
    EXPECT_EQ(window->tableView()->numberOfCells(), 20u);
    EXPECT_EQ(server.count(msg::kRankGenerals), 2) << "the fifth row asks page 2";
    // The second number is the page, counted from 1, and the third is the page size.
    EXPECT_EQ(server.lastRequest(msg::kRankGenerals), Body().i32(0).i32(2).i32(5));
    for (int page = 3; page <= 4; ++page) {
        server.reply(msg::kRankGenerals, generals(5 * (page - 1), 5, 4));
        // The last row already loaded triggers the next page: row 5 * 2 - 1 = 9 asks for page 3,
        // and row 14 asks for page 4. The reply has to be queued before the scroll.
        window->tableView()->scrollToCell(static_cast<unsigned>(5 * (page - 1) - 1));
        advance(0.6);
        EXPECT_EQ(server.lastRequest(msg::kRankGenerals), Body().i32(0).i32(page).i32(5));
    }
    // Row 19 is the last of the last page, so reaching it must not ask for a fifth.
    window->tableView()->scrollToCell(19);
    advance(0.6);
    EXPECT_EQ(server.count(msg::kRankGenerals), 4) << "every page is loaded";
}

TEST_F(Rank, TheTopSixAreColouredByPlace) {
    GameRankLayer* window = openRank(generals(0, 7, 2));
    // The first five places have colours of their own; the sixth is white, like the seventh.
    const engine::Color3B colours[7] = {{0xE6, 0x73, 0xD7}, {0xFF, 0, 0}, {0xFF, 0xFF, 0},
                                        {0, 0xFF, 0xFF},    {0, 0xFF, 0}, {0xFF, 0xFF, 0xFF},
                                        {0xFF, 0xFF, 0xFF}};
    for (int i = 0; i < 7; ++i) {
        // Each row is brought into view before its label is looked up by the general's name, which
        // is unique per row.
        window->tableView()->scrollToCell(static_cast<unsigned>(i));
        advance(0.1);
        engine::Label* name = labelShowing("将" + std::to_string(i));
        ASSERT_NE(name, nullptr) << i;
        EXPECT_EQ(name->color(), colours[i]) << i;
    }
}

TEST_F(Rank, OwnStandingShowsNoneForEmptyValues) {
    // The rank is "12" and the power is empty. The power is shown first, as the placeholder, and
    // the rank second.
    GameRankLayer* window = openRank(generals(0, 1, 1, "12", ""));
    EXPECT_EQ(window->firstValue()->string(), "暂无");
    EXPECT_EQ(window->secondValue()->string(), "12");
    EXPECT_TRUE(showsText("我的最强家将战斗力"));

    // The last two fields are the player's own standing, here 8000 and an empty place. The empty
    // text within the row is the legion, drawn as a dash rather than with the placeholder used for
    // own values.
    server.reply(
        msg::kRankReputation,
        Body().i32(1).str("石长老").i32(55).str("南庆").str("").i32(8000).str("").i32(4).i32(1).i32(8000).str(
            ""));
    window->showPanel(1);
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kRankReputation), Body().i32(0).i32(1).i32(5));
    EXPECT_TRUE(showsText("－")) << "no legion";
    EXPECT_EQ(window->firstValue()->string(), "8000");
    EXPECT_EQ(window->secondValue()->string(), "暂无");

    // No rows and no pages, then the own standing as two numbers. A zero counts as empty just as
    // an empty text does, so 0 gives the placeholder while 7 is shown.
    server.reply(msg::kRankLegions, Body().i32(0).i32(0).i32(0).i32(7));
    window->showPanel(2);
    advance(0.6);
    EXPECT_EQ(window->tableView()->numberOfCells(), 0u);
    EXPECT_EQ(window->firstValue()->string(), "暂无");
    EXPECT_EQ(window->secondValue()->string(), "7");
    EXPECT_TRUE(showsText("我的帮派排名"));
}

TEST_F(Rank, AGeneralsRowOpensItsDetailAndOtherTabsOpenNothing) {
    GameRankLayer* window = openRank(generals(0, 2, 1));
    server.reply(msg::kRankReputation, Body()
                                           .i32(1)
                                           .str("石长老")
                                           .i32(55)
                                           .str("南庆")
                                           .str("蜀山")
                                           .i32(8000)
                                           .str("")
                                           .i32(4)
                                           .i32(1)
                                           .i32(8000)
                                           .str("4"));
    window->showPanel(1);
    advance(0.6);
    // A reputation row stands for a player and not a general, so touching it must open no detail
    // dialog.
    tapCell(window->tableView(), 0);
    EXPECT_TRUE(findAll<MyrmidonInfoLayer>().empty());
    // The list of generals is queued again for the return to the first tab.
    server.reply(msg::kRankGenerals, generals(0, 2, 1));
    window->showPanel(0);
    advance(0.6);
    tapCell(window->tableView(), 1);
    EXPECT_EQ(server.lastRequest(msg::kRankGeneralDetail), Body().i64(201).i64(101));
    ASSERT_EQ(findAll<MyrmidonInfoLayer>().size(), 1u);
}

// These tests open the detail dialog directly, without the ranking window beneath it.
class RankedGeneral : public Rank {
protected:
    // Fields are read by position, so one added or left out shifts everything after it, including
    // the next item in the list. The tests vary the type, which decides the slot an item appears
    // in.
    static Body equip(long long uid, std::string_view name, int type) {
        Body body = Body()
                        .i64(uid)
                        .str(name)
                        .i32(12)
                        .str("上古")
                        .str("jian_qingfeng")
                        .i32(type)
                        .i32(30)
                        .i32(320)
                        .i32(0)
                        .i32(4);
        body.i32(0).boolean(false).i32(0).boolean(false).i32(0).str("攻击").i32(5000).str("锻造");
        for (int i = 0; i < 7; ++i) body.i32(0);
        return body.i32(820).i32(0).i32(0);
    }
    // The default id 7 is the general that openDetail asks for. Tests with two dialogs pass
    // another id and name to tell the replies apart. The number of items is taken from the list
    // itself, so the two can't disagree.
    static Body detail(int starValue, std::initializer_list<Body> equips, long long id = 7,
                       std::string_view name = "天剑") {
        Body body = Body()
                        .i64(id)
                        .str(name)
                        .str("tianjian")
                        .i32(60)
                        .i32(52000)
                        .str("剑客")
                        .i32(5)
                        .i32(18)
                        .i32(starValue)
                        .i32(23800)
                        .i32(23800)
                        .str("天剑诀")
                        .str("伤害");
        for (int v : {3, 5, 800, 700, 900, 600, 500, 700, 400, 300, 500, 0, 0, 0, 0}) body.i32(v);
        body.boolean(false).boolean(false).i32(0).boolean(false).i32(0).i32(0).i32(0).i64(0);
        // The third to fifth numbers are the ones shown as 武力, 内力 and 灵力.
        for (int v : {0, 0, 1850, 1420, 990, 0}) body.i32(v);
        body.boolean(false).i32(0).i32(0).i32(0).i32(0).str("").str("");
        body.i32(static_cast<int>(equips.size()));
        for (const Body& e : equips) body.append(e);
        return body;
    }
    MyrmidonInfoLayer* openDetail(Body reply) {
        server.reply(msg::kRankGeneralDetail, std::move(reply));
        MyrmidonInfoLayer* layer = MyrmidonInfoLayer::create(201, 7);
        GameLayerManager::addLayer(layer, false);
        advance(0.6);
        return layer;
    }
    void tapSlot(MyrmidonInfoLayer* layer, int slot) {
        engine::Node* frame = layer->slotFrame(slot);
        engine::Size size = frame->contentSize();
        tap(frame->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.2);
    }
};

TEST_F(RankedGeneral, StartsEmptyAndFillsTheFiguresFromTheReply) {
    // The reply is held back for 5 seconds, so the dialog can be examined while it waits. After
    // 0.3 seconds the request is out and the figures are blank; 5 more seconds carry the clock
    // past the reply.
    server.replyAfter(msg::kRankGeneralDetail, 5, sandbox::frame(msg::kRankGeneralDetail, detail(35, {})));
    MyrmidonInfoLayer* layer = MyrmidonInfoLayer::create(201, 7);
    GameLayerManager::addLayer(layer, false);
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kRankGeneralDetail), Body().i64(201).i64(7));
    EXPECT_EQ(layer->valueLabel("血量")->string(), "") << "nothing made up before the reply";
    advance(5);
    struct Case {
        const char* caption;
        const char* value;
    };
    for (Case c : {Case{"血量", "23800"}, Case{"心法", "5"}, Case{"职业", "剑客"}, Case{"技能", "天剑诀"},
                   Case{"武力", "1850"}, Case{"内力", "1420"}, Case{"灵力", "990"}})
        EXPECT_EQ(layer->valueLabel(c.caption)->string(), c.value) << c.caption;
    EXPECT_TRUE(showsText("LV 60"));
    EXPECT_TRUE(showsText("天剑"));
}

TEST_F(RankedGeneral, StarsAreTheStarValueInTens) {
    struct Case {
        int value, stars;
    };
    // Tens are counted whole and the rest is dropped: 35 gives 3 stars and 9 gives none.
    for (Case c : {Case{35, 3}, Case{9, 0}}) {
        MyrmidonInfoLayer* layer = openDetail(detail(c.value, {}));
        EXPECT_EQ(layer->starCount(), c.stars) << c.value;
        // With no items in the reply, a slot has nothing to return.
        EXPECT_EQ(layer->getEquipDtoFromTag(1), nullptr);
        // The dialog is removed before the next case, so that the two never stand on top of each
        // other.
        GameLayerManager::removeToplayer();
        advance(0.2);
    }
}

TEST_F(RankedGeneral, EachSlotShowsItsTypeAndATouchShowsTheFirstItemsTip) {
    // Two items share type 1, one has type 10, and type 9 belongs to none of the eight slots, so
    // the last item must appear nowhere.
    MyrmidonInfoLayer* layer = openDetail(detail(
        35, {equip(1, "青锋剑", 1), equip(2, "倚天剑", 1), equip(3, "乌金靴", 10), equip(4, "怪物", 9)}));
    EXPECT_EQ(MyrmidonInfoLayer::slotType(4), 1);
    EXPECT_EQ(MyrmidonInfoLayer::slotType(7), 10);
    ASSERT_NE(layer->getEquipDtoFromTag(4), nullptr);
    // Both swords are drawn in slot 4, but the look-up returns the one that came first in the
    // reply.
    EXPECT_EQ(layer->getEquipDtoFromTag(4)->m_name, "青锋剑");
    EXPECT_EQ(layer->slotFrame(4)->children().size(), 2u) << "both swords stacked";
    for (int slot : {1, 2, 3, 5, 6, 8}) EXPECT_EQ(layer->getEquipDtoFromTag(slot), nullptr) << slot;

    tapSlot(layer, 4);
    ASSERT_NE(layer->m_tipLayer, nullptr);
    EXPECT_NE(layer->m_tipLayer->text().find("青锋剑"), std::string::npos);
    // Kept to compare after the second touch, which has to replace the mark as well as the tip.
    engine::Node* firstMark = layer->m_slotMark;
    tapSlot(layer, 7);
    ASSERT_NE(layer->m_tipLayer, nullptr);
    EXPECT_NE(layer->m_tipLayer->text().find("乌金靴"), std::string::npos);
    EXPECT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u) << "the first tip closed";
    EXPECT_NE(layer->m_slotMark, firstMark);
}

// One general's details are slow: the player closes the dialog and opens another general's. The
// first general's late details never fill the second one's dialog.
TEST_F(RankedGeneral, ALateDetailOfAClosedDialogNeverFillsTheNextGeneralsDialog) {
    server.replyAfter(msg::kRankGeneralDetail, 10, sandbox::frame(msg::kRankGeneralDetail, detail(35, {})));
    MyrmidonInfoLayer* first = MyrmidonInfoLayer::create(201, 7);
    GameLayerManager::addLayer(first, false);
    advance(0.5);
    tap(first->closeButton());
    advance(0.3);
    // Queued only after the first dialog has closed, with another id and name, so the text on
    // screen tells whose details were used.
    server.reply(msg::kRankGeneralDetail, detail(35, {}, 8, "地刀"));
    MyrmidonInfoLayer* second = MyrmidonInfoLayer::create(202, 8);
    GameLayerManager::addLayer(second, false);
    // The first reply is due 10 seconds after its request. The clock stands at about 0.8 seconds
    // here, so 12 more let it arrive while the second dialog is open.
    advance(12);
    EXPECT_FALSE(showsText("天剑")) << "the closed dialog's general in the next one";
    EXPECT_TRUE(showsText("地刀"));
    EXPECT_EQ(server.lastRequest(msg::kRankGeneralDetail), Body().i64(202).i64(8));
}

}  // namespace
}  // namespace game::test
