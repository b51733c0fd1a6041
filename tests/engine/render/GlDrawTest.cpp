// Pixels drawn through a real GLES 2 context.
#include <GLES2/gl2.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/render/DrawNode.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

constexpr uint32_t kZero = 0, kOneMinusSrcAlpha = 0x0303;

using GlDraw = GlTest;

LayerColor* background(Scene* scene, Color4B color) {
    auto* layer = LayerColor::create(color);
    scene->addChild(layer, -10);
    return layer;
}

// A sprite whose bottom-left corner sits at `corner`.
Sprite* spriteAt(Node* parent, Texture2D* texture, Vec2 corner) {
    // A sprite is placed by its centre, hence the half size: an 8 × 8 texture at corner (20, 20)
    // gets position (24, 24) and covers 20..28 both ways.
    auto* sprite = Sprite::create(texture);
    sprite->setPosition(corner + Vec2(sprite->contentSize().width / 2, sprite->contentSize().height / 2));
    parent->addChild(sprite);
    return sprite;
}

struct BlendCase {
    const char* name;
    // Straight alpha: the colour is not yet multiplied by it.
    Color4B texel;
    uint8_t opacity;
    Color3B tint;
    BlendFunc blend;
    Color4B expected;  // over opaque blue
};

TEST_F(GlDraw, BlendsTintsAndFadesOverWhatIsBehind) {
    // In the first case red (255, 0, 0, 128) becomes (128, 0, 0, 128) when premultiplied, and blue
    // keeps 255 - 128 = 127 of itself, giving (128, 0, 127). Opacity 128 on an opaque red texel
    // leads to the same numbers.
    const BlendCase cases[] = {
        {"half-transparent texel, premultiplied",
         {255, 0, 0, 128},
         255,
         colors::kWhite,
         BlendFunc::premultiplied(),
         {128, 0, 127, 255}},
        {"opacity halves an opaque texel",
         {255, 0, 0, 255},
         128,
         colors::kWhite,
         BlendFunc::premultiplied(),
         {128, 0, 127, 255}},
        {"tint multiplies the texel",
         {255, 255, 255, 255},
         255,
         {0, 255, 0},
         BlendFunc::premultiplied(),
         {0, 255, 0, 255}},
        {"additive adds to the background",
         {255, 0, 0, 255},
         255,
         colors::kWhite,
         BlendFunc::additive(),
         {255, 0, 255, 255}},
        {"straight alpha blend of an opaque texel",
         {255, 255, 0, 255},
         255,
         colors::kWhite,
         BlendFunc::alpha(),
         {255, 255, 0, 255}},
    };
    background(scene, {0, 0, 255, 255});
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* texture = Texture2D::create(solidPicture(8, 8, c.texel));
        Sprite* sprite = spriteAt(scene, texture, {20, 20});
        sprite->setOpacity(c.opacity);
        sprite->setColor(c.tint);
        sprite->setBlendFunc(c.blend);
        Image shot = draw();
        EXPECT_TRUE(near(pixelAt(shot, 24, 24), c.expected));
        EXPECT_TRUE(near(pixelAt(shot, 30, 24), {0, 0, 255, 255})) << "outside the sprite";
        // Without this the next case would blend over this sprite and not over plain blue.
        sprite->removeFromParent();
    }
}

// Clips its children to its own rectangle, as a scroll view does.
class ClipNode : public Node {
public:
    ENGINE_CREATE_FUNC(ClipNode)
    void visit(Renderer& renderer, const Affine& parentTransform) override {
        // The clip is given in the coordinates of the whole scene, so it needs this node's own
        // transform too, while Node::visit below gets only the parent's and adds the node's own
        // itself.
        Affine t = parentTransform * nodeToParentTransform();
        renderer.pushClip(t.apply(Rect(0, 0, m_contentSize.width, m_contentSize.height)));
        Node::visit(renderer, parentTransform);
        // Each push needs its pop, or the clip would also cut the siblings visited next.
        renderer.popClip();
    }
};

TEST_F(GlDraw, ClipRectanglesBecomePixelsAtTheWindowScale) {
    // Twice the design size: a clip in points covers twice as many pixels.
    context.reset();
    context = OffscreenContext::create(kWidth * 2, kHeight * 2);
    ASSERT_TRUE(context);
    context->attach();
    Director::instance().setDesignSize({kWidth, kHeight});
    scene->setContentSize(Director::instance().winSize());

    auto* outer = ClipNode::create();
    outer->setContentSize({40, 30});
    outer->setPosition(10, 10);
    scene->addChild(outer);
    auto* inner = ClipNode::create();
    inner->setContentSize({40, 40});
    inner->setPosition(20, 20);  // reaches past the outer clip: the two intersect
    outer->addChild(inner);
    auto* red = LayerColor::create(Color4B{255, 0, 0, 255}, float(kWidth), float(kHeight));
    // Cancels the 10 + 20 points added by the two clip nodes, so red fills the whole design area
    // and the edges in the shot come from the clips alone.
    red->setPosition(-30, -30);
    inner->addChild(red);

    // In points the outer clip covers 10..50 × 10..40 and the inner one 30..70 × 30..70.
    Image shot = draw();
    ASSERT_EQ(shot.width, kWidth * 2);
    // Visible: points 30..50 × 30..40, pixels 60..100 × 60..80.
    EXPECT_TRUE(near(pixelAt(shot, 61, 61), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 99, 79), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 59, 70), {0, 0, 0, 255})) << "left of the inner clip";
    EXPECT_TRUE(near(pixelAt(shot, 101, 70), {0, 0, 0, 255})) << "right of the outer clip";
    EXPECT_TRUE(near(pixelAt(shot, 70, 81), {0, 0, 0, 255})) << "above the outer clip";
    EXPECT_EQ(context->backend().lastDrawCalls(), 1);
}

TEST_F(GlDraw, GreyShaderDrawsLumaAndKeepsTransparency) {
    background(scene, {0, 0, 255, 255});
    auto* texture = Texture2D::create(pictureOf({"rw.", "rw."}));
    // Keeps the magnified texels as flat blocks of 4 × 4 pixels: red 5.5..9.5, white 9.5..13.5,
    // clear 13.5..17.5.
    texture->setLinearFilter(false);
    Sprite* sprite = spriteAt(scene, texture, {10, 10});
    sprite->setScale(4);  // about its centre: covers 5.5..17.5 × 7..15
    sprite->setShader(ShaderKind::Grey);
    Image shot = draw();
    // 0.299 × 255 is 76.2, which is stored as 76.
    EXPECT_TRUE(near(pixelAt(shot, 7, 12), {76, 76, 76, 255})) << "0.299 of red";
    EXPECT_TRUE(near(pixelAt(shot, 11, 12), {255, 255, 255, 255})) << "white stays white";
    EXPECT_TRUE(near(pixelAt(shot, 15, 12), {0, 0, 255, 255})) << "a clear texel shows the background";
    sprite->setShader(ShaderKind::Textured);
    EXPECT_TRUE(near(pixelAt(draw(), 7, 12), {255, 0, 0, 255}));
}

TEST_F(GlDraw, RenderTextureVeilWithPunchedHoles) {
    background(scene, {255, 255, 255, 255});
    auto* veil = RenderTexture::create(kWidth, kHeight);
    ASSERT_TRUE(veil->isReady());
    veil->sprite()->setBlendFunc(BlendFunc::alpha());
    // An alpha of 0.5 is stored as 128, so white behind the veil shows as 255 - 128 = 127.
    veil->clear(0, 0, 0, 0.5f);
    veil->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(veil);

    auto* hole = LayerColor::create(Color4B{0, 0, 0, 255}, 20.f, 10.f);
    hole->setPosition(10, 5);
    // Zero times the source plus the target times one minus source alpha: with an opaque hole each
    // channel, alpha included, becomes 0. The hole's own colour therefore does not matter, only
    // its alpha.
    hole->setBlendFunc({kZero, kOneMinusSrcAlpha});
    veil->begin();
    veil->render(hole);
    veil->end();

    Image texture = veil->readPixels();
    EXPECT_EQ(pixelAt(texture, 15, 8).a, 0) << "the hole is clear in the texture";
    EXPECT_TRUE(near(pixelAt(texture, 50, 40), {0, 0, 0, 128}));

    Image shot = draw();
    EXPECT_TRUE(near(pixelAt(shot, 15, 8), {255, 255, 255, 255})) << "through the hole";
    EXPECT_TRUE(near(pixelAt(shot, 15, 20), {127, 127, 127, 255})) << "above the hole: darkened";
    // The hole covers 10..30 × 5..15 from the bottom. Upside down it would lie at kHeight -
    // 15..kHeight - 5, and this pixel would be white.
    EXPECT_TRUE(near(pixelAt(shot, 15, kHeight - 8), {127, 127, 127, 255}))
        << "the picture is not upside down";
    EXPECT_TRUE(near(pixelAt(shot, 35, 8), {127, 127, 127, 255}));
}

TEST_F(GlDraw, RenderTextureDrawsNodesWhereTheyAreAndClearsWithAlpha) {
    auto* target = RenderTexture::create(32, 16);
    auto* texture = Texture2D::create(solidPicture(4, 4, {0, 255, 0, 255}));
    auto* sprite = Sprite::create(texture);
    // The target is 16 high and the square sits off the middle, so a flipped result would put it
    // at 4..8 and miss the pixel at y = 9.
    sprite->setPosition(6, 10);  // centre: covers 4..8 × 8..12
    target->beginWithClear(1, 0, 0, 0.5f);
    target->render(sprite);
    target->end();
    Image pixels = target->readPixels();
    EXPECT_TRUE(near(pixelAt(pixels, 5, 9), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixelAt(pixels, 20, 9), {128, 0, 0, 128})) << "cleared, premultiplied";
    // A clear between begin and end covers what was drawn before it.
    target->begin();
    target->render(sprite);
    target->clear(0, 0, 0, 0);
    target->end();
    EXPECT_EQ(pixelAt(target->readPixels(), 5, 9).a, 0);
}

TEST_F(GlDraw, RepeatWrapTilesATextureRectLargerThanTheTexture) {
    auto* texture = Texture2D::create(pictureOf({"rrbb", "rrbb", "rrbb", "rrbb"}));
    texture->setLinearFilter(false);
    // A rect 16 wide on a texture 4 wide asks for texture coordinates from 0 to 4, so beyond the
    // first tile the wrap mode decides.
    auto* sprite = Sprite::create(texture, Rect(0, 0, 16, 4));
    sprite->setPosition(8 + 10, 2 + 10);  // covers 10..26 × 10..14
    scene->addChild(sprite);
    // Drawn once clamped, then switched to repeat after the upload.
    EXPECT_TRUE(near(pixelAt(draw(), 15, 11), {0, 0, 255, 255})) << "clamped: the edge colour";
    // GLES 2 allows repeat only for power-of-two sizes, which 4 × 4 meets.
    texture->setRepeat(true);
    Image shot = draw();
    // Pixel minus 10, modulo 4, picks the letter in "rrbb": pixel 15 is offset 5, letter 1, red,
    // where clamping gave blue; pixel 25 is offset 15, letter 3, blue.
    EXPECT_TRUE(near(pixelAt(shot, 11, 11), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 13, 11), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 15, 11), {255, 0, 0, 255})) << "second tile";
    EXPECT_TRUE(near(pixelAt(shot, 25, 11), {0, 0, 255, 255})) << "fourth tile";
}

// A 12 × 4 sheet: a trimmed frame (4 × 2 of an 8 × 8 picture, moved by (1, 1)) at (0, 0) and
// the same picture stored turned a quarter clockwise at (8, 0).
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist SYSTEM "PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>trim.png</key>
        <dict>
            <key>frame</key><string>{{0,0},{4,2}}</string>
            <key>offset</key><string>{1,1}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{8,8}</string>
        </dict>
        <key>turn.png</key>
        <dict>
            <key>frame</key><string>{{8,0},{4,2}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{4,2}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>sheet.png</string>
    </dict>
</dict>
</plist>
)";

// `top` and `bottom` are the rows as seen on screen, after any flip, one letter per pixel. Since y
// grows upwards, the bottom row is one below topLeft.y.
struct FrameCase {
    const char* frame;
    bool flipX;
    Vec2 topLeft;  // of the visible picture, in window pixels
    const char* top;
    const char* bottom;
};

TEST_F(GlDraw, TrimmedAndRotatedSheetFramesDrawUpright) {
    TempAssets assets;
    // Upright picture: top row r r g g, bottom row b b w w.
    // Turned a quarter clockwise, its left column (b r) runs along the top of the 2 × 4 region.
    assets.writePng("fx/sheet.png",
                    pictureOf({"rrgg....br..", "bbww....br..", "........wg..", "........wg.."}));
    // The plist names the picture without a folder; it is looked up beside the plist, in fx/, so
    // both files must be there before the frames are loaded.
    assets.write("fx/sheet.plist", kSheet);
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("fx/sheet.plist"));

    // The trimmed picture starts at (40 + 3, 20 + 4), so its two rows are y = 24 and 25 and the
    // upper is 25. A flip mirrors the offset as well: 2 - 1 = 1 puts it at x = 41. The turned
    // frame fills its 4 × 2 content, with rows 20 and 21.
    const FrameCase cases[] = {
        // Content 8 × 8 with its corner at (40, 20): the picture at (2 + 1, 3 + 1) inside it.
        {"trim.png", false, {43, 25}, "rrgg", "bbww"},
        {"trim.png", true, {41, 25}, "ggrr", "wwbb"},
        {"turn.png", false, {40, 21}, "rrgg", "bbww"},
        {"turn.png", true, {40, 21}, "ggrr", "wwbb"},
    };
    auto colour = [](char c) -> Color4B {
        switch (c) {
            case 'r':
                return {255, 0, 0, 255};
            case 'g':
                return {0, 255, 0, 255};
            case 'b':
                return {0, 0, 255, 255};
            default:
                return {255, 255, 255, 255};
        }
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::string(c.frame) + (c.flipX ? " flipped" : ""));
        Sprite* sprite = Sprite::createWithSpriteFrameName(c.frame);
        ASSERT_FALSE(sprite->isMissingPicture());
        sprite->texture()->setLinearFilter(false);
        sprite->setFlipX(c.flipX);
        Size size = sprite->contentSize();
        sprite->setPosition(40 + size.width / 2, 20 + size.height / 2);
        scene->addChild(sprite);
        Image shot = draw();
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(near(pixelAt(shot, int(c.topLeft.x) + i, int(c.topLeft.y)), colour(c.top[i]))) << i;
            EXPECT_TRUE(near(pixelAt(shot, int(c.topLeft.x) + i, int(c.topLeft.y) - 1), colour(c.bottom[i])))
                << i;
        }
        EXPECT_TRUE(near(pixelAt(shot, int(c.topLeft.x) - 1, int(c.topLeft.y)), {0, 0, 0, 255}))
            << "left of it";
        EXPECT_TRUE(near(pixelAt(shot, int(c.topLeft.x), int(c.topLeft.y) + 1), {0, 0, 0, 255}))
            << "above it";
        sprite->removeFromParent();
    }
    // Both caches are shared by the whole process and outlive `assets`, so entries made from these
    // temporary files must not stay behind.
    SpriteFrameCache::instance().removeSpriteFramesFromFile("fx/sheet.plist");
    TextureCache::instance().removeTextureForKey("fx/sheet.png");
}

TEST_F(GlDraw, LinesHaveTheirWidthAndColour) {
    auto* lines = DrawNode::create();
    // A width of 3 about y = 20.5 covers 19..22, which is pixel rows 19, 20 and 21; a width of 1
    // about 40.5 covers row 40 alone.
    lines->drawSegment({10, 20.5f}, {80, 20.5f}, 3, {255, 0, 0, 255});
    lines->drawSegment({10, 40.5f}, {80, 40.5f}, 1, {0, 255, 0, 128});
    scene->addChild(lines);
    Image shot = draw();
    for (int y : {19, 20, 21}) EXPECT_TRUE(near(pixelAt(shot, 40, y), {255, 0, 0, 255})) << y;
    EXPECT_TRUE(near(pixelAt(shot, 40, 23), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 40, 17), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 40, 40), {0, 128, 0, 255})) << "half green over black";
    EXPECT_TRUE(near(pixelAt(shot, 40, 42), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 5, 20), {0, 0, 0, 255})) << "before the start";
}

// The software rasteriser is handed a batch's quads in runs: a run's end, the last one short,
// loses no quad.
TEST_F(GlDraw, SpritesOfOneTextureTakeOneDrawCall) {
    auto* texture = Texture2D::create(solidPicture(4, 4, {255, 255, 0, 255}));
    // Twenty to a row, 207 sprites fill ten rows and leave seven in the eleventh, which ends at x
    // = 28; pixel (30, 42) is therefore black.
    constexpr int kSprites = 207;
    for (int i = 0; i < kSprites; ++i) spriteAt(scene, texture, {float(i % 20) * 4, float(i / 20) * 4});
    Image shot = draw();
    EXPECT_EQ(context->backend().lastDrawCalls(), 1);
    for (int i = 0; i < kSprites; ++i) {
        ASSERT_TRUE(near(pixelAt(shot, (i % 20) * 4 + 2, (i / 20) * 4 + 2), {255, 255, 0, 255}))
            << "sprite " << i;
    }
    EXPECT_TRUE(near(pixelAt(shot, 81, 39), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 30, 42), {0, 0, 0, 255})) << "past the last sprite";
}

// Nothing is drawn with a depth or stencil test, and a depth buffer keeps the software rasteriser
// from filling quads as rectangles.
TEST_F(GlDraw, TheWindowHasNoDepthOrStencilBuffer) {
    // Starting at -1 makes a query that writes nothing fail instead of passing as zero.
    GLint depth = -1, stencil = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(stencil, 0);
}

// Each figure draws its shadow and then its name, as a row of fighters does. Figures apart share
// two batches whatever the order they were drawn in; where one figure's name lies over the next
// one's shadow, that shadow must stay above the name and so keeps a batch of its own.
TEST_F(GlDraw, PicturesJoinAnEarlierBatchOnlyWhenNothingSinceOverlapsThem) {
    // Held here because the second half draws them again after removeAllChildren has let go of the
    // first sprites.
    RefPtr<Texture2D> shadow = Texture2D::create(solidPicture(8, 8, {255, 0, 0, 255}));
    RefPtr<Texture2D> name = Texture2D::create(solidPicture(8, 8, {0, 255, 0, 255}));
    // Figure i covers 12i..12i + 8, with its shadow at y 0..8 and its name at 8..16: they touch
    // but do not overlap, so twelve sprites fit in two batches.
    for (int i = 0; i < 6; ++i) {
        spriteAt(scene, shadow.get(), {float(i) * 12, 0});
        spriteAt(scene, name.get(), {float(i) * 12, 8});
    }
    Image apart = draw();
    EXPECT_EQ(context->backend().lastDrawCalls(), 2);
    EXPECT_TRUE(near(pixelAt(apart, 64, 4), {255, 0, 0, 255})) << "the last shadow";
    EXPECT_TRUE(near(pixelAt(apart, 64, 12), {0, 255, 0, 255})) << "the last name";
    EXPECT_TRUE(near(pixelAt(apart, 10, 4), {0, 0, 0, 255})) << "between two figures";

    scene->removeAllChildren();
    // Now every name lies half over the next figure's shadow.
    for (int i = 0; i < 3; ++i) {
        // Shadow i covers 8i..8i + 8 × 0..8, name i covers 8i + 4..8i + 12 × 4..12. The first name
        // (4..12) and the second shadow (8..16) share 8..12 × 4..8, so at pixel (10, 6) the shadow
        // drawn later must win.
        spriteAt(scene, shadow.get(), {float(i) * 8, 0});
        spriteAt(scene, name.get(), {float(i) * 8 + 4, 4});
    }
    Image over = draw();
    // Each sprite overlaps the one drawn just before it, so none can join an earlier batch and all
    // six keep their own.
    EXPECT_EQ(context->backend().lastDrawCalls(), 6);
    EXPECT_TRUE(near(pixelAt(over, 6, 6), {0, 255, 0, 255})) << "the first name over its shadow";
    EXPECT_TRUE(near(pixelAt(over, 10, 6), {255, 0, 0, 255})) << "the second shadow over the first name";
    EXPECT_TRUE(near(pixelAt(over, 18, 6), {255, 0, 0, 255})) << "the third shadow over the second name";
    EXPECT_TRUE(near(pixelAt(over, 22, 6), {0, 255, 0, 255})) << "the last name over its shadow";
}

TEST_F(GlDraw, TexturesUploadAgainInANewContextAndScreenshotsRoundTrip) {
    auto* texture = Texture2D::create(solidPicture(8, 8, {0, 255, 0, 255}));
    spriteAt(scene, texture, {0, 0});
    EXPECT_TRUE(near(pixelAt(draw(), 2, 2), {0, 255, 0, 255}));
    // GL textures die with their context, so the draw below works only if the texture uploads its
    // kept pixels again.
    context.reset();
    context = OffscreenContext::create(kWidth, kHeight);
    ASSERT_TRUE(context);
    context->attach();
    Image shot = draw();
    EXPECT_TRUE(near(pixelAt(shot, 2, 2), {0, 255, 0, 255}));

    TempAssets files;
    ASSERT_TRUE(OffscreenContext::savePng(shot, files.path("shot.png").string()));
    auto bytes = FileUtils::instance().readFile("shot.png");
    ASSERT_TRUE(bytes);
    auto decoded = Image::decode(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, kWidth);
    // PNG loses nothing, so the bytes are compared exactly and not with near().
    EXPECT_EQ(decoded->rgba, shot.rgba);
}

// Every colour of every alpha that a target can hold comes back from the straight-alpha copy
// kept of it unchanged, through the rounding of every upload.
TEST(Premultiplied, PixelsKeptStraightUploadAsTheyWere) {
    Image drawn;
    drawn.width = 256;
    drawn.height = 256;
    for (int a = 0; a < 256; ++a) {
        for (int p = 0; p < 256; ++p) {
            // In premultiplied form no colour can exceed its alpha, hence the min; green takes the
            // rest, a - v. For a = 100, p = 30 gives (30, 70, 30, 100) and p = 200 gives (100, 0,
            // 100, 100).
            const auto v = static_cast<uint8_t>(std::min(p, a));
            drawn.rgba.insert(drawn.rgba.end(), {v, static_cast<uint8_t>(a - v), v, static_cast<uint8_t>(a)});
        }
    }
    Image straight = drawn;
    // Straight values are rounded to 8 bits, yet multiplying returns the start: 30 at alpha 100 is
    // 76.5, and both 76 and 77 come back as 30.
    gl::unpremultiply(straight);
    std::vector<uint8_t> uploaded(drawn.rgba.size());
    gl::premultiply(straight.rgba.data(), uploaded.data(), uploaded.size() / 4);
    EXPECT_EQ(uploaded, drawn.rgba);
}

// A target with partly clear texels of many alphas: a ramp of alphas drawn turned and between
// pixels, and a translucent band over it.
RenderTexture* drawnTarget() {
    Image ramp;
    ramp.width = ramp.height = 16;
    // Alpha 16x + y takes each value from 0 to 255 exactly once over the 16 × 16 texels, and red
    // runs from 255 down to 75, so nothing overflows a byte.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ramp.rgba.insert(ramp.rgba.end(),
                             {static_cast<uint8_t>(255 - 12 * y), static_cast<uint8_t>(16 * x), 90,
                              static_cast<uint8_t>(16 * x + y)});
        }
    }
    auto* sprite = Sprite::create(Texture2D::create(std::move(ramp)));
    sprite->setPosition(20.3f, 14.6f);
    sprite->setScale(1.7f);
    sprite->setRotation(17);
    auto* band = LayerColor::create(Color4B{255, 255, 0, 100}, 40.f, 5.f);
    band->setPosition(2, 11);
    auto* target = RenderTexture::create(44, 30);
    target->beginWithClear(0, 0, 0, 0);
    target->render(sprite);
    target->render(band);
    target->end();
    return target;
}

// Counts bytes, so one wrong pixel can add up to four. A difference in length is added too, which
// keeps pictures of different sizes from comparing equal.
int differingBytes(const Image& a, const Image& b) {
    int differ = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) differ += a.rgba[i] != b.rgba[i];
    // The smaller size is taken from the larger because the unsigned difference would otherwise
    // wrap.
    return differ + static_cast<int>(a.rgba.size() > b.rgba.size() ? a.rgba.size() - b.rgba.size()
                                                                   : b.rgba.size() - a.rgba.size());
}

struct KeptCase {
    const char* name;
    Vec2 at;
    float scale, rotation;
};

// Kept, what a target drew shows from its place in the shared pages exactly as the target showed
// it, wherever it stands.
TEST_F(GlDraw, AKeptPictureShowsWhatItsTargetShowed) {
    background(scene, {40, 90, 200, 255});
    RenderTexture* target = drawnTarget();
    scene->addChild(target);
    const KeptCase cases[] = {
        {"on whole pixels", {48, 32}, 1, 0},
        {"between pixels", {47.3f, 31.6f}, 1, 0},
        {"magnified and turned", {48.5f, 32}, 1.6f, 20},
    };
    // The reference shots must all be taken first, since keepAsPicture gives up the target they
    // come from.
    std::vector<Image> fromTarget;
    for (const KeptCase& c : cases) {
        target->setPosition(c.at);
        target->setScale(c.scale);
        target->setRotation(c.rotation);
        fromTarget.push_back(draw());
    }
    target->keepAsPicture();
    ASSERT_TRUE(target->isKeptPicture());
    EXPECT_FALSE(target->isReady()) << "the off-screen target is let go";
    ASSERT_TRUE(target->texture()->sharedPlace()) << "drawn from the pages";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const KeptCase& c = cases[i];
        target->setPosition(c.at);
        target->setScale(c.scale);
        target->setRotation(c.rotation);
        EXPECT_EQ(differingBytes(draw(), fromTarget[i]), 0) << c.name;
    }
}

// A kept picture is pixels of its own, uploaded again in a new context where a target's texture
// would be blank; drawing into it again makes it a target once more.
TEST_F(GlDraw, AKeptPictureOutlivesItsContextAndCanBeDrawnAgain) {
    RenderTexture* target = drawnTarget();
    target->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(target);
    Image before = draw();
    target->keepAsPicture();
    context.reset();
    context = OffscreenContext::create(kWidth, kHeight);
    ASSERT_TRUE(context);
    context->attach();
    EXPECT_EQ(differingBytes(draw(), before), 0);

    // The clear replaces the kept pixels altogether, so green is expected both in the target and
    // at the window's centre, where the node still stands.
    target->beginWithClear(0, 1, 0, 1);
    target->end();
    EXPECT_FALSE(target->isKeptPicture());
    EXPECT_TRUE(near(pixelAt(target->readPixels(), 3, 3), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixelAt(draw(), kWidth / 2, kHeight / 2), {0, 255, 0, 255})) << "shown as before";
}

}  // namespace
}  // namespace engine::test
