// A nine-slice picture stretched through real GLES: corners keep their size, edges stretch one
// way, the middle both.
#include "engine/render/TextureCache.h"
#include "engine/widgets/Scale9Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

using NineSlicePixels = GlTest;

TEST_F(NineSlicePixels, CornersKeepTheirSizeWhileEdgesAndMiddleStretch) {
    TempAssets assets;
    // Red corners, green edges and a blue middle, three pixels each.
    assets.writePng("slice.png", pictureOf({"rrrgggrrr", "rrrgggrrr", "rrrgggrrr", "gggbbbggg", "gggbbbggg",
                                            "gggbbbggg", "rrrgggrrr", "rrrgggrrr", "rrrgggrrr"}));
    Scale9Sprite* box = Scale9Sprite::create("slice.png", Rect(3, 3, 3, 3));
    ASSERT_NE(box, nullptr);
    box->setPreferredSize({60, 36});
    box->setAnchorPoint({0, 0});
    box->setPosition(10, 10);
    scene->addChild(box);
    frame();  // uploads the picture
    if (Texture2D* texture = TextureCache::instance().textureForKey("slice.png"))
        texture->setLinearFilter(false);
    Image shot = draw();
    struct Probe {
        int x, y;
        Color4B expected;
        const char* where;
    };
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const Probe probes[] = {
        {11, 11, red, "bottom-left corner"},
        {68, 44, red, "top-right corner"},
        {12, 12, red, "a corner is three points wide"},
        {14, 11, green, "the bottom edge starts after the corner"},
        {40, 11, green, "the bottom edge, stretched"},
        {11, 28, green, "the left edge, stretched"},
        {40, 28, blue, "the middle"},
        {5, 5, {0, 0, 0, 255}, "outside"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(near(pixelAt(shot, p.x, p.y), p.expected)) << p.where;
}

}  // namespace
}  // namespace engine::test
