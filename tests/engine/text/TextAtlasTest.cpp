// Labels drawn from the shared pages of the text atlas, through a real GLES context: many texts
// in one draw call, each looking as its own picture would, and a changed text costing only the
// glyphs new to the pages.
#include <fmt/format.h>

#include <cstdlib>

#include "engine/text/Font.h"
#include "engine/text/Glyphs.h"
#include "engine/text/Label.h"
#include "engine/text/TextAtlas.h"
#include "engine/text/TextCache.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/text/OwnPicture.h"

namespace engine::test {
namespace {

class TextAtlasDraw : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_TRUE(Label::fontAvailable());
        TextCache::instance().clear();
        // Faces opened anew have no glyphs yet, and fresh pages hold only this test's texts.
        FontLibrary::instance().setPath(FontLibrary::instance().path());
        TextAtlas::instance().clear();
    }
};

TEST_F(TextAtlasDraw, TwoHundredDifferentLabelsTakeOneDrawCall) {
    for (int i = 0; i < 200; ++i) {
        Label* label =
            Label::create(fmt::format("第{}行 江湖{}", i, i * 7), i % 2 ? "Helvetica-Bold" : "Helvetica",
                          10 + static_cast<float>(i % 5) * 2.2f);
        label->setPosition(static_cast<float>(i % 10) * 9, static_cast<float>(i / 10) * 3);
        scene->addChild(label);
    }
    draw();
    EXPECT_EQ(context->backend().lastDrawCalls(), 1);
    EXPECT_EQ(TextAtlas::instance().pageCount(), 1u);
}

// Fractional places, tints, fades, bold and several lines: the pixels are those of the label's
// own picture, edges included, for the page repeats each picture's edge around it.
TEST_F(TextAtlasDraw, ALabelLooksAsItsOwnPictureWherever) {
    struct Case {
        const char* text;
        const char* font;
        float size;
        Vec2 at;
        Color3B tint;
        uint8_t opacity;
    };
    const Case cases[] = {
        {"江湖路远 AV", "Helvetica", 19.8f, {48.3f, 30.5f}, {255, 255, 255}, 255},
        {"倚天剑×1", "Helvetica-Bold", 14, {40.5f, 20.25f}, {255, 200, 0}, 180},
        {"第一行\n第二行长", "Helvetica", 12, {30.7f, 32.1f}, {90, 255, 120}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scene->removeAllChildren();
        RefPtr<Label> label = Label::create(c.text, c.font, c.size);
        label->setPosition(c.at);
        label->setColor(c.tint);
        label->setOpacity(c.opacity);
        scene->addChild(label.get());
        Image fromAtlas = draw();
        scene->removeAllChildren();
        OwnPicture* own = OwnPicture::create(label.get());
        own->setPosition(c.at);
        own->setOpacity(c.opacity);
        scene->addChild(own);
        Image fromOwn = draw();
        int worst = 0;
        for (std::size_t i = 0; i < fromOwn.rgba.size(); ++i)
            worst = std::max(worst, std::abs(int(fromOwn.rgba[i]) - int(fromAtlas.rgba[i])));
        EXPECT_LE(worst, 1);
    }
}

// A text that stays as it was drawn keeps its picture, one quad for each run of ink, and so does
// a label filled in once on screen. Once a label's string keeps changing on screen, every string
// it shows is laid out over glyphs in the pages, and only a glyph new to them (with the seams it
// shares with its neighbours) is rasterised and uploaded.
TEST_F(TextAtlasDraw, OnlyALabelThatKeepsChangingDrawsFromGlyphs) {
    Label* still = Label::create("不变的标题", "Helvetica", 12);
    Label* filled = Label::create("", "Helvetica", 12);
    filled->setString("回复的内容");
    Label* clock = Label::create("--:--", "Helvetica", 12);
    // On whole pixels, where labels can draw their glyphs.
    for (Label* label : {still, filled, clock}) {
        label->setAnchorPoint({0, 0});
        scene->addChild(label);
    }
    filled->setPosition(0, 20);
    clock->setPosition(40, 40);
    const std::size_t made = glyphPicturesMade();
    draw();
    clock->setString("00:59");
    draw();
    EXPECT_EQ(glyphPicturesMade(), made) << "stable texts and a value filled in once make no glyphs";
    const int rasterised = Label::rasterizations();
    std::size_t uploaded = TextAtlas::instance().uploadedPixels();
    draw();
    EXPECT_EQ(TextAtlas::instance().uploadedPixels(), uploaded) << "an unchanged frame uploads nothing";

    clock->setString("00:58");
    draw();
    EXPECT_GT(glyphPicturesMade(), made) << "the clock's glyphs go into the pages";
    uploaded = TextAtlas::instance().uploadedPixels();
    std::size_t before = glyphPicturesMade();
    for (const char* tick : {"00:59", "00:58", "00:55", "00:58"}) {
        clock->setString(tick);
        draw();
    }
    EXPECT_LE(glyphPicturesMade() - before, 3u) << "only the 5 and its seams";
    const std::size_t picture = static_cast<std::size_t>(clock->texture()->pixelsWide() + 2) *
                                static_cast<std::size_t>(clock->texture()->pixelsHigh() + 2);
    EXPECT_LT(TextAtlas::instance().uploadedPixels() - uploaded, picture) << "a glyph, not the text";
    before = glyphPicturesMade();
    clock->setString("00:59");
    draw();
    EXPECT_EQ(glyphPicturesMade(), before) << "a string shown before costs nothing new";
    EXPECT_EQ(Label::rasterizations(), rasterised) << "no text's picture is made";
}

// On half pixels a window pixel at the text's edge mixes the edge with its repetition; a countdown
// whose digits have ink there still draws from glyphs, and a tick uploads only what is new to the
// pages.
TEST_F(TextAtlasDraw, ACountdownOnHalfPixelsWithInkAtItsEdgeDrawsFromGlyphs) {
    struct Case {
        const char* font;
        Vec2 at;
    };
    for (const Case& c : {Case{"Helvetica", {40.5f, 40.5f}}, Case{"Helvetica-Bold", {40.5f, 40}}}) {
        SCOPED_TRACE(c.font);
        scene->removeAllChildren();
        Label* clock = Label::create("--:--", c.font, 12);
        clock->setAnchorPoint({0, 0});
        clock->setPosition(c.at);
        scene->addChild(clock);
        for (const char* tick : {"--:--", "00:59", "00:58"}) {
            clock->setString(tick);
            draw();
        }
        const int rasterised = Label::rasterizations();
        const std::size_t uploaded = TextAtlas::instance().uploadedPixels();
        for (const char* tick : {"00:57", "00:56", "00:55", "00:54"}) {
            clock->setString(tick);
            draw();
        }
        EXPECT_EQ(Label::rasterizations(), rasterised) << "no text's picture is made";
        const std::size_t picture = static_cast<std::size_t>(clock->texture()->pixelsWide() + 2) *
                                    static_cast<std::size_t>(clock->texture()->pixelsHigh() + 2);
        EXPECT_LT(TextAtlas::instance().uploadedPixels() - uploaded, 4 * picture) << "new glyphs, not texts";
        const std::size_t made = glyphPicturesMade(), before = TextAtlas::instance().uploadedPixels();
        for (const char* tick : {"00:58", "00:55", "00:57"}) {
            clock->setString(tick);
            draw();
        }
        EXPECT_EQ(glyphPicturesMade(), made) << "strings shown before cost nothing new";
        EXPECT_EQ(TextAtlas::instance().uploadedPixels(), before);
        const Image& shown = *clock->texture()->pixels();
        int inkAtRight = 0;
        for (int y = 0; y < shown.height; ++y)
            inkAtRight += shown.rgba[(static_cast<std::size_t>(y + 1) * shown.width - 1) * 4 + 3] != 0;
        EXPECT_GT(inkAtRight, 0) << "the 7 has ink at the picture's right edge";
    }
}

}  // namespace
}  // namespace engine::test
