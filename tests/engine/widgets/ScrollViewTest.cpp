/*
 * Drives a scroll view with synthetic touches and simulated time, and checks its offset, its
 * clipping and what it tells its delegate. The fixture starts each test at the top of the content
 * with the listener's scroll count at zero. press leaves the finger down, so a test can let time
 * pass before release: resting first gives no glide, while lifting at once does. The offset is the
 * container's position within the view, so it is negative at the top of tall content and rises
 * towards 0 at the bottom.
 */
#include "WidgetTest.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace engine::test {
namespace {

class Listener : public Node, public ScrollViewDelegate {
public:
    ENGINE_CREATE_FUNC(Listener)
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    // Keeps the offset as it is at the moment of the call, so a test can tell an end reported on
    // arrival from one reported too early.
    void scrollViewEndScroll(ScrollView* view) override { ends.push_back(view->contentOffset()); }
    int scrolls = 0;
    std::vector<Vec2> ends;
};

class ScrollFixture : public EngineTest {
protected:
    // A vertical 200 × 100 view at (100, 100) over a 200 × 400 container, showing its top.
    void SetUp() override {
        EngineTest::SetUp();
        view = ScrollView::create(Size{200, 100});
        view->setDirection(ScrollDirection::Vertical);
        view->setContentSize({200, 400});
        view->setPosition(100, 100);
        listener = Listener::create();
        // Being in the scene keeps the listener alive; the dead delegate test relies on removing
        // it from there.
        scene->addChild(listener);
        view->setDelegate(listener);
        scene->addChild(view);
        // The top of the content shows at 100 - 400 = -300, the lowest offset, because y runs
        // upwards.
        view->setContentOffset(view->minContainerOffset());
        listener->scrolls = 0;
    }
    // Down at `from`, then moves by each step, without frames between them.
    Touch* press(Vec2 from, const std::vector<Vec2>& steps) {
        // The dispatcher is handed a raw pointer, so the touch is kept in the fixture until after
        // release. Another press replaces it, so release the earlier one first.
        m_touch = std::make_unique<Touch>(1, from);
        auto& touches = Director::instance().touchDispatcher();
        touches.touchBegan(m_touch.get());
        for (Vec2 step : steps) {
            m_touch->moveTo(m_touch->location() + step);
            touches.touchMoved(m_touch.get());
        }
        return m_touch.get();
    }
    // Needs an earlier press, since m_touch is null until then.
    void release() { Director::instance().touchDispatcher().touchEnded(m_touch.get()); }

    ScrollView* view = nullptr;
    Listener* listener = nullptr;
    std::unique_ptr<Touch> m_touch;
};

using Scroll = ScrollFixture;

TEST_F(Scroll, BoundsRunFromTheFarEndToTheTopAndShortContentRestsAtTheTop) {
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -300));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(view->contentSize(), (Size{200, 400}));
    view->setContentSize({100, 40});
    // Content 40 high in a view 100 high rests at 100 - 40 = 60, so both ends of the range meet
    // there and every request lands on the same offset.
    EXPECT_EQ(view->clampOffset({-50, -500}), Vec2(0, 60));
    EXPECT_EQ(view->clampOffset({30, 500}), Vec2(0, 60));
}

TEST_F(Scroll, DrawsOnlyInsideItsViewInWorldCoordinates) {
    testPicture("test/row.png", 200, 50);
    Node* holder = Node::create();
    holder->setPosition(10, 20);
    // Holds the view while it has no parent, between leaving the scene and joining the holder.
    RefPtr<ScrollView> keep(view);
    scene->removeChild(view, false);
    holder->addChild(view);
    scene->addChild(holder);
    auto* inside = Sprite::create("test/row.png");
    // The row covers 350 to 400 in the container; with the offset of -300 that is 50 to 100 in the
    // view, right at its top.
    inside->setPosition(100, 375);
    view->container()->addChild(inside);
    // A row scrolled out of the view shows nothing and so is not drawn at all.
    auto* scrolledAway = Sprite::create("test/row.png");
    // It covers 75 to 125, which the offset moves to -225 to -175, well below the view.
    scrolledAway->setPosition(100, 100);
    view->container()->addChild(scrolledAway);
    auto* outside = Sprite::create("test/row.png");
    outside->setPosition(700, 500);
    scene->addChild(outside);
    frame();
    auto quads = drawnQuads();
    ASSERT_EQ(quads.size(), 2u);
    const auto& clips = Director::instance().renderer().clips();
    ASSERT_GE(quads[0].clip, 0);
    // The holder's (10, 20) is added to the view's (100, 100), so the clip has to be in world
    // coordinates. The sprite outside the view has -1, no clip.
    EXPECT_EQ(clips[quads[0].clip], Rect(110, 120, 200, 100));
    EXPECT_EQ(quads[1].clip, -1);
    // The container's top row shows at the top of the view.
    EXPECT_FLOAT_EQ(quads[0].v[2].y, 220);
}

TEST_F(Scroll, FollowsTheFingerAlongItsDirectionOnceItMovedAFewPoints) {
    press({200, 150}, {{3, 4}});  // 5 points: not yet a drag
    EXPECT_EQ(view->contentOffset(), Vec2(0, -300));
    EXPECT_FALSE(view->isTouchMoved());
    // Moves the same touch on, since another press would start a new one. The finger is now 40
    // above where it went down, and -300 + 40 = -260, so the first 4 points held back are made up.
    m_touch->moveTo({230, 190});
    Director::instance().touchDispatcher().touchMoved(m_touch.get());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->contentOffset(), Vec2(0, -260));  // the whole vertical way, none across
    EXPECT_EQ(listener->scrolls, 1);
    advance(0.2);  // the finger rests: no glide after lifting
    release();
    advance(1);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -260));
    EXPECT_TRUE(listener->ends.empty());
}

TEST_F(Scroll, GlidesAfterAFlickAndSlowsToRest) {
    // The steps add up to 19, and -300 + 19 = -281. No time passes before release, so the flick
    // still has speed.
    press({200, 150}, {{0, 15}, {0, 2}, {0, 2}});
    EXPECT_EQ(view->contentOffset(), Vec2(0, -281));
    release();
    advance(0.1);
    float early = view->contentOffset().y;
    advance(0.1);
    float later = view->contentOffset().y;
    // It keeps going the finger's way, each tenth of a second less far than the one before.
    EXPECT_GT(early, -281);
    // Both sides are distances: the second tenth of a second against the first, which started from
    // -281.
    EXPECT_LT(later - early, early + 281);
    EXPECT_GT(later, early);
    advance(2);
    float rest = view->contentOffset().y;
    // The glide adds about 30 points, with 6 either way allowed.
    EXPECT_NEAR(rest, -281 + 30, 6);
    ASSERT_EQ(listener->ends.size(), 1u);
    EXPECT_EQ(listener->ends[0].y, rest);
    advance(1);
    EXPECT_EQ(view->contentOffset().y, rest);
}

TEST_F(Scroll, PulledPastItsEndItResistsAndSpringsBack) {
    // Offset 0 is the far end of the content, so an upward pull goes straight past it.
    view->setContentOffset({0, 0});
    press({200, 150}, {{0, 60}});
    float pulled = view->contentOffset().y;
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 60);  // follows at a fraction past the end
    // Resting takes away the flick's speed, leaving only the spring back to explain the movement
    // after release.
    advance(0.2);
    release();
    advance(0.3);
    EXPECT_EQ(view->contentOffset(), Vec2(0, 0));
    EXPECT_EQ(listener->ends.size(), 1u);

    // Without bouncing, the same pull doesn't move the view at all.
    view->setBounceable(false);
    press({200, 150}, {{0, 60}});
    EXPECT_EQ(view->contentOffset(), Vec2(0, 0));
    release();
}

TEST_F(Scroll, AnimatedOffsetReportsTheEndOnceItArrives) {
    view->setContentOffsetInDuration({0, -100}, 0.5f);
    advance(0.25);
    float half = view->contentOffset().y;
    EXPECT_GT(half, -300);
    EXPECT_LT(half, -100);
    EXPECT_TRUE(listener->ends.empty());
    // 0.25 + 0.3 passes the half second, so the animation has arrived and reported its end once.
    advance(0.3);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -100));
    EXPECT_EQ(listener->ends, std::vector<Vec2>{Vec2(0, -100)});
    EXPECT_GE(listener->scrolls, 10);

    view->setContentOffset({0, -200}, true);
    EXPECT_TRUE(view->isScrolling());
    advance(0.2);
    EXPECT_EQ(listener->ends.size(), 2u);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -200));

    // An offset set at once in the middle of an animation ends it, and says so.
    view->setContentOffsetInDuration({0, 0}, 1);
    advance(0.1);
    view->setContentOffset({0, -50});
    EXPECT_EQ(listener->ends.size(), 3u);
    // Longer than the interrupted animation had left; a leftover step would pull the offset away
    // from -50.
    advance(1);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -50));
}

TEST_F(Scroll, ClaimsOnlyTouchesInsideItsViewWhileVisible) {
    struct Case {
        const char* what;
        Vec2 at;
        bool hidden;
        bool claims;
    };
    // The container reaches from y -200 to 200 in the world, the view only from 100 to 200. A
    // touch at y 50 is therefore over the container and still must not be claimed.
    const Case cases[] = {
        {"inside", {150, 150}, false, true},
        {"below the view, over the container", {150, 50}, false, false},
        {"beside", {350, 150}, false, false},
        {"hidden", {150, 150}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->setVisible(!c.hidden);
        Touch touch(1, c.at);
        Director::instance().touchDispatcher().touchBegan(&touch);
        EXPECT_EQ(view->isDragging(), c.claims);
        Director::instance().touchDispatcher().touchEnded(&touch);
    }
}

TEST_F(Scroll, ADeadDelegateIsNoLongerTold) {
    scene->removeChild(listener);
    // From here the fixture's listener pointer must not be used, as the node is gone.
    frame();
    view->setContentOffset({0, -10});
    view->setContentOffsetInDuration({0, -20}, 0.1f);
    advance(0.2);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -20));
    EXPECT_EQ(view->delegate(), nullptr);
}

}  // namespace
}  // namespace engine::test
