/*
 * Reads back the quads a progress timer draws and checks their corners, texture coordinates or
 * total area against the percentage set. Each test places one timer at a known corner, sets its
 * type and percentage, and runs a frame before looking at the quads. The last test lets actions
 * move the percentage over time and reads only the number.
 */
#include <cmath>

#include "WidgetTest.h"
#include "engine/widgets/ProgressTimer.h"

namespace engine::test {
namespace {

using Progress = EngineTest;

// A 100 × 50 bar with its corner at (100, 100).
ProgressTimer* placeTimer(Scene* scene, ProgressTimerType type) {
    testPicture("test/bar.png", 100, 50);
    auto* timer = ProgressTimer::create(Sprite::create("test/bar.png"));
    timer->setType(type);
    // Anchored at its lower left corner, the bar spans x 100 to 200 and y 100 to 150, which the
    // expected rectangles rely on.
    timer->setAnchorPoint(Vec2(0, 0));
    timer->setPosition(100, 100);
    scene->addChild(timer);
    return timer;
}

TEST_F(Progress, BarShowsThePercentageFromItsMidpointAlongItsRate) {
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        Rect shown;  // world rectangle
    };
    // A rate of 1 lets an axis shrink with the percentage and a rate of 0 keeps it full; the
    // midpoint is the spot that stays put. At 25 from midpoint x = 1 the width is 25 and the left
    // edge 100 + 75 = 175.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 50, Rect(100, 100, 50, 50)},           // from the left
        {{1, 0}, {1, 0}, 25, Rect(175, 100, 25, 50)},           // from the right
        {{0, 0}, {0, 1}, 40, Rect(100, 100, 100, 20)},          // from the bottom
        {{0, 1}, {0, 1}, 40, Rect(100, 130, 100, 20)},          // from the top
        {{0.5f, 0.5f}, {1, 1}, 50, Rect(125, 112.5f, 50, 25)},  // outwards from the centre
        {{0, 0}, {1, 0}, 150, Rect(100, 100, 100, 50)},         // clamped to 100
    };
    ProgressTimer* timer = placeTimer(scene, ProgressTimerType::Bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "midpoint " << c.midpoint.x << "," << c.midpoint.y << " at " << c.percent);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        frame();
        auto quads = drawnQuads();
        // Stops the test here if there is no quad, since the next line reads the first one.
        ASSERT_EQ(quads.size(), 1u);
        const Quad& q = quads[0];
        EXPECT_FLOAT_EQ(q.v[0].x, c.shown.minX());
        EXPECT_FLOAT_EQ(q.v[0].y, c.shown.minY());
        EXPECT_FLOAT_EQ(q.v[3].x, c.shown.maxX());
        EXPECT_FLOAT_EQ(q.v[3].y, c.shown.maxY());
        // The texture is cut at the same place as the drawing.
        EXPECT_FLOAT_EQ(q.v[0].u, (c.shown.minX() - 100) / 100);
        EXPECT_FLOAT_EQ(q.v[3].u, (c.shown.maxX() - 100) / 100);
        // Texture v runs downwards: filled 40 percent from the bottom, the upper edge is at y =
        // 120 and v = 1 - 20 / 50 = 0.6.
        EXPECT_FLOAT_EQ(q.v[3].v, 1 - (c.shown.maxY() - 100) / 50);
    }
    // Zero draws no quad at all, not one of zero size.
    timer->setPercentage(0);
    frame();
    EXPECT_TRUE(drawnQuads().empty());
    EXPECT_FLOAT_EQ(timer->percentage(), 0);
}

// Area of the quads, each drawn as two triangles (0, 1, 2) and (2, 1, 3).
float areaOf(const std::vector<Quad>& quads) {
    auto tri = [](const Vertex& a, const Vertex& b, const Vertex& c) {
        // Half the cross product, made positive so that winding does not matter; a triangle with
        // two equal corners adds nothing.
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    };
    float area = 0;
    for (auto& q : quads) area += tri(q.v[0], q.v[1], q.v[2]) + tri(q.v[2], q.v[1], q.v[3]);
    return area;
}

TEST_F(Progress, RadialSweepsClockwiseFromTwelveOClock) {
    ProgressTimer* timer = placeTimer(scene, ProgressTimerType::Radial);
    const float full = 100 * 50;
    // Around the centre, each eighth of a turn of a rectangle covers an eighth of it.
    for (float percent : {12.5f, 25.f, 50.f, 75.f, 100.f}) {
        SCOPED_TRACE(percent);
        timer->setPercentage(percent);
        frame();
        // The sweep follows the box's proportions, not true angles: 12.5 percent must reach the
        // corner, 50 × 25 / 2 = 625 of 5000, where a 45 degree line would cover only 312.5.
        EXPECT_NEAR(areaOf(drawnQuads()), full * percent / 100, 1);
    }
    // A quarter lies in the top-right quarter; reversed, in the top-left one.
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        timer->setReverseDirection(reverse);
        timer->setPercentage(25);
        frame();
        for (auto& q : drawnQuads()) {
            for (auto& v : q.v) {
                // The centre is (150, 125); the small allowance is for float rounding.
                EXPECT_GE(v.y, 125 - 1e-3f);
                if (reverse) {
                    EXPECT_LE(v.x, 150 + 1e-3f);
                } else {
                    EXPECT_GE(v.x, 150 - 1e-3f);
                }
            }
        }
    }
}

TEST_F(Progress, ProgressActionsMoveThePercentageOverTheirDuration) {
    ProgressTimer* timer = placeTimer(scene, ProgressTimerType::Bar);
    timer->setPercentage(20);
    timer->runAction(ProgressTo::create(1.f, 80));
    advance(0.5);
    // Halfway from 20 to 80 is 50, give or take what whole frame steps add or miss.
    EXPECT_NEAR(timer->percentage(), 50, 2);
    // Runs past the one second, so the value must stop exactly at 80 and the action must be gone.
    advance(0.6);
    EXPECT_FLOAT_EQ(timer->percentage(), 80);
    EXPECT_EQ(timer->numberOfRunningActions(), 0);

    // Reversed, it runs from 90 down to 10, starting at 90 wherever the timer stands: after a
    // quarter, 90 - 0.25 × 80 = 70.
    RefPtr<Action> back = ProgressFromTo::create(1.f, 10, 90)->reverse();
    timer->runAction(back.get());
    advance(0.25);
    EXPECT_NEAR(timer->percentage(), 70, 2);
    advance(1);
    EXPECT_FLOAT_EQ(timer->percentage(), 10);
}

}  // namespace
}  // namespace engine::test
