// The caches' small pictures drawn from the shared pages of the atlas, through a real GLES
// context: each looks as it did from its own texture, pictures and texts of the pages share draw
// calls, and a picture of another kind between them keeps its place in the order.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

// A picture with hard edges of every colour and clear corners, so that filtering shows at once
// whether anything beyond its edges is read.
Image edgyPicture() {
    return pictureOf({".rrggb.", "rkwwyyb", "gwbbrrg", "gyrrkkr", ".bggww."});
}

class SharedPages : public GlTest {
protected:
    void TearDown() override {
        for (const std::string& key : m_keys) TextureCache::instance().removeTextureForKey(key);
        GlTest::TearDown();
    }
    // A picture held by the cache, as the game's pictures are.
    Texture2D* cached(const Image& image) {
        m_keys.push_back("shared-pages-test-" + std::to_string(m_keys.size()));
        return TextureCache::instance().addImage(image, m_keys.back());
    }
    static Sprite* place(Node* parent, Texture2D* texture, Vec2 at) {
        auto* sprite = Sprite::create(texture);
        sprite->setPosition(at);
        parent->addChild(sprite);
        return sprite;
    }

private:
    std::vector<std::string> m_keys;
};

int worstDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return worst;
}

struct LookCase {
    const char* name;
    Vec2 at;
    float scale, rotation;
    Rect rect;  // of the picture; empty for the whole
    bool flipX;
    ShaderKind shader;
    Color3B tint;
    uint8_t opacity;
};

// Fractional places, magnified and turned pictures, parts of a picture, mirrors, grey, tints and
// fades: the page's copy of each picture and its border give the pixels of its own texture.
TEST_F(SharedPages, APictureLooksFromItsPageAsFromItsOwnTexture) {
    const LookCase cases[] = {
        {"plain", {20, 20}, 1, 0, {}, false, ShaderKind::Textured, {255, 255, 255}, 255},
        {"magnified between pixels",
         {40.3f, 30.6f},
         5.3f,
         0,
         {},
         false,
         ShaderKind::Textured,
         {255, 255, 255},
         255},
        {"turned", {48, 32}, 4, 33, {}, false, ShaderKind::Textured, {255, 255, 255}, 255},
        {"a part, mirrored",
         {30.5f, 25},
         6,
         0,
         Rect(1, 1, 4, 3),
         true,
         ShaderKind::Textured,
         {255, 255, 255},
         255},
        {"grey, tinted and faded",
         {50.25f, 33.5f},
         3.5f,
         10,
         {},
         false,
         ShaderKind::Grey,
         {255, 180, 90},
         170},
    };
    // Another picture beside it in the page (drawn in a corner of each frame, which places it
    // there first), so that a read beyond the picture's edge would show.
    Texture2D* neighbour = cached(solidPicture(7, 5, {255, 0, 255, 255}));
    Texture2D* shared = cached(edgyPicture());
    RefPtr<Texture2D> own = Texture2D::create(edgyPicture());
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image shots[2];
        for (int i = 0; i < 2; ++i) {
            scene->removeAllChildren();
            place(scene, neighbour, {90, 58})->setShader(c.shader);
            Texture2D* texture = i == 0 ? shared : own.get();
            Sprite* sprite =
                c.rect.size.width > 0 ? Sprite::create(texture, c.rect) : Sprite::create(texture);
            sprite->setPosition(c.at);
            sprite->setScale(c.scale);
            sprite->setRotation(c.rotation);
            sprite->setFlipX(c.flipX);
            sprite->setShader(c.shader);
            sprite->setColor(c.tint);
            sprite->setOpacity(c.opacity);
            scene->addChild(sprite);
            shots[i] = draw();
            EXPECT_EQ(context->backend().lastDrawCalls(), i == 0 ? 1 : 2) << "one page for both";
        }
        EXPECT_LE(worstDifference(shots[0], shots[1]), 1);
    }
}

TEST_F(SharedPages, PicturesAndTextsOfThePagesShareOneDrawCall) {
    ASSERT_TRUE(Label::fontAvailable());
    Texture2D* frame = cached(solidPicture(20, 12, {200, 160, 90, 255}));
    Texture2D* icon = cached(edgyPicture());
    for (int i = 0; i < 4; ++i) {
        float x = 12 + static_cast<float>(i) * 22;
        place(scene, frame, {x, 40});
        place(scene, icon, {x, 40});  // over its frame
        auto* caption = Label::create("江湖" + std::to_string(i), "Helvetica", 9);
        caption->setPosition(x, 20);
        scene->addChild(caption);
    }
    draw();
    EXPECT_EQ(context->backend().lastDrawCalls(), 1);
}

// A picture of another kind (one with a texture of its own) lies over the first picture of a page
// and under the second: the second must not join the first's batch beneath it.
TEST_F(SharedPages, APictureOfAnotherKindBetweenTwoOfOnePageKeepsItsPlace) {
    Texture2D* red = cached(solidPicture(8, 8, {255, 0, 0, 255}));
    Texture2D* green = cached(solidPicture(8, 8, {0, 255, 0, 255}));
    RefPtr<Texture2D> blue = Texture2D::create(solidPicture(8, 8, {0, 0, 255, 255}));
    place(scene, red, {10, 10});
    place(scene, blue.get(), {14, 10});
    Sprite* last = place(scene, green, {18, 10});
    Image over = draw();
    EXPECT_EQ(context->backend().lastDrawCalls(), 3);
    EXPECT_TRUE(near(pixelAt(over, 7, 10), {255, 0, 0, 255})) << "the first alone";
    EXPECT_TRUE(near(pixelAt(over, 11, 10), {0, 0, 255, 255})) << "the other kind over the first";
    EXPECT_TRUE(near(pixelAt(over, 15, 10), {0, 255, 0, 255})) << "the second over the other kind";

    // Clear of the other kind, the second joins the first.
    last->setPosition(40, 10);
    Image apart = draw();
    EXPECT_EQ(context->backend().lastDrawCalls(), 2);
    EXPECT_TRUE(near(pixelAt(apart, 15, 10), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(apart, 40, 10), {0, 255, 0, 255}));
}

// A sprite bigger than its picture reads beyond the picture's edge, clamped or repeated, which
// only the picture's own texture gives: that sprite draws from it, the rest from the page.
TEST_F(SharedPages, AReadBeyondThePictureDrawsFromItsOwnTexture) {
    Texture2D* neighbour = cached(solidPicture(4, 4, {0, 255, 0, 255}));
    Texture2D* stripes = cached(pictureOf({"rrbb", "rrbb", "rrbb", "rrbb"}));
    place(scene, neighbour, {80, 50});
    auto* wide = Sprite::create(stripes, Rect(0, 0, 16, 4));
    wide->setPosition(8 + 10, 2 + 10);  // covers 10..26 × 10..14
    scene->addChild(wide);
    Image clamped = draw();
    EXPECT_EQ(context->backend().lastDrawCalls(), 2);
    EXPECT_TRUE(near(pixelAt(clamped, 11, 11), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(clamped, 25, 11), {0, 0, 255, 255})) << "the edge's colour, not the page's";

    stripes->setRepeat(true);
    Image repeated = draw();
    EXPECT_TRUE(near(pixelAt(repeated, 15, 11), {255, 0, 0, 255})) << "second tile";
    EXPECT_TRUE(near(pixelAt(repeated, 25, 11), {0, 0, 255, 255})) << "fourth tile";
    EXPECT_TRUE(near(pixelAt(repeated, 80, 50), {0, 255, 0, 255}));
}

// A link's underline, one point above its text's bottom, lights a row of pixels inside its own
// text's box: the text of the line below, drawn after it, still joins the batch of the first.
TEST_F(SharedPages, AnUnderlineLeavesTheLineBelowFreeToJoinTheOneAbove) {
    Texture2D* above = cached(solidPicture(20, 8, {255, 0, 0, 255}));
    Texture2D* below = cached(solidPicture(20, 8, {0, 255, 0, 255}));
    place(scene, above, {30, 24});  // 20..40 × 20..28
    auto* underline = DrawNode::create();
    underline->setPosition(20, 20);
    underline->drawSegment({1, 1}, {18, 1}, 1, {0, 0, 255, 255});
    scene->addChild(underline);
    place(scene, below, {30, 16});  // 20..40 × 12..20
    Image shot = draw();
    EXPECT_EQ(context->backend().lastDrawCalls(), 2);
    EXPECT_TRUE(near(pixelAt(shot, 30, 19), {0, 255, 0, 255})) << "the top row of the line below";
    EXPECT_TRUE(near(pixelAt(shot, 30, 20), {0, 0, 255, 255}) ||
                near(pixelAt(shot, 30, 21), {0, 0, 255, 255}))
        << "the underline";
    EXPECT_TRUE(near(pixelAt(shot, 30, 23), {255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::test
