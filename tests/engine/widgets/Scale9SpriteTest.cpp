/*
 * Draws nine-part panels and reads the resulting quads back to check where the picture is cut, how
 * the caps shrink, how colour reaches the vertices and what stands in for a missing picture. A
 * panel has to be in the scene, and a frame run, before drawnQuads can show it. gridOf then
 * reduces the quads to sorted edges, so that geometry is compared without relying on drawing
 * order.
 */
#include <set>

#include "WidgetTest.h"
#include "engine/widgets/Scale9Sprite.h"

namespace engine::test {
namespace {

using NineSlice = EngineTest;

std::vector<float> sorted(const std::set<float>& values) {
    return {values.begin(), values.end()};
}

// The distinct x and y edges of the drawn quads, and the texture rows and columns they use.
struct Grid {
    std::vector<float> xs, ys, us, vs;
};
// The sets compare floats exactly, so quads that meet at an edge must give the identical value
// there. Even a tiny difference adds an entry, and the size check in near then fails.
Grid gridOf(const std::vector<Quad>& quads) {
    std::set<float> xs, ys, us, vs;
    for (auto& q : quads) {
        for (auto& v : q.v) xs.insert(v.x), ys.insert(v.y), us.insert(v.u), vs.insert(v.v);
    }
    return {sorted(xs), sorted(ys), sorted(us), sorted(vs)};
}

TEST_F(NineSlice, StretchesOnlyTheMiddleAndKeepsTheCorners) {
    // The expected edges follow from the caps. With insets (6, 3, 20, 10) the right cap is 30 - 26
    // = 4 wide and the bottom cap 15 - 13 = 2 high, so a 100 × 60 panel is cut at x 6 and 96 and,
    // with y upwards, at y 2 and 57. At 10 × 5 two caps of 10 no longer fit across, so each gets
    // 5.
    struct Case {
        const char* what;
        Rect insets;
        Size size;
        std::vector<float> xs, ys, us, vs;
        int quads;
    };
    // A 30 × 15 picture; insets are measured from its top-left corner.
    const Case cases[] = {
        {"middle third by default",
         {},
         {100, 60},
         {0, 10, 90, 100},
         {0, 5, 55, 60},
         {0, 1 / 3.f, 2 / 3.f, 1},
         {0, 1 / 3.f, 2 / 3.f, 1},
         9},
        {"insets from the top left",
         Rect(6, 3, 20, 10),
         {100, 60},
         {0, 6, 96, 100},
         {0, 2, 57, 60},
         {0, 0.2f, 26 / 30.f, 1},
         {0, 0.2f, 13 / 15.f, 1},
         9},
        {"smaller than its caps: caps shrink, no middle",
         {},
         {10, 5},
         {0, 5, 10},
         {0, 2.5f, 5},
         {0, 1 / 3.f, 2 / 3.f, 1},
         {0, 1 / 3.f, 2 / 3.f, 1},
         4},
    };
    testPicture("test/panel.png", 30, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's panel would otherwise add its quads to this frame.
        scene->removeAllChildren();
        auto* panel = Scale9Sprite::create("test/panel.png", c.insets);
        ASSERT_FALSE(panel->isMissingPicture());
        // Until a preferred size is set, the panel has the size of its picture.
        EXPECT_EQ(panel->contentSize(), (Size{30, 15}));
        panel->setPreferredSize(c.size);
        // Puts the panel's bottom-left corner at the origin, so the drawn edges equal the expected
        // numbers without an offset.
        panel->setAnchorPoint(Vec2(0, 0));
        scene->addChild(panel);
        frame();
        auto quads = drawnQuads();
        EXPECT_EQ(quads.size(), static_cast<std::size_t>(c.quads));
        EXPECT_EQ(Director::instance().renderer().drawCalls(), 1);
        Grid g = gridOf(quads);
        auto near = [](const std::vector<float>& got, const std::vector<float>& want) {
            if (got.size() != want.size()) return false;
            for (std::size_t i = 0; i < got.size(); ++i) {
                if (std::abs(got[i] - want[i]) > 1e-4f) return false;
            }
            return true;
        };
        EXPECT_TRUE(near(g.xs, c.xs)) << ::testing::PrintToString(g.xs);
        EXPECT_TRUE(near(g.ys, c.ys)) << ::testing::PrintToString(g.ys);
        // The texture cuts are compared only where all nine parts are drawn.
        if (c.quads == 9) {
            EXPECT_TRUE(near(g.us, c.us)) << ::testing::PrintToString(g.us);
            EXPECT_TRUE(near(g.vs, c.vs)) << ::testing::PrintToString(g.vs);
        }
    }
}

TEST_F(NineSlice, CornerTakesTheTopLeftOfThePictureAndFollowsTheTransform) {
    testPicture("test/panel.png", 30, 30);
    auto* panel = Scale9Sprite::create("test/panel.png");
    panel->setPreferredSize({100, 60});
    panel->setPosition(200, 100);  // anchored at its centre: corner at (150, 70)
    scene->addChild(panel);
    frame();
    auto quads = drawnQuads();
    ASSERT_EQ(quads.size(), 9u);
    // The quad whose top-left corner is the drawing's top-left shows the picture's top-left.
    bool found = false;
    for (auto& q : quads) {
        // v[2] is the top-left vertex: 100 - 50 + 0 is no help here, since y runs upwards and the
        // top edge is at 100 + 30 = 130. The default cap is a third of 30, so v[1], the bottom
        // right, lies 10 further right and 10 lower.
        if (q.v[2].x == 150 && q.v[2].y == 130) {
            found = true;
            EXPECT_FLOAT_EQ(q.v[2].u, 0);
            EXPECT_FLOAT_EQ(q.v[2].v, 0);
            EXPECT_FLOAT_EQ(q.v[1].x, 160);
            EXPECT_FLOAT_EQ(q.v[1].y, 120);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(NineSlice, TintAndOpacityReachEveryVertexPremultiplied) {
    testPicture("test/panel.png", 30, 30);
    auto* panel = Scale9Sprite::create("test/panel.png");
    panel->setColor({255, 0, 100});
    panel->setOpacity(128);
    scene->addChild(panel);
    frame();
    auto quads = drawnQuads();
    ASSERT_EQ(quads.size(), 9u);
    for (auto& q : quads) {
        // Each channel is scaled by 128 / 255: 255 becomes 128, 100 becomes 50 and 0 stays 0.
        for (auto& v : q.v) EXPECT_EQ(v.color, (Color4B{128, 0, 50, 128}));
    }
    panel->setOpacity(0);
    frame();
    EXPECT_TRUE(drawnQuads().empty());
}

TEST_F(NineSlice, MissingPictureOrFrameGivesTheNeutralTile) {
    auto* fromFile = Scale9Sprite::create("no/such/picture.png");
    auto* fromFrame = Scale9Sprite::createWithSpriteFrameName("no_such_frame.png");
    for (auto* panel : {fromFile, fromFrame}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isMissingPicture());
        panel->setPreferredSize({80, 40});
        scene->addChild(panel);
    }
    frame();
    // Nine quads for each of the two tiles.
    EXPECT_EQ(drawnQuads().size(), 18u);
}

}  // namespace
}  // namespace engine::test
