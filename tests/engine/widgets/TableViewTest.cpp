/*
 * Checks which rows a table builds, which cells it reuses and which taps it passes on. Rows is
 * both data source and delegate: it logs each index it is asked for and each one touched, and
 * creates a cell only when the table has none to spare. Tests compare those logs with what should
 * be in view. Rows are 50 high and the table is 300 high with its top at world y 400, unless a
 * test changes the cells, so row n has its top at 400 - 50n before scrolling.
 */
#include <functional>

#include "WidgetTest.h"
#include "engine/widgets/TableView.h"

namespace engine::test {
namespace {

// A list of rows that records what the table asks of it.
class Rows : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    ENGINE_CREATE_FUNC(Rows)
    Size cellSizeForTable(TableView*) override { return cellSize; }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        asked.push_back(idx);
        // Gives null when no used cell is waiting, and only then is one made. That is why
        // `created` counts separate cells, while `asked` counts requests.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        cell->setContentSize(cellSize);
        // Runs while the table is still building, before it has received the cell.
        if (onCell) onCell(idx);
        return cell;
    }
    void tableCellTouched(TableView* table, TableViewCell* cell) override {
        // The index is logged before the callback, which may reload the table or remove it and
        // leave the cell unusable.
        touched.push_back(cell->idx());
        if (onTouch) onTouch(table, cell);
    }

    Size cellSize{200, 50};
    unsigned count = 20;
    std::vector<unsigned> asked;
    std::vector<unsigned> touched;
    int created = 0;
    std::function<void(unsigned)> onCell;
    std::function<void(TableView*, TableViewCell*)> onTouch;
};

class TableFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rows = Rows::create();
        scene->addChild(rows);
    }
    // A vertical 200 × 300 table at (100, 100), filled from the top.
    TableView* makeTable() {
        TableView* table = TableView::create(rows, Size{200, 300});
        table->setDelegate(rows);
        table->setPosition(100, 100);
        scene->addChild(table);
        return table;
    }
    // The world y of a built row's top edge, or -1.
    float rowTop(TableView* table, unsigned idx) {
        TableViewCell* cell = table->cellAtIndex(idx);
        // The cell's own height, taken through its parents to the world, is its top edge, since y
        // runs upwards. Built rows in these tests lie at positive heights, so -1 stands out.
        return cell ? cell->convertToWorldSpace(Vec2(0, cell->contentSize().height)).y : -1;
    }
    // Both ends are included: range(0, 5) gives six numbers.
    static std::vector<unsigned> range(unsigned from, unsigned to) {
        std::vector<unsigned> r;
        for (unsigned i = from; i <= to; ++i) r.push_back(i);
        return r;
    }
    Rows* rows = nullptr;
};

using Table = TableFixture;

TEST_F(Table, BuildsOnlyTheRowsInViewAndReusesTheOnesScrolledAway) {
    TableView* table = makeTable();
    // Six rows fill the view exactly; the seventh only touches its bottom edge.
    EXPECT_EQ(rows->asked, range(0, 5));
    EXPECT_FLOAT_EQ(rowTop(table, 0), 400);
    EXPECT_FLOAT_EQ(rowTop(table, 5), 150);
    EXPECT_EQ(table->cellAtIndex(6), nullptr);

    // Raising the content by 100 moves two rows out at the top and brings two in at the bottom.
    table->setContentOffset(table->contentOffset() + Vec2(0, 100));
    EXPECT_EQ(rows->asked, range(0, 7));
    EXPECT_EQ(table->cellAtIndex(1), nullptr);
    EXPECT_EQ(rows->created, 6);  // rows 6 and 7 took the cells of rows 0 and 1
    EXPECT_FLOAT_EQ(rowTop(table, 2), 400);

    // A finger drag builds the same way, one row at a time as each comes in.
    drag({200, 200}, {200, 260}, 6);
    advance(2);
    unsigned last = rows->asked.back();
    EXPECT_GE(last, 8u);
    // The log is one unbroken run, so no row was skipped and none was asked for twice, even across
    // the glide.
    EXPECT_EQ(rows->asked, range(0, last));
    // Six rows fit exactly; between two rows a seventh shows in part.
    EXPECT_LE(table->container()->childrenCount(), 7);
}

TEST_F(Table, ReloadKeepsTheRowsWhereTheyAreAndClampsWhenTheListShrinks) {
    rows->count = 8;
    TableView* table = makeTable();
    bool wantsMore = false;
    rows->onCell = [&](unsigned idx) { wantsMore |= idx == rows->count - 1; };
    // Eight rows are 400 high, so the lowest offset is -100 and adding 100 shows the last six.
    table->setContentOffset(table->minContainerOffset() + Vec2(0, 100));  // rows 2..7
    EXPECT_TRUE(wantsMore);  // building the last row is the cue for the next page
    EXPECT_FLOAT_EQ(rowTop(table, 2), 400);

    rows->count = 16;
    rows->asked.clear();
    // Growing from 8 to 16 rows changes the height of the content, so keeping the old offset would
    // show other rows. Row 2 staying at the top shows that the distance from the top is what is
    // kept.
    table->reloadData();
    EXPECT_FLOAT_EQ(rowTop(table, 2), 400);
    EXPECT_EQ(rows->asked, range(2, 7));

    // Three rows are 150 high, less than the view, so the old place no longer exists and row 0
    // goes to the top edge.
    rows->count = 3;
    table->reloadData();
    EXPECT_FLOAT_EQ(rowTop(table, 0), 400);  // short lists rest at the top
    EXPECT_EQ(table->cellAtIndex(3), nullptr);

    rows->count = 0;
    rows->asked.clear();
    table->reloadData();
    EXPECT_TRUE(rows->asked.empty());
    EXPECT_EQ(table->container()->childrenCount(), 0);
    // With no rows there is nothing under the finger, and neither a tap nor a drag may report a
    // touch.
    tap({200, 350});
    drag({200, 200}, {200, 300});
    advance(1);
    EXPECT_TRUE(rows->touched.empty());
}

TEST_F(Table, TapOnARowReachesTheDelegateEvenWhenItReloadsOrRemovesTheTable) {
    TableView* table = makeTable();
    // Reloads from inside the table's own touch handling, while the touched cell is still in use.
    rows->onTouch = [](TableView* t, TableViewCell*) { t->reloadData(); };
    // Row 1 covers 300 to 350 and row 0 covers 350 to 400.
    tap({200, 325});  // row 1
    tap({200, 390});  // row 0
    EXPECT_EQ(rows->touched, (std::vector<unsigned>{1, 0}));
    EXPECT_NE(table->cellAtIndex(1), nullptr);
    EXPECT_EQ(table->container()->childrenCount(), 6);

    // Watches the table without keeping it alive, so the test can see it go once its own callback
    // has removed it.
    WeakRef<TableView> weak(table);
    rows->onTouch = [](TableView* t, TableViewCell*) {
        t->reloadData();
        t->removeFromParent();
    };
    frame();
    tap({200, 325});
    EXPECT_FALSE(weak);
    EXPECT_EQ(rows->touched.size(), 3u);
}

TEST_F(Table, TellsATapFromADrag) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // the finger's places after going down at the first
        bool tap;
    };
    // The wobble strays by (3, 4), 5 points, and still counts as a tap. The drag that returns ends
    // on row 1 yet doesn't: having once become a drag, a touch stays one.
    const Case cases[] = {
        {"still", {{200, 325}}, true},
        {"a small wobble", {{200, 325}, {203, 329}, {200, 326}}, true},
        {"a drag", {{200, 325}, {200, 355}}, false},
        {"a drag that comes back", {{200, 325}, {200, 355}, {200, 325}}, false},
        {"released on another row", {{200, 325}, {200, 395}}, false},
    };
    TableView* table = makeTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases may have scrolled the table; y 325 is row 1 only at the top.
        table->setContentOffset(table->minContainerOffset());
        rows->touched.clear();
        Touch touch(1, c.path.front());
        auto& touches = Director::instance().touchDispatcher();
        touches.touchBegan(&touch);
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            touch.moveTo(c.path[i]);
            touches.touchMoved(&touch);
        }
        // Resting before the finger lifts keeps a drag from gliding on into the next case.
        advance(0.2);
        touches.touchEnded(&touch);
        advance(1);
        EXPECT_EQ(rows->touched, c.tap ? std::vector<unsigned>{1} : std::vector<unsigned>{});
    }
}

TEST_F(Table, HorizontalTableLaysRowsLeftToRight) {
    rows->cellSize = {100, 50};
    TableView* table = TableView::create(rows, Size{300, 50});
    table->setDirection(ScrollDirection::Horizontal);
    table->setPosition(100, 100);
    table->setDelegate(rows);
    scene->addChild(table);
    ASSERT_NE(table->cellAtIndex(1), nullptr);
    EXPECT_EQ(table->cellAtIndex(1)->convertToWorldSpace(Vec2(0, 0)), Vec2(200, 100));
    // Row 3 starts at 300, exactly the right edge, and touching the edge isn't being in view.
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
    // Shows 150 to 450 of the content: the second half of row 1, rows 2 and 3, and the first half
    // of row 4.
    table->setContentOffset({-150, 0});
    EXPECT_NE(table->cellAtIndex(4), nullptr);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
    tap({210, 120});  // x 210 - 100 + 150 = 260: row 2
    EXPECT_EQ(rows->touched, std::vector<unsigned>{2});
}

TEST_F(Table, UpdatingOneRowAsksForItAgain) {
    TableView* table = makeTable();
    rows->asked.clear();
    TableViewCell* before = table->cellAtIndex(3);
    table->updateCellAtIndex(3);
    table->updateCellAtIndex(12);   // out of view: nothing to build
    table->updateCellAtIndex(400);  // no such row
    EXPECT_EQ(rows->asked, std::vector<unsigned>{3});
    // The old cell goes back for reuse before the row is asked for, so dequeueCell hands out the
    // same one and none is created.
    EXPECT_EQ(table->cellAtIndex(3), before);  // the same cell, reused
    EXPECT_EQ(rows->created, 6);
}

}  // namespace
}  // namespace engine::test
