// The activity centre over a real session: the list it asks for, the column or table it draws,
// the page each entry opens, a reload that keeps the selection, and closing.
#include <gtest/gtest.h>

#include "activity/centre/ActivityMessages.h"
#include "activity/centre/GameHotActivityLayer.h"
#include "activity/goods/ActivityAnotherCell.h"
#include "activity/goods/ActivityAnotherNewCell.h"
#include "activity/pages/ActivityCell.h"
#include "activity/pages/AnnouncementLayer.h"
#include "common/GameLayerManager.h"
#include "game/activity/ActivityReplies.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// Opens the activity centre against scripted server replies, then checks the nodes on screen and
// the requests the server received. A sample list becomes reply bytes in eventList(), open()
// queues them before it shows the layer, and the layer it finds is kept in `centre`, which the
// other helpers read. From there a test taps entry names, pushes another list, or covers and
// uncovers the screen, and looks again. The order matters: a reply is queued before the step that
// asks for it, and helpers that reach into the table need an open centre that has one.
struct Event {
    int id;
    const char* name;
    int kind;
};

// The count comes from the list itself and leads the body, followed by id, name and kind for each
// event. An empty list is therefore a lone zero.
Body eventList(const std::vector<Event>& events) {
    Body body;
    body.i32(static_cast<int32_t>(events.size()));
    for (const Event& e : events) body.i32(e.id).str(e.name).i32(e.kind);
    return body;
}

// Five entries are still drawn as a column. Kinds 0 to 3 each open a page of a different class,
// while kind 7 opens none.
const std::vector<Event> kFive{{101, "活动公告", 0},
                               {102, "新手礼包", 1},
                               {103, "限时商城", 2},
                               {104, "积分兑换", 3},
                               {105, "敬请期待", 7}};
// Six entries are enough for the table. Four of them share kind 1, so tests tell their pages apart
// by id and not by page class. The fifth name is too wide for its row and has to slide.
const std::vector<Event> kSix{{201, "活动公告", 0},
                              {202, "新手礼包", 1},
                              {203, "七日登录", 1},
                              {204, "充值达人", 1},
                              {205, "端午佳节粽子飘香大放送", 1},
                              {206, "限时商城", 2}};

class ActivityCentre : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    // The list is queued first because the layer asks for it on opening. The result is null when
    // something other than a centre ends up on top, so callers assert on it before using `centre`.
    GameHotActivityLayer* open(const std::vector<Event>& list) {
        server.reply(msg::kOpenHotActivities, eventList(list));
        GameLayerManager::addLayer(GameHotActivityLayer::create(), false);
        advance(0.5);
        centre = dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer());
        return centre;
    }
    // The page shown, as the kind of page it is.
    template <class Page>
    Page* pageAs() const {
        // Null means no centre, an empty page area or a page of another class, so a non-null
        // result proves the kind of page as well as its presence.
        return centre ? dynamic_cast<Page*>(centre->page()) : nullptr;
    }
    // Zero stands for no page, or for a node that is not a centre page. The sample ids start at
    // 101, so zero cannot be mistaken for one of them.
    int shownPageId() const {
        auto* page = centre ? dynamic_cast<CentrePage*>(centre->page()) : nullptr;
        return page ? page->activityId() : 0;
    }
    // Highlights of the column that are showing, by entry.
    std::vector<int> columnHighlights(int count) const {
        std::vector<int> shown;
        for (auto* sprite : findAll<engine::Sprite>()) {
            // The tag's distance from the first highlight tag is the entry's index: a tag two
            // above it is entry 2. Sprites tagged outside the first `count` places are skipped.
            int entry = sprite->tag() - GameHotActivityLayer::kFirstHighlightTag;
            if (entry >= 0 && entry < count && sprite->isVisibleOnScreen()) shown.push_back(entry);
        }
        return shown;
    }
    // A full screen covers the centre and goes again; the centre asks for `list` on its return.
    void comeBackWith(const std::vector<Event>& list) {
        GameLayer* cover = GameLayer::create();
        GameLayerManager::addLayer(cover, true);
        advance(0.2);
        // Queued while the centre is still covered, because removing the cover is what makes it
        // ask again.
        server.reply(msg::kOpenHotActivities, eventList(list));
        GameLayerManager::removeLayer(cover, true);
        advance(0.5);
    }
    // Null when the row has no cell at the moment or the cell has no child with that tag. The
    // centre must be showing a table, as a column has none to ask.
    engine::Node* cellPart(unsigned row, int tag) const {
        engine::TableViewCell* cell = centre->tableView()->cellAtIndex(row);
        return cell ? cell->getChildByTag(tag) : nullptr;
    }

    // Borrowed, not owned. Once the layer has been removed the pointer serves for comparison only,
    // until open() sets it again.
    GameHotActivityLayer* centre = nullptr;
};

TEST_F(ActivityCentre, FiveEventsAreAColumnAndTheFirstIsShown) {
    ASSERT_NE(open(kFive), nullptr);
    // The list request carries no fields, so its body equals an empty one.
    EXPECT_EQ(server.lastRequest(msg::kOpenHotActivities), Body());
    EXPECT_FALSE(centre->isFull());
    EXPECT_EQ(GameHotActivityLayer::shareInstance(), centre);
    EXPECT_EQ(centre->tableView(), nullptr);
    for (const Event& e : kFive) EXPECT_TRUE(showsText(e.name)) << e.name;
    EXPECT_EQ(columnHighlights(5), std::vector<int>{0});
    ASSERT_NE(pageAs<AnnouncementLayer>(), nullptr);
    EXPECT_EQ(shownPageId(), 101);
    // One child means that opening built a single page and did not stack a second over it.
    EXPECT_EQ(centre->pageArea()->childrenCount(), 1);
}

TEST_F(ActivityCentre, EachEntryOpensThePageOfItsKind) {
    ASSERT_NE(open(kFive), nullptr);
    tap("新手礼包");
    advance(0.3);
    EXPECT_NE(pageAs<ActivityCell>(), nullptr);
    EXPECT_EQ(shownPageId(), 102);
    EXPECT_EQ(columnHighlights(5), std::vector<int>{1});
    // This list's goods events have no sample content: an empty goods page answers.
    const Body emptyGoods = Body().str("").str("").str("").str("").str("").i32(0);
    // Set before the tap, since opening a goods page sends its content request. The next goods
    // page asks for itself, so the answer is queued a second time further down.
    server.reply(681002, emptyGoods);
    tap("限时商城");
    advance(0.3);
    EXPECT_NE(pageAs<ActivityAnotherCell>(), nullptr);
    EXPECT_EQ(shownPageId(), 103);
    advance(0.3);  // the goods page's content request holds the screen until its reply
    server.reply(681002, emptyGoods);
    tap("积分兑换");
    advance(0.3);
    EXPECT_NE(pageAs<ActivityAnotherNewCell>(), nullptr);
    advance(0.3);
    // Kind 7 has no page, yet the entry is still selected: the highlight moves to index 4 and the
    // previous page is taken out of the area.
    tap("敬请期待");
    advance(0.3);
    EXPECT_EQ(centre->page(), nullptr) << "a kind the client does not know leaves the area empty";
    EXPECT_EQ(columnHighlights(5), std::vector<int>{4});
    EXPECT_EQ(centre->pageArea()->childrenCount(), 0);
}

// The announcement's details are slow: past the wait the player picks the newcomers' gift. The
// announcement's late details name no event, and are not drawn as the gift's.
TEST_F(ActivityCentre, AnEventsLateDetailsAreNotDrawnOnTheNextEventsPage) {
    // Due 25 seconds after the request. Opening takes 0.5, the wait 21 and the last step 6, which
    // makes 27.5, so the late details arrive while the gift's page is showing.
    server.replyAfter(msg::kActivityInfo, 25,
                      sandbox::frame(msg::kActivityInfo, contentBody({.title = "停服公告"})));
    ASSERT_NE(open(kFive), nullptr);
    advance(21);
    // Set only now, when the announcement's own request is already out, so that this answer goes
    // to the gift's request.
    server.reply(msg::kActivityInfo, contentBody({.title = "新手好礼", .action = 2, .caption = "领取"}));
    tap("新手礼包");
    advance(6);
    ASSERT_NE(pageAs<ActivityCell>(), nullptr);
    EXPECT_FALSE(showsText("停服公告")) << "the announcement drawn on the gift's page";
    EXPECT_TRUE(showsText("新手好礼"));
}

TEST_F(ActivityCentre, SixEventsScrollInATableWhoseRowsChooseThePage) {
    ASSERT_NE(open(kSix), nullptr);
    ASSERT_NE(centre->tableView(), nullptr);
    EXPECT_EQ(centre->tableView()->numberOfCells(), 6u);
    // In the table the highlight is a part of each cell, unlike the column's separately tagged
    // sprites, so it is looked up by row.
    EXPECT_TRUE(cellPart(0, GameHotActivityLayer::kCellHighlightTag)->isVisible());
    EXPECT_FALSE(cellPart(1, GameHotActivityLayer::kCellHighlightTag)->isVisible());
    engine::Node* first = centre->page();
    ASSERT_NE(pageAs<AnnouncementLayer>(), nullptr);
    advance(0.5);
    // The same node after another half second shows that the page was not torn down and rebuilt.
    EXPECT_EQ(centre->page(), first) << "the first page is built once";

    tap("七日登录");
    EXPECT_EQ(centre->selectedIndex(), 2);
    // Row 1 has the same page class, so the id is what proves that row 2 was opened.
    EXPECT_EQ(shownPageId(), 203);
    EXPECT_FALSE(cellPart(0, GameHotActivityLayer::kCellHighlightTag)->isVisible());
    EXPECT_TRUE(cellPart(2, GameHotActivityLayer::kCellHighlightTag)->isVisible());
}

TEST_F(ActivityCentre, ALongNameSlidesWhileSelectedAndStopsWhereItIs) {
    ASSERT_NE(open(kSix), nullptr);
    auto* name = dynamic_cast<engine::Label*>(cellPart(4, GameHotActivityLayer::kCellNameTag));
    ASSERT_NE(name, nullptr);
    // How far the name reaches past the row. A name 240 wide in a row of 170 overhangs by 70.
    float overhang = name->contentSize().width - GameHotActivityLayer::kTableSize.width;
    ASSERT_GT(overhang, GameHotActivityLayer::kSlideSlack) << "the sample name must be long";
    tap("端午佳节粽子飘香大放送");
    // The anchor moves to the left edge, so from here the x position is where the name begins. At
    // x = -70 a name 240 wide ends at 170, exactly the row's right edge.
    EXPECT_EQ(name->anchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(name->position(), engine::Vec2(5, 30));
    advance(2.0);
    EXPECT_NEAR(name->positionX(), -overhang, 1.0f) << "its end shows";
    // By now the name has left its far end, so the next tap catches it in motion and not at rest.
    advance(1.0);
    float stoppedAt = name->positionX();
    EXPECT_GT(stoppedAt, -overhang + 1);
    tap("新手礼包");
    advance(0.3);
    advance(1.0);
    // Compared exactly: the slide must neither run on nor jump back to its starting place when the
    // selection leaves the row.
    EXPECT_EQ(name->positionX(), stoppedAt) << "another row stops the slide where it stands";
    auto* shortName = dynamic_cast<engine::Label*>(cellPart(1, GameHotActivityLayer::kCellNameTag));
    // Half of the row's 170 is 85, the centred place.
    EXPECT_EQ(shortName->position(), engine::Vec2(85, 30)) << "a name that fits stays centred";
}

// The bound itself does not slide: 175.0 overhangs the 170 row by 5.0 and stays centred, while
// 175.1 overhangs by 5.1 and ends at x = -5.1.
TEST_F(ActivityCentre, ANameSlidesOnlyWhenItOverhangsByMoreThanFivePoints) {
    struct Case {
        float width;
        bool slides;
    };
    for (Case c : {Case{175.0f, false}, Case{175.1f, true}}) {
        ASSERT_NE(open(kSix), nullptr);
        auto* name = dynamic_cast<engine::Label*>(cellPart(2, GameHotActivityLayer::kCellNameTag));
        // The width is set by hand, so the case does not depend on how wide the font draws the
        // name.
        name->setContentSize({c.width, name->contentSize().height});
        tap("七日登录");
        advance(2.0);
        if (c.slides) {
            EXPECT_NEAR(name->positionX(), -(c.width - 170), 0.2f) << c.width;
        } else {
            EXPECT_EQ(name->position(), engine::Vec2(85, 30)) << c.width;
        }
        // The next round opens a fresh centre, so this one must be gone first, along with its
        // altered label.
        GameLayerManager::removeLayer(centre, false);
        advance(0.2);
    }
}

TEST_F(ActivityCentre, AnotherListKeepsTheSelectionAndTheShownEvent) {
    ASSERT_NE(open(kSix), nullptr);
    tap("充值达人");
    engine::Node* page = centre->page();
    // Pushed without a request from the client, so the reload starts from the message alone.
    server.push(msg::kOpenHotActivities, eventList(kSix));
    advance(0.5);
    EXPECT_EQ(centre->selectedIndex(), 3);
    EXPECT_EQ(findAll<engine::TableView>().size(), 1u) << "the old table went";
    EXPECT_TRUE(cellPart(3, GameHotActivityLayer::kCellHighlightTag)->isVisible());
    EXPECT_EQ(centre->page(), page) << "the same event stays on its page";

    // The server's list changed under the selection: the page follows the highlighted entry.
    std::vector<Event> changed = kSix;
    // Index 3 stays selected but now holds event 304 in place of 204. Keeping the page because the
    // index is unchanged would leave the wrong event showing.
    changed[3] = {304, "登录有礼", 1};
    server.push(msg::kOpenHotActivities, eventList(changed));
    advance(0.5);
    EXPECT_EQ(shownPageId(), 304);
    EXPECT_TRUE(showsText("登录有礼"));

    // A list too short for the selection falls back on the first entry.
    server.push(msg::kOpenHotActivities, eventList({kFive[0], kFive[1]}));
    advance(0.5);
    // Index 3 does not exist in a list of two. Two entries also fit the column again, so the table
    // has to go.
    EXPECT_EQ(centre->selectedIndex(), 0);
    EXPECT_EQ(centre->tableView(), nullptr);
    EXPECT_EQ(shownPageId(), 101);
    EXPECT_EQ(columnHighlights(2), std::vector<int>{0});
    // One menu after three reloads: the earlier ones were removed and not left under the new one
    // to take touches.
    EXPECT_EQ(findAll<GameTouchMenu>().size(), 1u);
}

TEST_F(ActivityCentre, ComingBackAsksAgainAndShowsThePageOfTheSelection) {
    ASSERT_NE(open(kSix), nullptr);
    tap("七日登录");
    comeBackWith(kSix);
    // One request from opening and one from coming back.
    EXPECT_EQ(server.count(msg::kOpenHotActivities), 2);
    EXPECT_EQ(centre->selectedIndex(), 2);
    EXPECT_EQ(shownPageId(), 203) << "the page is built again for the highlighted row";
}

TEST_F(ActivityCentre, ComingBackKeepsTheTableWhereItWasScrolled) {
    std::vector<Event> seven = kSix;
    seven.push_back({207, "积分兑换", 3});
    ASSERT_NE(open(seven), nullptr);
    engine::TableView* table = centre->tableView();
    engine::Vec2 top = table->contentOffset();
    // The far end from the top: the last row shows.
    table->setContentOffset(top == table->minContainerOffset() ? table->maxContainerOffset()
                                                               : table->minContainerOffset());
    engine::Vec2 scrolled = table->contentOffset();
    ASSERT_NE(scrolled, top) << "the sample list must scroll";
    comeBackWith(seven);
    ASSERT_NE(centre->tableView(), nullptr);
    // The table is fetched from the centre again, because the reload may have replaced the one
    // `table` points to.
    EXPECT_EQ(centre->tableView()->contentOffset(), scrolled);
    EXPECT_TRUE(labelShowing("积分兑换")) << "the last row is built again";

    // A shorter list is shown from as near that place as it reaches: its own last row.
    server.push(msg::kOpenHotActivities, eventList(kSix));
    advance(0.5);
    table = centre->tableView();
    ASSERT_NE(table, nullptr);
    // Rules out a reload that simply starts at the top, which the clamped comparison alone would
    // not make plain.
    EXPECT_NE(table->contentOffset(), top);
    EXPECT_EQ(table->contentOffset(), table->clampOffset(scrolled));
}

TEST_F(ActivityCentre, NoEventsDrawNoPage) {
    // An empty list still opens the window; only its page and table are absent.
    ASSERT_NE(open({}), nullptr);
    EXPECT_EQ(centre->page(), nullptr);
    EXPECT_EQ(centre->tableView(), nullptr);
}

TEST_F(ActivityCentre, CloseButtonRemovesTheCentreAndItsHandler) {
    ASSERT_NE(open(kFive), nullptr);
    ASSERT_NE(session().findMsgObj(msg::kOpenHotActivities), nullptr);
    auto buttons = findAll<UIButtonObject>();
    ASSERT_FALSE(buttons.empty());
    // The close button is taken to be the last one found, so a button added after it in the scene
    // would break this test.
    UIButtonObject* close = buttons.back();
    engine::Size size = close->contentSize();
    tap(close->convertToWorldSpace({size.width / 2, size.height / 2}));
    advance(0.2);
    // The pointer is only compared here, not followed, since the layer has been removed.
    EXPECT_NE(GameLayerManager::getTopLayer(), static_cast<GameLayer*>(centre));
    EXPECT_EQ(session().findMsgObj(msg::kOpenHotActivities), nullptr);
    advance(0.2);
    GameHotActivityLayer* spare = GameHotActivityLayer::shareInstance();
    ASSERT_NE(spare, nullptr) << "with none open, a window that is never shown";
    EXPECT_FALSE(spare->isRunning());
}

TEST_F(ActivityCentre, AHostileCountReadsOnlyWhatIsThere) {
    allowOverruns();
    // The count promises 2147483647 events but the body holds one. open() cannot send this,
    // because eventList() takes its count from the list. Reading has to stop at the end of the
    // body and keep the one event that is there.
    server.reply(msg::kOpenHotActivities, Body().i32(0x7FFFFFFF).i32(1).str("活动公告").i32(0));
    GameLayerManager::addLayer(GameHotActivityLayer::create(), false);
    advance(0.5);
    centre = dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->activities().size(), 1u);
    EXPECT_TRUE(showsText("活动公告"));
}

}  // namespace
}  // namespace game::test
