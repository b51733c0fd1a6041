// Property lists, sprite sheets and render textures, with no GL context.
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Animation.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Plist.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

// Follows a sheet from text to picture: parsePlist turns XML into a tree of values,
// SpriteFrameCache reads frames and a texture name out of such a tree, and sprites and animations
// then use those frames. This helper wraps a body in the XML header and the plist element, and
// sheetWith builds whole sheets on it. The sheet tests write those into a temporary assets folder,
// load them by path and look the frames up by name. Both caches are shared by the whole process,
// so the fixture empties them after each test. The last test runs a render texture through its
// calls without a context.
std::string plist(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist SYSTEM "PropertyList-1.0.dtd">
<plist version="1.0">)" +
           body + "</plist>\n";
}

TEST(Plist, ReadsEveryKindOfValueInFileOrder) {
    std::string error;
    auto root = parsePlist(plist(R"(<dict>
        <key>name</key><string> a &amp; b </string>
        <key>count</key><integer>-42</integer>
        <key>ratio</key><real>2.5</real>
        <key>on</key><true/>
        <key>off</key><false/>
        <key>list</key><array><integer>1</integer><dict/><string/></array>
        <key>numberText</key><string>7</string>
    </dict>)"),
                           &error);
    ASSERT_TRUE(root) << error;
    // The keys must come back as written: sorted, "count" would stand before "name".
    EXPECT_EQ(root->keys(),
              (std::vector<std::string>{"name", "count", "ratio", "on", "off", "list", "numberText"}));
    EXPECT_EQ((*root)["name"].asString(), " a & b ") << "text keeps its blanks";
    EXPECT_EQ((*root)["count"].asInteger(), -42);
    EXPECT_DOUBLE_EQ((*root)["ratio"].asReal(), 2.5);
    // An integer can be read as a real, and below the string "7" can be read as an integer.
    EXPECT_DOUBLE_EQ((*root)["count"].asReal(), -42.0);
    EXPECT_TRUE((*root)["on"].asBoolean());
    // The argument is the fallback. Passing true shows that the false comes from the file and not
    // from a default.
    EXPECT_FALSE((*root)["off"].asBoolean(true));
    EXPECT_EQ((*root)["numberText"].asInteger(), 7);
    const PlistValue& list = (*root)["list"];
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list.items()[1].isDict());
    // An empty element written as a single tag is still a string, not an absent value.
    EXPECT_EQ(list.items()[2].kind(), PlistValue::Kind::String);
    // A missing key gives a value of kind none, so look-ups can be chained without checking each
    // step, as the next line does.
    EXPECT_TRUE((*root)["absent"].isNone());
    EXPECT_TRUE((*root)["name"]["inner"].isNone()) << "looking into a non-dict is harmless";
}

TEST(Plist, RejectsWhatIsNotAPropertyList) {
    // Beyond broken XML, these break the rules of the format: an unknown element, a key inside an
    // array, a dict value without its key, trailing letters after a number, a real that is not
    // finite, two root values and none.
    const char* bad[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>x</string>",  // cut short
        "<plist><dict><key>a</key><blob/></dict></plist>",
        "<plist><array><key>a</key></array></plist>",
        "<plist><dict><string>x</string></dict></plist>",
        "<plist><dict><key>n</key><integer>12abc</integer></dict></plist>",
        "<plist><real>nan</real></plist>",
        "<plist><dict/><dict/></plist>",
        "<plist></plist>",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(parsePlist(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Ten thousand arrays, none of them closed. The parser has to come back with a failure instead
    // of running out of stack on the nesting. This call also leaves out the error argument, which
    // is optional.
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += "<array>";
    EXPECT_FALSE(parsePlist("<plist>" + deep));
}

// Gives each test a 64 by 64 atlas in the sheets folder and collects the engine's log lines, so
// that a test can tell a logged failure from a silent one.
class SpriteSheet : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setLogObserver([this](std::string_view line) { logged.emplace_back(line); });
        assets.writePng("sheets/atlas.png", solidPicture(64, 64, {255, 0, 0, 255}));
    }
    void TearDown() override {
        // The observer captures this fixture, so it has to go before the fixture does.
        setLogObserver({});
        SpriteFrameCache::instance().removeAll();
        // Tests reuse the same paths, such as sheets/atlas.png, each in its own temporary folder.
        // A texture left in the cache could answer for the next test's file.
        TextureCache::instance().removeAll();
        EngineTest::TearDown();
    }
    // Takes the frames as ready-made XML, each a key followed by its dict. An empty texture name
    // leaves the textureFileName key out altogether, which makes the loader work the name out from
    // the sheet's own path.
    std::string sheetWith(const std::string& frames, int format, const std::string& texture = "atlas.png") {
        std::string meta =
            "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) + "</integer>";
        if (!texture.empty()) meta += "<key>textureFileName</key><string>" + texture + "</string>";
        return plist("<dict><key>frames</key><dict>" + frames + "</dict>" + meta + "</dict></dict>");
    }

    // As a member it exists before SetUp and outlives TearDown, so the asset look-up finds its
    // folder during the whole test.
    TempAssets assets;
    std::vector<std::string> logged;
};

// One frame's XML in a given format and what the loader must make of it. The original size is that
// of the picture before its clear margins were trimmed.
struct FormatCase {
    int format;
    std::string frame;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
};

TEST_F(SpriteSheet, ReadsTheFrameLayoutOfEachFormat) {
    // Format 0 has a key for each number, 1 and 2 pack them into braces, and 3 uses other key
    // names. The width of -14 in format 0 must come out as 14. The short format 2 case gives only
    // a frame, so the offset falls back to zero, the rotation to false and the original size to
    // the frame's own 5 by 5.
    const FormatCase cases[] = {
        {0,
         "<key>x</key><integer>2</integer><key>y</key><integer>3</integer><key>width</key><integer>10</"
         "integer>"
         "<key>height</key><integer>12</integer><key>offsetX</key><real>1.5</real><key>offsetY</key>"
         "<real>-2</real><key>originalWidth</key><integer>-14</integer><key>originalHeight</key>"
         "<integer>16</integer>",
         Rect(2, 3, 10, 12),
         false,
         {1.5f, -2},
         {14, 16}},
        {1,
         "<key>frame</key><string>{{4,5},{6,7}}</string><key>offset</key><string>{0,1}</string>"
         "<key>sourceSize</key><string>{8,9}</string>",
         Rect(4, 5, 6, 7),
         false,
         {0, 1},
         {8, 9}},
        {2,
         "<key>frame</key><string>{{ 20, 0 }, { 8, 4 }}</string><key>offset</key><string>{-1,0}</string>"
         "<key>rotated</key><true/><key>sourceSize</key><string>{10,4}</string>",
         Rect(20, 0, 8, 4),
         true,
         {-1, 0},
         {10, 4}},
        {2, "<key>frame</key><string>{{1,1},{5,5}}</string>", Rect(1, 1, 5, 5), false, {0, 0}, {5, 5}},
        {3,
         "<key>textureRect</key><string>{{30,2},{9,3}}</string><key>spriteOffset</key><string>{2,-1}</string>"
         "<key>spriteSourceSize</key><string>{13,7}</string><key>textureRotated</key><true/>"
         "<key>spriteSize</key><string>{9,3}</string>",
         Rect(30, 2, 9, 3),
         true,
         {2, -1},
         {13, 7}},
    };
    int n = 0;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.format));
        // A fresh path each time, since a sheet already loaded is not read again. The frame name
        // stays one.png, so each sheet must also replace the frame of the one before.
        std::string name = "sheets/f" + std::to_string(++n) + ".plist";
        assets.write(name, sheetWith("<key>one.png</key><dict>" + c.frame + "</dict>", c.format));
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(name));
        SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName("one.png");
        ASSERT_TRUE(frame);
        // The rectangle is expected as the file states it, also for a rotated frame: its width and
        // height are not swapped here.
        EXPECT_EQ(frame->rect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->offset(), c.offset);
        EXPECT_EQ(frame->originalSize(), c.original);
        // Compares pointers: the frame must use the cache's one texture for that path, with
        // atlas.png looked up in the sheet's folder.
        EXPECT_EQ(frame->texture(), TextureCache::instance().addImage("sheets/atlas.png"));
        // A sprite of a trimmed frame is as big as the untrimmed picture.
        EXPECT_EQ(Sprite::create(frame)->contentSize(), c.original);
    }
}

TEST_F(SpriteSheet, TextureComesFromTheMetadataBesideThePlistOrFromItsName) {
    assets.writePng("sheets/plain.png", solidPicture(8, 8, {0, 0, 255, 255}));
    assets.write("sheets/named.plist", sheetWith("<key>n.png</key><dict><key>frame</key><string>{{0,0},{2,2}}"
                                                 "</string></dict>",
                                                 2));
    assets.write("sheets/plain.plist", sheetWith("<key>p.png</key><dict><key>frame</key><string>{{0,0},{2,2}}"
                                                 "</string></dict>",
                                                 2, ""));
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/named.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/plain.plist"));
    // The widths tell the two pictures apart: the atlas is 64 pixels wide, plain.png only 8.
    EXPECT_EQ(cache.spriteFrameByName("n.png")->texture()->pixelsWide(), 64);
    EXPECT_EQ(cache.spriteFrameByName("p.png")->texture(),
              TextureCache::instance().addImage("sheets/plain.png"));
}

TEST_F(SpriteSheet, MissingOrCorruptSheetsLogAndAddNothing) {
    // A valid frame placed beside the faults. It must not appear in the cache either, so a sheet
    // is added whole or not at all.
    const std::string good =
        "<key>zz-good.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>";
    struct Case {
        const char* why;
        std::string text;  // empty: no file at all
    } cases[] = {
        {"missing file", ""},
        {"not XML", "<plist><dict><key>frames"},
        {"no frames", plist("<dict><key>metadata</key><dict/></dict>")},
        {"a malformed frame beside a good one",
         sheetWith(good + "<key>zz-bad.png</key><dict><key>frame</key><string>{{0,0},{2}}</string></dict>",
                   2)},
        {"a negative size", sheetWith("<key>zz-bad.png</key><dict><key>frame</key><string>{{0,0},{-2,2}}"
                                      "</string></dict>",
                                      2)},
        {"an unknown format", sheetWith(good, 9)},
        {"a missing texture", sheetWith(good, 2, "nowhere.png")},
        {"an escaping texture", sheetWith(good, 2, "../atlas.png")},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string name = "sheets/bad" + std::to_string(++n) + ".plist";
        if (!c.text.empty()) assets.write(name, c.text);
        // Emptied for each case, so that the line checked below belongs to this load.
        logged.clear();
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(name));
        EXPECT_FALSE(logged.empty());
        // A failed sheet must not count as loaded, or a later attempt would be skipped.
        EXPECT_FALSE(SpriteFrameCache::instance().isSheetLoaded(name));
        EXPECT_FALSE(SpriteFrameCache::instance().spriteFrameByName("zz-good.png"));
    }
}

TEST_F(SpriteSheet, UnloadingASheetSparesFramesInUseAndNamesTakenOver) {
    // Every frame is 4 by 4, so its x alone shows which sheet it came from: shared.png is at 4 in
    // a and at 8 in b.
    auto frameXml = [](const char* name, int x) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{4,4}}</string></dict>";
    };
    assets.write("sheets/a.plist", sheetWith(frameXml("a1.png", 0) + frameXml("shared.png", 4), 2));
    assets.write("sheets/b.plist", sheetWith(frameXml("shared.png", 8), 2));
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/a.plist"));
    // Neither the sprite nor the animation is in the scene, so these references keep them alive
    // over the frame below.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("a1.png");
    RefPtr<Animation> animation = Animation::create();
    animation->addSpriteFrame(cache.spriteFrameByName("a1.png"));
    // Loaded second, b takes the name shared.png over from a. Unloading a must then remove only
    // the names that still lead to its own frames.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/b.plist"));

    cache.removeSpriteFramesFromFile("sheets/a.plist");
    frame();
    EXPECT_FALSE(cache.spriteFrameByName("a1.png"));
    ASSERT_TRUE(cache.spriteFrameByName("shared.png")) << "b's frame of that name stays";
    EXPECT_EQ(cache.spriteFrameByName("shared.png")->rect().minX(), 8);
    ASSERT_TRUE(sprite->displayFrame());
    EXPECT_EQ(sprite->displayFrame()->rect(), Rect(0, 0, 4, 4));
    EXPECT_EQ(sprite->texture()->pixelsWide(), 64);
    EXPECT_EQ(animation->frames().front()->texture()->pixelsWide(), 64);

    // Unloaded, the sheet can be loaded again; loaded, it is not read again.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/a.plist"));
    // Loading a again takes the name back, so x is 4 once more.
    EXPECT_EQ(cache.spriteFrameByName("shared.png")->rect().minX(), 4);
    // With the file gone, the next call can succeed only if it does not read the sheet.
    std::filesystem::remove(assets.path("sheets/a.plist"));
    EXPECT_TRUE(cache.addSpriteFramesWithFile("sheets/a.plist"));
}

TEST_F(SpriteSheet, FramesDroppedAsUnusedComeBackWithTheirSheet) {
    auto frameXml = [](const char* name, int x) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{4,4}}</string></dict>";
    };
    assets.write("sheets/a.plist", sheetWith(frameXml("a1.png", 0) + frameXml("a2.png", 4), 2));
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/a.plist"));
    // The sprite uses a1.png, while nothing uses a2.png.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("a1.png");
    frame();

    cache.removeUnusedSpriteFrames();
    EXPECT_FALSE(cache.hasSpriteFrame("a2.png"));
    // The sheet was never unloaded by name, yet one of its frames is gone. Dropping a frame must
    // therefore end the sheet's loaded state, or this call would return true and leave a2.png
    // missing.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/a.plist"));
    ASSERT_TRUE(cache.spriteFrameByName("a2.png")) << "the sheet was not read again";
    EXPECT_EQ(cache.spriteFrameByName("a2.png")->rect().minX(), 4);
    ASSERT_TRUE(cache.spriteFrameByName("a1.png"));
}

TEST_F(SpriteSheet, PngSizeComesFromItsHeaderAndPixelsWaitForTheFirstDraw) {
    assets.writePng("pics/cut.png", solidPicture(24, 10, {0, 255, 0, 255}));
    // Keep the header, spoil the rest.
    auto bytes = *FileUtils::instance().readFile("pics/cut.png");
    // A PNG's signature takes 8 bytes and its header chunk 25, 33 in all. Cutting at 40 keeps the
    // width and height and loses all the pixel data.
    bytes.resize(40);
    std::ofstream(assets.path("pics/cut.png"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    logged.clear();
    Texture2D* texture = TextureCache::instance().addImage("pics/cut.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->contentSize(), (Size{24, 10}));
    EXPECT_TRUE(logged.empty()) << "nothing decoded yet";
    // Asking for the pixels forces the decoding, which fails here. The caller still gets an image
    // of the promised size, and the failure is logged.
    const Image* pixels = texture->pixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 24) << "a neutral tile of the same size";
    EXPECT_FALSE(logged.empty());
}

using RenderTextureWithoutGl = EngineTest;

TEST_F(RenderTextureWithoutGl, IsANodeOfItsSizeThatDrawsNothing) {
    auto* target = RenderTexture::create(120, 40);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->isReady());
    EXPECT_EQ(target->contentSize(), (Size{120, 40}));
    target->setPosition(60, 20);
    // The position is the centre: 60 - 120 / 2 and 20 - 40 / 2 put the corner at the origin.
    EXPECT_EQ(target->boundingBox(), Rect(0, 0, 120, 40));
    auto* node = Sprite::create(Texture2D::create(solidPicture(4, 4, {255, 0, 0, 255})));
    // The usual order of begin, render and end has to be harmless when there is nothing to draw
    // into.
    target->beginWithClear(0, 0, 0, 0.5f);
    target->render(node);
    target->end();
    EXPECT_TRUE(target->readPixels().empty());
    scene->addChild(target);
    frame();
    // The target was in the scene for this frame, yet neither it nor the sprite rendered into it
    // adds a quad.
    EXPECT_EQ(Director::instance().renderer().quadCount(), 0);
}

}  // namespace
}  // namespace engine::test
