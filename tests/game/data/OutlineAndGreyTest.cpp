// Text outlines and shader-grey sprites: their place in the tree, and their pixels through a
// real GLES context.
#include <gtest/gtest.h>

#include "base/BYGraySprite.h"
#include "common/util/LabelStroke.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::Color4B;
using engine::test::near;
using engine::test::pixelAt;

// These checks need only the scene tree and the outline's measurements, so they do without the GL
// context that GlPixels sets up.
class Outline : public engine::test::EngineTest {};

TEST_F(Outline, SitsBehindTheLabelAndIsReplacedByTheNextOne) {
    auto* label = engine::Label::create("武林", "Helvetica", 50);
    engine::Size size = label->contentSize();
    // No width is given, so it follows the font: 6 % of 50 is 3 on each side, or 6 in all, rounded
    // up to whole pixels.
    engine::RenderTexture* outline = setLabelStroke(label, {64, 64, 64});
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->parent(), label);
    EXPECT_EQ(outline->zOrder(), -1);
    EXPECT_EQ(outline->tag(), kLabelStrokeTag);
    // 6 % of the font size on each side.
    EXPECT_EQ(outline->pixelsWide(), static_cast<int>(std::ceil(size.width + 6)));
    EXPECT_EQ(outline->pixelsHigh(), static_cast<int>(std::ceil(size.height + 6)));
    EXPECT_EQ(outline->position(), engine::Vec2(size.width / 2, size.height / 2));

    // Values that differ from the defaults, so the checks below notice if making the outline
    // changes the label and does not put it back.
    label->setAnchorPoint({0, 1});
    label->setPosition(30, 40);
    label->setColor({1, 2, 3});
    label->setScale(2);
    // A given width of 2 adds 4 in all. The label's scale of 2 does not enter into it: the
    // expected size still comes from the unscaled label.
    engine::RenderTexture* second = setLabelStroke(label, {255, 0, 0}, 2);
    EXPECT_EQ(label->childrenCount(), 1) << "the old outline is gone";
    EXPECT_EQ(second->pixelsWide(), static_cast<int>(std::ceil(size.width + 4)));
    EXPECT_EQ(label->anchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(label->position(), engine::Vec2(30, 40));
    EXPECT_EQ(label->color(), (engine::Color3B{1, 2, 3}));
    EXPECT_FLOAT_EQ(label->scale(), 2);
    EXPECT_FALSE(setLabelStroke(nullptr, {0, 0, 0}));
}

// Draws into a real context over opaque blue, so that a red outline, white text and untouched
// background can be told apart by pixel.
class GlPixels : public engine::test::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        scene->addChild(engine::LayerColor::create(Color4B{0, 0, 255, 255}), -10);
    }
    void TearDown() override {
        GlTest::TearDown();
        engine::TextureCache::instance().removeAll();
    }
    // The limits leave room for blended edges, yet no pixel can pass as both red and white: red
    // needs green below 90, white needs it above 200.
    static bool isRed(Color4B p) { return p.r > 150 && p.g < 90 && p.b < 90; }
    static bool isWhite(Color4B p) { return p.r > 200 && p.g > 200 && p.b > 200; }
};

TEST_F(GlPixels, TheOutlineRingsTheTextInItsColour) {
    auto* label = engine::Label::create("田", "Helvetica", 40);
    label->setPosition(48, 32);
    scene->addChild(label);
    // A frame without the outline comes first, as the measure for how much white text there should
    // be.
    engine::Image plain = draw();
    int whitePlain = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) whitePlain += isWhite(pixelAt(plain, x, y));
    if (whitePlain == 0) GTEST_SKIP() << "labels draw no text in this build";
    setLabelStroke(label, {255, 0, 0}, 3);
    engine::Image outlined = draw();

    engine::Rect box = label->boundingBox();
    int redInside = 0, redOutside = 0, whiteOutlined = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_FALSE(isRed(pixelAt(plain, x, y)));
            Color4B p = pixelAt(outlined, x, y);
            // The outline is 3 wide; the box is widened by 4 to leave one more point for soft
            // edges.
            bool close =
                x >= box.minX() - 4 && x <= box.maxX() + 4 && y >= box.minY() - 4 && y <= box.maxY() + 4;
            if (isRed(p)) ++(close ? redInside : redOutside);
            whiteOutlined += isWhite(p);
        }
    }
    EXPECT_GT(redInside, 40) << "a ring of outline around the strokes";
    EXPECT_EQ(redOutside, 0) << "no further than its width from the text";
    // The tolerance is a whole-number division, so with fewer than ten white pixels the counts
    // would have to match exactly.
    EXPECT_NEAR(whiteOutlined, whitePlain, whitePlain / 10) << "the text stays in front";
}

// A battle's names stand side by side, some outlined: an outline draws from the shared pages like
// the names do, so outlining a name adds no draw call to the frame.
TEST_F(GlPixels, AnOutlineSharesTheDrawCallOfTheNamesAroundIt) {
    auto* outlined = engine::Label::create("武林", "Helvetica", 20);
    outlined->setPosition(28, 32);
    auto* plain = engine::Label::create("侠客", "Helvetica", 20);
    plain->setPosition(68, 32);
    scene->addChild(outlined);
    scene->addChild(plain);
    draw();
    // Counted with both names already on screen, so that only the outline can change the number.
    const int plainCalls = context->backend().lastDrawCalls();
    engine::RenderTexture* outline = setLabelStroke(outlined, {0, 0, 0});
    draw();
    EXPECT_TRUE(outline->texture()->sharedPlace()) << "in the pages";
    EXPECT_EQ(context->backend().lastDrawCalls(), plainCalls);
}

// Outlining again, as after a change of name, gives the old outline's place in the pages back:
// the new one of the same size takes the very same place.
TEST_F(GlPixels, AnOutlineDrawnAgainGivesItsPlaceBack) {
    auto* label = engine::Label::create("武林", "Helvetica", 20);
    label->setPosition(48, 32);
    scene->addChild(label);
    const engine::TextAtlas::Slot* first = setLabelStroke(label, {0, 0, 0})->texture()->sharedPlace();
    ASSERT_TRUE(first);
    const engine::Texture2D* page = first->page();
    // A copy, because the slot belongs to the first outline and must not be read once the label
    // has been outlined again.
    const engine::Rect rect = first->rect();
    draw();
    // Only the colour differs. Text, font and width stay the same, so the new outline needs a
    // place of exactly the same size.
    const engine::TextAtlas::Slot* again = setLabelStroke(label, {255, 0, 0})->texture()->sharedPlace();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page(), page);
    EXPECT_EQ(again->rect(), rect);
}

TEST_F(GlPixels, GreySpritesShowTheLumaAndKeepTransparency) {
    auto& textures = engine::TextureCache::instance();
    struct Case {
        Color4B texel;
        Color4B expected;  // over opaque blue
    };
    // The expected greys follow from the weights: 0.299 * 255 is about 76 and 0.587 * 255 about
    // 150. The clear texel has red in it, so it would show if transparency were lost.
    const Case cases[] = {
        {{255, 0, 0, 255}, {76, 76, 76, 255}},  // 0.299 of red
        {{255, 255, 255, 255}, {255, 255, 255, 255}},
        {{0, 255, 0, 255}, {150, 150, 150, 255}},  // 0.587 of green
        {{255, 0, 0, 0}, {0, 0, 255, 255}},        // clear stays clear
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "grey/" + std::to_string(++n) + ".png";
        textures.addImage(engine::test::solidPicture(8, 8, c.texel), name);
        auto* sprite = BYGraySprite::create(name);
        // n runs from 1 to 4, which puts the centres at x = 24, 40, 56 and 72. The sprites are 8
        // wide, so they stay clear of each other in the single frame drawn below.
        sprite->setPosition(8.f + 16 * n, 32);
        scene->addChild(sprite);
    }
    engine::Image frame = draw();
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // n is raised inside the expression, so the first case is read at x = 24, the centre of
        // the first sprite.
        EXPECT_TRUE(near(pixelAt(frame, 8 + 16 * ++n, 32), c.expected));
    }
}

}  // namespace
