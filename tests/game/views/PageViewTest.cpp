/*
 * Checks a GamePageView from outside, through real touches and direct calls. The fixture builds
 * the view, gives its pages one shared log and registers a listener for page changes, so a test
 * can compare the order of show, hide and tap calls with what the listener heard, where the
 * container stands and which dot is lit. A slide takes game time: the page number changes on
 * release, but the resting position and the hiding of the old page can be checked only after
 * advance(). makeView() has to run first in a test, since it sets the view the helpers read.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/GamePageView.h"
#include "game/views/ViewsTest.h"

namespace views::test {
namespace {

using engine::Vec2;

// A page that writes down what it is told.
class LogPage : public GamePageLayer {
public:
    // The page borrows the log and does not own it. The hooks below use the pointer unchecked, so
    // a page made without a log must not be shown, hidden or tapped.
    bool init(std::vector<std::string>* log) {
        m_log = log;
        return true;
    }
    using GamePageLayer::init;
    ENGINE_CREATE_FUNC(LogPage)
    void onShow() override { m_log->push_back(fmt::format("show {}", getPageIndex())); }
    void onHide() override { m_log->push_back(fmt::format("hide {}", getPageIndex())); }
    void GameTouchEnded(engine::Touch*) override { m_log->push_back(fmt::format("tap {}", getPageIndex())); }

private:
    std::vector<std::string>* m_log = nullptr;
};

// Heard page changes, kept alive by the test.
class Listener : public engine::Ref {
public:
    bool init() { return true; }
    void onPageChange(GamePageView*, int page) { pages.push_back(page); }
    std::vector<int> pages;
};

constexpr float kW = 300, kH = 200;
// The view's corner on the screen.
constexpr Vec2 kCorner{100, 100};
// Works out to {250, 200}: 100 + 300 / 2 and 100 + 200 / 2.
constexpr Vec2 kMiddle{kCorner.x + kW / 2, kCorner.y + kH / 2};

class PageViewTest : public ViewsTest {
protected:
    // With `update` false the view has no dots yet and page 0 has not been told to show; the test
    // then calls update() itself.
    GamePageView* makeView(int pages, GamePageViewDirection direction = kGamePageViewHorizontal,
                           bool update = true) {
        view = GamePageView::create(static_cast<int>(kW), static_cast<int>(kH),
                                    engine::Sprite::createWithSpriteFrameName("b_c_d_0.png"),
                                    engine::Sprite::createWithSpriteFrameName("b_c_d_1.png"), 10, direction);
        // A zero anchor puts the view's lower left corner at kCorner, which the touch points are
        // reckoned from.
        view->setAnchorPoint({0, 0});
        view->setPosition(kCorner);
        for (int i = 0; i < pages; ++i) view->addPage(LogPage::create(&log));
        listener = engine::create<Listener>();
        // The listener is held by the fixture's RefPtr, and dropping that pointer is how
        // ADeadTargetIsNotCalled ends its life.
        view->setPageChangeTarget(listener.get(), &Listener::onPageChange);
        scene->addChild(view);
        if (update) view->update();
        // update() logs "show 0" for the first page. Emptying the log here leaves a test with only
        // what it causes itself.
        log.clear();
        return view;
    }
    // Which dots show the current page's picture.
    std::vector<int> selectedDots() const {
        // Dots are matched by their frame pointer against the cached one. The result is a list, so
        // that two lit dots, or none, fail a comparison with {0}. Before the first update() there
        // is no indicator and the list is empty.
        std::vector<int> found;
        engine::SpriteFrame* current = engine::SpriteFrameCache::instance().spriteFrameByName("b_c_d_0.png");
        engine::Node* indicator = view->getChildByTag(GamePageView::kIndicatorTag);
        if (!indicator) return found;
        for (int i = 0; i < view->getPageCount(); ++i) {
            auto* dot =
                dynamic_cast<engine::Sprite*>(indicator->getChildByTag(GamePageView::kPageTagBase + i));
            if (dot && dot->displayFrame() == current) found.push_back(i);
        }
        return found;
    }
    // Paging moves the container against the page order: with pages 300 wide, page 2 is in view
    // when this is {-600, 0}.
    Vec2 containerAt() const { return view->container()->position(); }
    using Log = std::vector<std::string>;

    // Null until makeView() has run.
    GamePageView* view = nullptr;
    engine::RefPtr<Listener> listener;
    Log log;
};

TEST_F(PageViewTest, AQuickFlickSlidesToTheNextPageAndHidesTheOldOneWhenItArrives) {
    makeView(3);
    EXPECT_EQ(selectedDots(), std::vector<int>{0});
    // 60 points is only a fifth of the width, less than the 100 that spring back in the slow test
    // below, so it is the speed that turns the page.
    drag(kMiddle, kMiddle + Vec2(-60, 0));
    EXPECT_EQ(log, (Log{"show 1"})) << "the neighbour shows as soon as the drag uncovers it";
    // Page number, dot and listener change on release, while the container is still on its way.
    EXPECT_EQ(listener->pages, std::vector<int>{1});
    EXPECT_EQ(view->getCurrentPage(), 1);
    EXPECT_EQ(selectedDots(), std::vector<int>{1});
    EXPECT_TRUE(view->isScrolling());

    // Long enough for the slide to end; only then is page 0 hidden.
    advance(1.1);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(containerAt(), Vec2(-kW, 0));
    EXPECT_EQ(log, (Log{"show 1", "hide 0"}));

    // Back to the first page with a flick to the right.
    drag(kMiddle, kMiddle + Vec2(60, 0));
    advance(1.1);
    EXPECT_EQ(view->getCurrentPage(), 0);
    EXPECT_EQ(containerAt(), Vec2(0, 0));
    EXPECT_EQ(listener->pages, (std::vector<int>{1, 0}));
    EXPECT_EQ(selectedDots(), std::vector<int>{0});
}

TEST_F(PageViewTest, ASlowShortDragSpringsBackAndStillTellsTheTarget) {
    makeView(3);
    // A third of the width in a second: neither fast nor far enough.
    slowDrag(kMiddle, kMiddle + Vec2(-kW / 3, 0), 1.0);
    EXPECT_EQ(view->getCurrentPage(), 0);
    // The page did not change, yet the target hears the page the drag ended on.
    EXPECT_EQ(listener->pages, std::vector<int>{0});
    EXPECT_EQ(log, (Log{"show 1"}));
    advance(1.1);
    EXPECT_EQ(containerAt(), Vec2(0, 0));
    EXPECT_EQ(log, (Log{"show 1", "hide 1"})) << "the uncovered neighbour goes once the spring-back ends";
    EXPECT_EQ(selectedDots(), std::vector<int>{0});
}

TEST_F(PageViewTest, ASlowLongDragChangesThePage) {
    makeView(3);
    // From x 360 to x 140, both inside the view: 220 of 300 points at 110 points a second, so here
    // the distance turns the page.
    slowDrag(kMiddle + Vec2(110, 0), kMiddle + Vec2(-110, 0), 2.0);
    advance(1.1);
    EXPECT_EQ(view->getCurrentPage(), 1);
    EXPECT_EQ(containerAt(), Vec2(-kW, 0));
}

TEST_F(PageViewTest, TheContainerFollowsTheFingerAlongTheAxisOnly) {
    makeView(3);
    // The touch is driven by hand because the container is checked between the moves.
    engine::Touch touch(1, kMiddle);
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(&touch);
    touch.moveTo(kMiddle + Vec2(-5, 4));
    touches.touchMoved(&touch);
    EXPECT_EQ(containerAt(), Vec2(0, 0)) << "under ten points nothing moves";
    touch.moveTo(kMiddle + Vec2(-40, 30));
    touches.touchMoved(&touch);
    // The container moves by the full 40 points from where the finger went down, not by what
    // exceeds ten, and the 30 points across are dropped.
    EXPECT_EQ(containerAt(), Vec2(-40, 0));
    // The second that passes makes this a slow drag of 40 points, so the cancel leaves page 0 in
    // place.
    advance(1.0);
    touches.touchCancelled(&touch);
    EXPECT_EQ(listener->pages, std::vector<int>{0}) << "a cancelled drag ends like a release";
}

TEST_F(PageViewTest, TheEndsHoldAndAStraightVerticalDragSpringsBack) {
    makeView(3);
    drag(kMiddle, kMiddle + Vec2(60, 0));  // right on the first page: nothing before it
    EXPECT_EQ(view->getCurrentPage(), 0);
    advance(1.1);
    // showPage() logs its own hide and show, hence the clear that follows.
    view->showPage(2);
    log.clear();
    drag(kMiddle, kMiddle + Vec2(-60, 0));  // left on the last page
    advance(1.1);
    EXPECT_EQ(view->getCurrentPage(), 2);
    EXPECT_EQ(containerAt(), Vec2(-2 * kW, 0));
    // Past the last page there is no neighbour to uncover, so nothing is shown or hidden.
    EXPECT_TRUE(log.empty());

    view->showPage(1);
    log.clear();
    // 80 points is too far for a tap, but none of it lies along the paging axis.
    drag(kMiddle, kMiddle + Vec2(0, 80));
    advance(1.1);
    EXPECT_EQ(view->getCurrentPage(), 1);
    EXPECT_EQ(containerAt(), Vec2(-kW, 0));
    // One entry for each of the three drags, holding the page it ended on. The showPage() calls in
    // between add none.
    EXPECT_EQ(listener->pages, (std::vector<int>{0, 2, 1}));
}

TEST_F(PageViewTest, TheFingerSwingingBackHidesTheNeighbourItUncovered) {
    makeView(3);
    // The middle page has a neighbour on either side, so both directions can uncover one.
    view->showPage(1);
    log.clear();
    engine::Touch touch(1, kMiddle);
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(&touch);
    // Right, straight up (level along the axis), left, and right again.
    for (Vec2 d : {Vec2(30, 0), Vec2(0, 20), Vec2(-30, 0), Vec2(30, 0)}) {
        // Each offset counts from kMiddle, not from the previous point, so {0, 20} brings the
        // finger back level with its start.
        touch.moveTo(kMiddle + d);
        touches.touchMoved(&touch);
    }
    // Step by step: right shows 0, level hides it, left shows 2, and right again hides 2 before
    // showing 0.
    EXPECT_EQ(log, (Log{"show 0", "hide 0", "show 2", "hide 2", "show 0"}));
    // While the finger is down, the current layer is the neighbour it has uncovered, though the
    // drag began on page 1.
    EXPECT_EQ(view->getCurGamePageLayer(), view->getGamePageLayer(0));
}

TEST_F(PageViewTest, ATapGoesToTheCurrentPageOnlyInsideTheView) {
    makeView(3);
    view->showPage(2);
    log.clear();
    tap(kMiddle);
    // Six points each way is about 8.5 in a straight line, still under the ten that begin a drag.
    drag(kMiddle, kMiddle + Vec2(6, -6));
    EXPECT_EQ(log, (Log{"tap 2", "tap 2"})) << "a finger that moved under ten points taps";
    EXPECT_TRUE(listener->pages.empty());

    // {95, 95} lies five points outside the corner on both axes. The touch has to begin inside the
    // view to count.
    tap(kCorner - Vec2(5, 5));
    drag(kCorner - Vec2(5, 5), kCorner - Vec2(80, 5));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(view->getCurrentPage(), 2);
}

TEST_F(PageViewTest, TouchesAreIgnoredWhileAPageSlides) {
    makeView(3);
    drag(kMiddle, kMiddle + Vec2(-60, 0));
    // This flick and the tap after it arrive mid-slide. If they were taken, the listener would
    // hear a second change and the log would gain a line.
    drag(kMiddle, kMiddle + Vec2(-60, 0));
    tap(kMiddle);
    EXPECT_EQ(listener->pages, std::vector<int>{1});
    EXPECT_EQ(log, (Log{"show 1"}));
    advance(1.1);
    tap(kMiddle);
    EXPECT_EQ(log, (Log{"show 1", "hide 0", "tap 1"}));
}

TEST_F(PageViewTest, VerticalPagesStackUpwardsWithTheirDotsBesideTheView) {
    makeView(3, kGamePageViewVertical);
    // Page i sits i heights up, so page 2 is at y 400, and the container has to go down to bring a
    // higher page into view.
    EXPECT_EQ(view->getGamePageLayer(1)->position(), Vec2(0, kH));
    EXPECT_EQ(view->getGamePageLayer(2)->position(), Vec2(0, 2 * kH));
    drag(kMiddle, kMiddle + Vec2(0, -60));  // down: the page above comes in
    EXPECT_EQ(log, (Log{"show 1"}));
    advance(1.1);
    EXPECT_EQ(view->getCurrentPage(), 1);
    EXPECT_EQ(containerAt(), Vec2(0, -kH));
    EXPECT_EQ(selectedDots(), std::vector<int>{1});
    drag(kMiddle, kMiddle + Vec2(-80, 0));  // across: no paging
    advance(1.1);
    EXPECT_EQ(view->getCurrentPage(), 1);

    // The dots stand right of the view, the first page's lowest, as the pages are.
    engine::Node* indicator = view->getChildByTag(GamePageView::kIndicatorTag);
    ASSERT_NE(indicator, nullptr);
    // Compares the dots' middles in world space: a dot is 16 points wide, so {8, 8} is its centre.
    auto dotY = [&](int i) {
        engine::Node* dot = indicator->getChildByTag(GamePageView::kPageTagBase + i);
        return dot->convertToWorldSpace({8, 8}).y;
    };
    EXPECT_LT(dotY(0), dotY(1));
    EXPECT_LT(dotY(1), dotY(2));
    EXPECT_GT(indicator->getChildByTag(GamePageView::kPageTagBase)->convertToWorldSpace({0, 0}).x,
              kCorner.x + kW);
}

TEST_F(PageViewTest, HorizontalDotsSitUnderTheViewOneAPage) {
    makeView(4);
    engine::Node* indicator = view->getChildByTag(GamePageView::kIndicatorTag);
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->childrenCount(), 4);
    // Four dots of 16 points set 26 apart: three steps make 78, plus the last dot's 16 gives 94.
    EXPECT_EQ(indicator->contentSize(), (engine::Size{3 * 26 + 16, 16}));
    float previous = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 at = indicator->getChildByTag(GamePageView::kPageTagBase + i)->convertToWorldSpace({8, 8});
        EXPECT_GT(at.x, previous);
        EXPECT_LT(at.y, kCorner.y + 16);
        previous = at.x;
    }
    // The bounding box is in the view's coordinates, so the corner's 100 is added before comparing
    // with the screen's 250.
    EXPECT_FLOAT_EQ(indicator->boundingBox().midX() + kCorner.x, kMiddle.x) << "centred under the view";
}

TEST_F(PageViewTest, ShowPageJumpsAtOnceAndUpdateShowsTheFirstPage) {
    makeView(3, kGamePageViewHorizontal, false);
    view->showPage(0);
    EXPECT_TRUE(log.empty()) << "a fresh view is already on page 0";
    // The dots are made by update(), not by addPage().
    EXPECT_EQ(view->getChildByTag(GamePageView::kIndicatorTag), nullptr);
    view->update();
    EXPECT_EQ(log, (Log{"show 0"}));
    EXPECT_EQ(selectedDots(), std::vector<int>{0});
    view->update();
    EXPECT_EQ(log.size(), 1u) << "nothing to redraw";

    // 3 is one past the last index, -1 is before the first and 0 is the current page; none of them
    // changes anything.
    view->showPage(3);
    view->showPage(-1);
    view->showPage(0);
    EXPECT_EQ(log.size(), 1u);
    view->showPage(2);
    // A jump hides the old page before it shows the new one. A drag does it the other way round,
    // because both pages are in sight while it slides.
    EXPECT_EQ(log, (Log{"show 0", "hide 0", "show 2"}));
    EXPECT_EQ(containerAt(), Vec2(-2 * kW, 0));
    EXPECT_EQ(selectedDots(), std::vector<int>{2});
    EXPECT_TRUE(listener->pages.empty()) << "only the finger's changes are reported";
}

TEST_F(PageViewTest, ShowPageDuringASlideEndsItWithOnlyTheNewPageShown) {
    makeView(3);
    drag(kMiddle, kMiddle + Vec2(-60, 0));
    // Pages 0 and 1 are both shown at this moment, so the jump has two pages to hide.
    view->showPage(2);
    // Gives the broken-off slide time to finish: if it still ran, it would carry the container to
    // -300.
    advance(1.1);
    EXPECT_EQ(containerAt(), Vec2(-2 * kW, 0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view->getGamePageLayer(i)->isShown(), i == 2) << i;
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(PageViewTest, ClearRemovesEveryPageAndTheViewStartsAgain) {
    makeView(3);
    drag(kMiddle, kMiddle + Vec2(-60, 0));
    advance(1.1);
    log.clear();
    view->clear();
    // Only page 1 was showing, so it alone hears a hide.
    EXPECT_EQ(log, (Log{"hide 1"}));
    EXPECT_EQ(view->getPageCount(), 0);
    EXPECT_EQ(view->getCurGamePageLayer(), nullptr);
    EXPECT_EQ(view->getGamePageLayer(0), nullptr);
    EXPECT_EQ(view->getChildByTag(GamePageView::kIndicatorTag), nullptr);
    // A container left at -300 would put the next set's second page in view instead of its first.
    EXPECT_EQ(containerAt(), Vec2(0, 0));
    tap(kMiddle);  // no page: nothing to tell

    view->addPage(LogPage::create(&log));
    view->addPage(LogPage::create(&log));
    // Tags and page indexes count from the start again after a clear.
    EXPECT_NE(view->container()->getChildByTag(GamePageView::kPageTagBase), nullptr);
    EXPECT_EQ(view->getGamePageLayer(1)->getPageIndex(), 1);
    view->update();
    // "hide 1" is left over from clear(). Adding pages logs nothing; update() shows the first.
    EXPECT_EQ(log, (Log{"hide 1", "show 0"}));
    EXPECT_EQ(view->getCurGamePageLayer(), view->getGamePageLayer(0));
}

TEST_F(PageViewTest, ADeadTargetIsNotCalled) {
    makeView(2);
    listener = nullptr;
    // A reference still waiting in the autorelease pool would keep the listener alive, so the pool
    // is emptied before the drag.
    engine::AutoreleasePool::current().drain();
    drag(kMiddle, kMiddle + Vec2(-60, 0));
    advance(1.1);
    EXPECT_EQ(view->getCurrentPage(), 1);
}

}  // namespace
}  // namespace views::test
