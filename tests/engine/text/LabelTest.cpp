/*
 * Checks text from measuring to drawing by comparing labels with the font's own measurements, so
 * that few expectations depend on how wide a given glyph happens to be. Wrapping and alignment are
 * read from a label's layout, and ink from the alpha of its picture. The caches, the font library
 * and the director are reached through shared instances, so a test that counts cached or
 * rasterised texts clears the text cache first, and one that changes the cache's capacity, the
 * font path or the log observer sets it again before it ends.
 */
#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextCache.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

// Labels compared with widthOf() have to be created at this size too, or the two widths are not
// comparable.
constexpr float kSize = 20;

float widthOf(std::string_view text, std::string_view font = "Helvetica") {
    return FontLibrary::textWidth(text, font, kSize);
}

// Copies each line into its own string, so the result can outlive the layout. The label must have
// a layout, as the pointer is followed unchecked.
std::vector<std::string> linesOf(const Label* label) {
    std::vector<std::string> lines;
    for (const auto& line : label->layout()->lines) lines.emplace_back(label->layout()->lineText(line));
    return lines;
}

// The columns and rows that carry ink in a label's rasterised picture.
struct Ink {
    // -1 stands for no ink found, so a faint picture can have a total above zero and still no
    // edges.
    int left = -1, right = -1, top = -1, bottom = -1;
    long total = 0;
};
// The label must have a texture with pixels; one of blanks alone has a null texture and cannot be
// passed here.
Ink inkOf(const Label* label) {
    Ink ink;
    const Image* image = label->texture()->pixels();
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            int a = image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4 + 3];
            ink.total += a;
            // Faint pixels of a smoothed outline count in the total but do not move the edges.
            if (a < 128) continue;
            // The left edge needs the test for -1, which is less than every column; the right edge
            // does not, for the same reason.
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
            // Rows are visited from the top down, so the first row with ink is the top and the
            // last one met is the bottom.
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    }
    return ink;
}

class Text : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp() keeps the test's body from running, so the tests need not
        // check for the font themselves.
        ASSERT_TRUE(Label::fontAvailable()) << "the bundled CJK font is not installed";
    }
};

TEST_F(Text, MeasuresRunsAndStepsUtf8ByRealCharacterLength) {
    float han = widthOf("你");
    EXPECT_GT(han, 0);
    EXPECT_FLOAT_EQ(widthOf("你好"), 2 * han);
    EXPECT_GT(widthOf("  "), 0) << "blanks have width";
    EXPECT_GT(widthOf("a  "), widthOf("a")) << "trailing blanks count";
    EXPECT_GT(FontLibrary::lineHeight("Helvetica", kSize), kSize * 0.9f);

    // One, two, three and four byte characters, and malformed bytes counted one each.
    auto all = FontLibrary::fit("aé你😀\xff", "Helvetica", kSize, 1e6f);
    EXPECT_EQ(all.characters, 5u);
    // 1 + 2 + 3 + 4 bytes for the well-formed characters and 1 for the stray byte make 11.
    EXPECT_EQ(all.bytes, 11u);
    EXPECT_EQ(text::characterCount("aé你😀\xff"), 5u);
    EXPECT_EQ(text::firstCharacters("a你😀b", 3), "a你😀");

    // Room for two and a half characters yields two whole ones, 2 × 3 bytes, and the width
    // reported is that of the fitted text, not the limit.
    auto two = FontLibrary::fit("你好世界", "Helvetica", kSize, han * 2.5f);
    EXPECT_EQ(two.characters, 2u);
    EXPECT_EQ(two.bytes, 6u);
    EXPECT_FLOAT_EQ(two.width, 2 * han);
    // Nothing fits here, yet wrapping must still advance: the case of width 5 below puts one
    // character on each line.
    EXPECT_EQ(FontLibrary::fit("你好", "Helvetica", kSize, han / 2).characters, 0u);
}

TEST_F(Text, WrapsChineseLatinAndMixedText) {
    float han = widthOf("你");
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of 0 breaks only at newlines and keeps the empty line between two of them. In the
    // comma case the line has room for two characters, but breaking after them would put the comma
    // first, so the second character moves down with it. The extra 1 keeps rounding from breaking
    // a line that just fits.
    const Case cases[] = {
        {"一二三四五", han * 2.5f, {"一二", "三四", "五"}},
        {"hello world foo", widthOf("hello world") + 1, {"hello world", "foo"}},
        {"我爱cats和dogs", widthOf("我爱cats") + 1, {"我爱cats", "和dogs"}},
        {"一二，三", han * 2.5f, {"一", "二，", "三"}},  // a comma never starts a line
        {"你好", 5, {"你", "好"}},                       // a lone character that does not fit
        {"a\n\nb", 0, {"a", "", "b"}},
        {"天地\n玄黄宇宙", han * 3, {"天地", "玄黄宇", "宙"}},
    };
    for (const auto& c : cases) {
        Label* label = Label::create(c.text, "Helvetica", kSize, Size{c.width, 0}, TextAlign::Left);
        EXPECT_EQ(linesOf(label), c.lines) << c.text;
        // With a box height of 0 the text decides the height, and empty lines count: "a\n\nb" is
        // three line heights tall.
        EXPECT_FLOAT_EQ(label->contentSize().height,
                        label->lineHeight() * static_cast<float>(c.lines.size()));
    }
}

TEST_F(Text, BreaksWordsLongerThanTheLineAndHangsBlanksAtWraps) {
    const std::string word = "abcdefghijklmnopqrstuvwxyz";
    float wrap = widthOf("abcdefg");
    Label* label = Label::create(word, "Helvetica", kSize, Size{wrap, 0}, TextAlign::Left);
    auto lines = linesOf(label);
    ASSERT_GT(lines.size(), 2u);
    // Joined again, the pieces give the word back, so breaking inside a word neither loses a
    // letter nor adds a hyphen.
    EXPECT_EQ(std::accumulate(lines.begin(), lines.end(), std::string()), word);
    for (const auto& line : lines) EXPECT_LE(widthOf(line), wrap) << line;

    Label* spaced =
        Label::create("ab   cd", "Helvetica", kSize, Size{widthOf("ab") + 2, 0}, TextAlign::Right);
    EXPECT_EQ(linesOf(spaced), (std::vector<std::string>{"ab", "cd"}));
    // The hanging blanks do not push the right-aligned line to the left.
    EXPECT_FLOAT_EQ(spaced->layout()->lines[0].width, widthOf("ab"));

    // Blanks that end the text count, but never push a centred line out of its box.
    Label* trailing =
        Label::create("ab" + std::string(40, ' '), "Helvetica", kSize, Size{widthOf("ab") * 3, 0});
    ASSERT_EQ(trailing->lineCount(), 1);
    // Centring takes half of what the box has left over, which turns negative once the blanks
    // outrun it; the line then starts at 0.
    EXPECT_FLOAT_EQ(trailing->layout()->lines[0].x, 0);
}

TEST_F(Text, LabelsWithoutBoxAreAsBigAsTheirTextIncludingBlanks) {
    Label* blanks = Label::create("  ", "Helvetica", kSize);
    EXPECT_GT(blanks->contentSize().width, 0);
    EXPECT_GT(blanks->contentSize().height, 0);
    // A label can have a size and still no texture, so whoever asks for the texture has to expect
    // null.
    EXPECT_EQ(blanks->texture(), nullptr) << "nothing to draw";

    Label* trailing = Label::create("ab  ", "Helvetica", kSize);
    EXPECT_FLOAT_EQ(trailing->contentSize().width, widthOf("ab  "));
    EXPECT_GT(trailing->contentSize().width, Label::create("ab", "Helvetica", kSize)->contentSize().width);

    Label* empty = Label::create("", "Helvetica", kSize);
    // An empty string does not even get one line's height, unlike a string of blanks.
    EXPECT_EQ(empty->contentSize(), (Size{0, 0}));

    Label* twoLines = Label::create("长长的一行\n短", "Helvetica", kSize);
    // The widest line sets the width, not the last one or the sum.
    EXPECT_FLOAT_EQ(twoLines->contentSize().width, widthOf("长长的一行"));
    EXPECT_EQ(twoLines->lineCount(), 2);
}

TEST_F(Text, AlignsLinesInTheBox) {
    const Size box{200, 100};
    float w = widthOf("字"), lh = FontLibrary::lineHeight("Helvetica", kSize);
    struct Case {
        TextAlign align;
        VerticalAlign valign;
        float x, y;
    };
    const Case cases[] = {
        {TextAlign::Left, VerticalAlign::Top, 0, 0},
        {TextAlign::Center, VerticalAlign::Center, (200 - w) / 2, (100 - lh) / 2},
        {TextAlign::Right, VerticalAlign::Bottom, 200 - w, 100 - lh},
    };
    for (const auto& c : cases) {
        Label* label = Label::create("字", "Helvetica", kSize, box, c.align, c.valign);
        EXPECT_EQ(label->contentSize(), box);
        const auto& line = label->layout()->lines.at(0);
        EXPECT_FLOAT_EQ(line.x, c.x);
        EXPECT_FLOAT_EQ(line.y, c.y);
        // The ink lands where the layout says (rows of the picture run from the top).
        Ink ink = inkOf(label);
        // Layout points are compared with picture pixels directly, which holds only at a scale
        // factor of 1. The slack of one pixel is for lines that start at a fraction of a pixel.
        EXPECT_GE(ink.left, static_cast<int>(c.x) - 1);
        EXPECT_LE(ink.right, static_cast<int>(c.x + w) + 1);
        EXPECT_GE(ink.top, static_cast<int>(c.y));
        EXPECT_LE(ink.bottom, static_cast<int>(c.y + lh) + 1);
    }
}

TEST_F(Text, BoldNamesDrawBoldAndAnyOtherNameIsTheSameFont) {
    Label* regular = Label::create("永", "Helvetica", kSize);
    Label* other = Label::create("永", "Arial", kSize);
    Label* bold = Label::create("永", "Helvetica-Bold", kSize);
    // The pointers are compared, so the two labels must share one texture and not merely look
    // alike.
    EXPECT_EQ(regular->texture(), other->texture()) << "every regular name shares the picture";
    // Bold has to carry over a tenth more ink: against a regular total of 10000 it needs more than
    // 11000.
    EXPECT_GT(inkOf(bold).total, inkOf(regular).total * 11 / 10);
}

TEST_F(Text, KeepsPointSizesAndDrawsSharperInABiggerWindow) {
    Label* small = Label::create("剑气", "Helvetica", kSize);
    Size points = small->contentSize();
    Director::instance().setFrameSize({1920, 1280});
    ASSERT_FLOAT_EQ(Director::instance().scaleFactor(), 2);
    // Held by a RefPtr because it is used again after frame() and is not added to the scene.
    RefPtr<Label> big = Label::create("剑气", "Helvetica", kSize);
    EXPECT_EQ(big->contentSize(), points);
    // A picture has a whole number of pixels while the width in points may be fractional, hence
    // the tolerance.
    EXPECT_NEAR(big->texture()->pixelsWide(), points.width * 2, 2);
    EXPECT_NEAR(big->texture()->pixelsHigh(), points.height * 2, 2);

    // A label made before the resize follows on its next draw.
    scene->addChild(small);
    frame();
    EXPECT_EQ(small->texture(), big->texture());
}

TEST_F(Text, UnchangedLabelsAreNeverRasterisedAgain) {
    TextCache::instance().clear();
    // The counter runs on across tests, so only differences from this value mean anything.
    int before = Label::rasterizations();
    Label* first = Label::create("缓存测试", "Helvetica", kSize);
    EXPECT_EQ(Label::rasterizations(), before) << "measuring alone draws nothing";
    ASSERT_NE(first->texture()->pixels(), nullptr);
    EXPECT_EQ(Label::rasterizations(), before + 1);

    Label* second = Label::create("缓存测试", "Helvetica", kSize);
    second->texture()->pixels();
    // Neither a second label with the same look nor setting the same string again may cost a
    // rasterisation.
    first->setString("缓存测试");
    first->texture()->pixels();
    EXPECT_EQ(Label::rasterizations(), before + 1);

    first->setString("另一段");
    first->texture()->pixels();
    EXPECT_EQ(Label::rasterizations(), before + 2);
}

// Texts are looked up by every measure a layout depends on, however slightly they differ, so a
// label never shows the layout or glyphs of the same string in another look; each look is met
// twice, the second time from the cache.
TEST_F(Text, TheSameStringInAnotherLookIsNeverTakenFromTheCache) {
    TextCache::instance().clear();
    const std::string text = "剩余 00:12:34 江湖路远";
    struct Look {
        const char* font;
        float size;
        Size box;
        TextAlign align;
    };
    // Some looks differ by very little, a quarter of a point in size or 0.0004 in box width, so a
    // lookup that rounds its measures would mix them up. The last differs from the fourth in
    // alignment alone.
    const Look looks[] = {
        {"Helvetica", kSize, {}, TextAlign::Center},
        {"Helvetica-Bold", kSize, {}, TextAlign::Center},
        {"Helvetica", kSize + 0.25f, {}, TextAlign::Center},
        {"Helvetica", kSize, {widthOf("剩余 00:1"), 0}, TextAlign::Center},
        {"Helvetica", kSize, {widthOf("剩余 00:1") + 0.0004f, 0}, TextAlign::Center},
        {"Helvetica", kSize, {widthOf("剩余 00:1"), 0}, TextAlign::Right},
    };
    Label* label = Label::create(text, "Helvetica", kSize);
    for (int round = 0; round < 2; ++round) {
        for (const Look& look : looks) {
            SCOPED_TRACE(fmt::format("{} {} {}x{} align {} round {}", look.font, look.size, look.box.width,
                                     look.box.height, static_cast<int>(look.align), round));
            // The setters act one by one, so the label passes through mixtures of two looks; it is
            // compared only after the last of them.
            label->setFontName(look.font);
            label->setFontSize(look.size);
            label->setDimensions(look.box);
            label->setHorizontalAlignment(look.align);
            auto face = FontLibrary::instance().face(look.font, look.size);
            // Laid out directly, without the text cache, so a wrong entry cannot be compared with
            // itself.
            const TextLayout expected = layoutText(text, *face, look.box, look.align, VerticalAlign::Top);
            ASSERT_NE(label->layout(), nullptr);
            EXPECT_EQ(label->contentSize(), expected.size);
            ASSERT_EQ(label->lineCount(), static_cast<int>(expected.lines.size()));
            for (std::size_t i = 0; i < expected.lines.size(); ++i) {
                // Exact equality is meant: the same text, face and box must give the very same
                // numbers.
                EXPECT_EQ(label->layout()->lines[i].x, expected.lines[i].x);
                EXPECT_EQ(label->layout()->lineText(label->layout()->lines[i]),
                          expected.lineText(expected.lines[i]));
            }
            auto composed = TextCache::instance().get(text, look.font, look.size, look.box, look.align,
                                                      VerticalAlign::Top, 1, true);
            ASSERT_TRUE(composed && composed->glyphs);
            EXPECT_EQ(composed->glyphs->face->isBold(), FontLibrary::isBoldName(look.font));
            EXPECT_EQ(composed->glyphs->face->size(), look.size);
        }
    }
}

// A ticking countdown's passing strings do not pile up in the cache, while a string another
// label shows stays, and one that comes back is laid out as before.
TEST_F(Text, ACountdownsPassingStringsAreForgottenButNotWhatOthersShow) {
    TextCache::instance().clear();
    // Turns seconds into text: 595 gives "00:09:55".
    auto countdown = [](int left) { return fmt::format("00:{:02}:{:02}", left / 60, left % 60); };
    Label* ticking = Label::create(countdown(600), "Helvetica", kSize);
    Label* still = Label::create(countdown(595), "Helvetica", kSize);
    ticking->setPosition(480, 320);
    still->setPosition(480, 200);
    scene->addChild(ticking);
    scene->addChild(still);
    const Size first = ticking->contentSize();
    // The sixth step, 595, is the very string the still label shows, so moving on from it must not
    // drop the entry both have used.
    for (int left = 600; left >= 560; --left) {
        ticking->setString(countdown(left));
        frame();
    }
    EXPECT_LE(TextCache::instance().size(), 4u) << "one text a tick would be 42";
    auto shown = TextCache::instance().get(countdown(595), "Helvetica", kSize, {}, TextAlign::Center,
                                           VerticalAlign::Top, Director::instance().scaleFactor());
    // The same layout object, not just an equal one, shows that the entry was kept and not built
    // anew.
    EXPECT_EQ(shown->layout.get(), still->layout()) << "the still label's text is the one it shows";
    ticking->setString(countdown(600));
    frame();
    EXPECT_EQ(ticking->contentSize(), first);
    EXPECT_EQ(linesOf(ticking), std::vector<std::string>{countdown(600)});
}

TEST_F(Text, TheCacheIsBoundedAndLabelsKeepWhatTheyShow) {
    TextCache::instance().clear();
    // The second limit is far too high to matter here, so the count of two alone decides what is
    // dropped.
    TextCache::instance().setCapacity(2, 1u << 30);
    Label* a = Label::create("甲", "Helvetica", kSize);
    Label::create("乙", "Helvetica", kSize);
    Label::create("丙", "Helvetica", kSize);
    EXPECT_EQ(TextCache::instance().size(), 2u);
    // Whether or not its entry was dropped, the first label can still produce its picture, in the
    // size its texture states.
    ASSERT_NE(a->texture(), nullptr);
    EXPECT_EQ(a->texture()->pixels()->width, a->texture()->pixelsWide());
    TextCache::instance().setCapacity(2048, 64u << 20);
}

TEST_F(Text, AMissingFontGivesOneLogLineAndEmptyLabels) {
    std::vector<std::string> lines;
    // The observer writes to a local vector, so it has to be removed before this test returns.
    setLogObserver([&](std::string_view line) { lines.emplace_back(line); });
    FontLibrary::instance().setPath("no-such-font.ttc");
    EXPECT_FALSE(Label::fontAvailable());
    Label* label = Label::create("无字", "Helvetica", kSize);
    RefPtr<Label> boxed = Label::create("无字", "Helvetica", kSize, Size{50, 20});
    scene->addChild(label);
    frame();
    // Put back ahead of the checks, since the fatal one below could leave the test early and later
    // tests need the font.
    FontLibrary::instance().setPath("");
    setLogObserver(nullptr);

    EXPECT_EQ(label->contentSize(), (Size{0, 0}));
    EXPECT_EQ(boxed->contentSize(), (Size{50, 20}));
    EXPECT_EQ(label->texture(), nullptr);
    // One line in total, though the availability check, two labels and a frame all came while the
    // font was missing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("font"), std::string::npos);
    EXPECT_TRUE(Label::fontAvailable());
}

TEST_F(Text, AtlasLabelsDrawOneCellACharacterAndSkipTheRest) {
    Image digits;
    digits.width = 50;  // five cells of 10 × 16 on a row, two rows: "0" to "9"
    digits.height = 32;
    digits.rgba.assign(std::size_t{50} * 32 * 4, 255);
    TextureCache::instance().addImage(std::move(digits), "test/digits.png");
    LabelAtlas* atlas = LabelAtlas::create("7:3中", "test/digits.png", 10, 16, '0');
    // ':' follows '9' in ASCII, so it would be cell 10, past the last cell, 9. It and the Chinese
    // character take no room, which leaves 2 × 10 points of width.
    EXPECT_EQ(atlas->contentSize(), (Size{20, 16}));

    Renderer renderer;
    renderer.begin({960, 640});
    atlas->draw(renderer, Affine{});
    ASSERT_EQ(renderer.quadCount(), 2);
    const auto& v = renderer.vertices();
    // "7" is the third cell of the second row, "3" the fourth of the first; the second quad
    // follows the first without a gap. The small picture is read from its place in the shared
    // pages.
    const TextAtlas::Slot* place = TextureCache::instance().textureForKey("test/digits.png")->sharedPlace();
    ASSERT_TRUE(place);
    const Rect r = place->rect();
    constexpr float kPage = TextAtlas::kPageSize;
    // Maps a fraction of the small picture to a coordinate on the shared page, wherever the
    // picture was placed.
    auto pageU = [&](float x) { return (r.minX() + x * r.size.width) / kPage; };
    auto pageV = [&](float y) { return (r.minY() + y * r.size.height) / kPage; };
    // With five cells a row, 7 is column 2 of row 1: 20 / 50 = 0.4 and 16 / 32 = 0.5. 3 is column
    // 3 of row 0, giving 0.6 and 0. Each quad has four vertices, so 2 and 6 are the same corner of
    // the two quads.
    EXPECT_FLOAT_EQ(v[2].u, pageU(0.4f));
    EXPECT_FLOAT_EQ(v[2].v, pageV(0.5f));
    EXPECT_FLOAT_EQ(v[6].u, pageU(0.6f));
    EXPECT_FLOAT_EQ(v[6].v, pageV(0.0f));
    EXPECT_FLOAT_EQ(v[4].x, 10);

    LabelAtlas* missing = LabelAtlas::create("12", "test/no-such-digits.png", 10, 16, '0');
    missing->draw(renderer, Affine{});
    // The renderer was not begun again, so the two earlier quads still count and a missing picture
    // adds none.
    EXPECT_EQ(renderer.quadCount(), 2);
}

}  // namespace
}  // namespace engine::test
