#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// The environment variable wins; otherwise the path is worked out from where this source file lay
// when it was compiled. From tests/engine/art three steps up lead to the project's root. The ".."
// steps are folded as text, without looking at the disk.
std::string projectAssets() {
    if (const char* dir = std::getenv("WUXIA_SOURCE_DIR")) return std::string(dir) + "/assets";
    return (fs::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

// Two throw-away roots searched before the project's assets (which hold the motifs).
class StandInArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        // The observer holds `this`, so it must be taken away before the fixture is destroyed.
        setLogObserver([this](std::string_view line) { logs.emplace_back(line); });
        base = fs::temp_directory_path() /
               fmt::format("standin-{}", ::testing::UnitTest::GetInstance()->random_seed());
        // A folder for each test by name, so that no test finds another's manifests.
        base /= ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // An earlier run that broke off may have left files here.
        fs::remove_all(base);
        fs::create_directories(base / "first/manifests");
        fs::create_directories(base / "second/manifests");
        // The order is part of what is tested: names in "first" win over names in "second".
        FileUtils::instance().setSearchRoots(
            {(base / "first").string(), (base / "second").string(), projectAssets()});
        // A texture cached by an earlier test would be handed out in place of one from the new
        // manifests.
        TextureCache::instance().removeAll();
    }
    void TearDown() override {
        setLogObserver({});
        TextureCache::instance().removeAll();
        FileUtils::instance().setSearchRoots({projectAssets()});
        // Loads again once the roots point back to the project, so that later tests do not see
        // lines from the folders about to be deleted.
        StandInArt::instance().load();
        fs::remove_all(base);
    }
    void write(const std::string& root, const std::string& file, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before load() reads it. Writing the same file again replaces it.
        std::ofstream(base / root / "manifests" / file) << text;
    }
    bool logged(std::string_view part) const {
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    StandInArt& art() { return StandInArt::instance(); }

    fs::path base;
    std::vector<std::string> logs;
};

// How many pixels of two pictures of one size differ.
int differing(const Image& a, const Image& b) {
    // Walks both pictures by the size of the first, four bytes to a pixel, so a smaller second one
    // would be read past its end.
    int count = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        if (std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0) ++count;
    return count;
}

struct PatternCase {
    const char* pattern;
    const char* name;
    bool matches;
    // The number picked out of the name, or -1 when the pattern has none. It counts only where
    // `matches` is true.
    int frame;
};

TEST(StandInPatternTest, MatchesNamesAndPicksTheFrameNumber) {
    // The rows come in pairs, a name that fits beside one that just misses. In {01..12} the
    // leading zero sets the width, so 09 fits and 9 does not.
    const PatternCase cases[] = {
        {"ui/UI_19.png", "ui/UI_19.png", true, -1},
        {"ui/UI_19.png", "ui/UI_190.png", false, -1},
        {"item/*.png", "item/sword.png", true, -1},
        {"item/*.png", "item/.png", true, -1},
        {"item/*.png", "item/sub/sword.png", false, -1},  // a star stays within one folder step
        {"*.png", "GUI_003.png", true, -1},
        {"*_gongji_%d.png", "1001_gongji_7.png", true, 7},
        {"*_gongji_%d.png", "1001_gongji_.png", false, -1},
        {"role_%d_attack_%d.png", "role_12_attack_3.png", true, 3},  // the last number is the frame
        {"fx_{1..6}.png", "fx_6.png", true, 6},
        {"fx_{1..6}.png", "fx_7.png", false, -1},
        {"fx_{01..12}.png", "fx_09.png", true, 9},
        {"fx_{01..12}.png", "fx_9.png", false, -1},  // a padded range asks for the digits
        {"%.png", "%.png", true, -1},                // a percent sign alone is a letter
        {"%.png", "1.png", false, -1},
    };
    for (const auto& c : cases) {
        auto pattern = StandInPattern::parse(c.pattern);
        ASSERT_TRUE(pattern) << c.pattern;
        // A value no row expects, so a matcher that forgets to set the frame is caught even where
        // the answer is -1.
        int frame = -2;
        EXPECT_EQ(pattern->matches(c.name, &frame), c.matches) << c.pattern << " ~ " << c.name;
        if (c.matches) {
            EXPECT_EQ(frame, c.frame) << c.pattern << " ~ " << c.name;
        }
    }
    // These are refused when parsed, before any name is compared: steps out of the folder,
    // absolute paths, empty folder steps, backslashes, and ranges that run downwards or lack an
    // end.
    for (const char* unsafe :
         {"../*.png", "/abs/*.png", "a//b.png", "a\\b.png", "x_{3..1}.png", "x_{1..}.png", ""})
        EXPECT_FALSE(StandInPattern::parse(unsafe)) << unsafe;
}

TEST(StandInPatternTest, ReadsTints) {
    // A dash is a valid tint that changes nothing, as opposed to a failed parse.
    EXPECT_EQ(StandInTint::parse("-"), StandInTint{});
    auto jade = StandInTint::parse("jade");
    ASSERT_TRUE(jade);
    EXPECT_TRUE(jade->recolour);
    // Each digit of the short form is doubled: a becomes aa, 3 becomes 33, c becomes cc.
    auto hex = StandInTint::parse("#a3c");
    ASSERT_TRUE(hex);
    EXPECT_EQ(hex->colour, (Color3B{0xaa, 0x33, 0xcc}));
    // A colour and grey may be joined by a plus, with or without spaces.
    auto both = StandInTint::parse("#102030 + grey");
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->grey);
    EXPECT_EQ(both->colour, (Color3B{0x10, 0x20, 0x30}));
    // Wrong length, digits that are not hex, an unknown name, two colours at once, and a plus with
    // nothing after it.
    for (const char* bad : {"#12", "#zzzzzz", "mauve", "jade+gold", "grey+"})
        EXPECT_FALSE(StandInTint::parse(bad)) << bad;
}

TEST_F(StandInArtTest, SkipsBadLinesWithTheirPlaceAndKeepsTheRest) {
    write("first", "shop.txt",
          "# a comment, then a blank line\n"
          "\n"
          "shop/ok.png, 120 x 40, button, jade, 买入, 卖出\n"
          "shop/no-size.png, button, -\n"
          "shop/bad-size.png, 0 x 40, button, -\n"
          "shop/huge.png, 5000x40, button, -\n"
          "shop/bad-motif.png, 10x10, Button!, -\n"
          "shop/unknown-motif.png, 10x10, nothing_like_it, -\n"
          "shop/bad-tint.png, 10x10, button, mauve\n"
          "../escape.png, 10x10, button, -\n"
          "shop/ok2.png,64×32,cell,-\r\n");
    art().load();
    EXPECT_EQ(art().sizeFor("shop/ok.png"), (Size{120, 40}));
    EXPECT_EQ(art().sizeFor("shop/ok2.png"), (Size{64, 32}));
    ASSERT_TRUE(art().lineFor("shop/ok.png"));
    // The caption is all that follows the fourth comma, so a comma inside it is kept.
    EXPECT_EQ(art().lineFor("shop/ok.png")->caption, "买入, 卖出");
    for (const char* name : {"shop/no-size.png", "shop/bad-size.png", "shop/huge.png", "shop/bad-motif.png",
                             "shop/unknown-motif.png", "shop/bad-tint.png"})
        EXPECT_FALSE(art().sizeFor(name)) << name;
    // Each refused line is reported with its own number, counted with the comment and the blank
    // line.
    for (int line = 4; line <= 10; ++line)
        EXPECT_TRUE(logged(fmt::format("manifests/shop.txt:{}:", line))) << line;
    EXPECT_FALSE(logged("shop.txt:3:"));
}

TEST_F(StandInArtTest, ExactNamesBeatPatternsAndEarlierRootsKeepTheirNames) {
    write("first", "a.txt",
          "item/*.png, 10 x 10, cell, -\n"
          "item/gem_*.png, 20 x 20, icon_gem, -\n"
          "item/gem_red.png, 30 x 30, icon_gem, red\n");
    // The file has the same name as the one in the first root, yet both are read: item/new.png
    // comes from here.
    write("second", "a.txt",
          "item/gem_red.png, 99 x 99, icon_gem, -\n"
          "item/*.png, 99 x 99, cell, -\n"
          "item/new.png, 40 x 40, cell, -\n");
    write("second", "b.txt", "item/new.png, 50 x 50, cell, -\n");
    art().load();
    EXPECT_EQ(art().sizeFor("item/sword.png"), (Size{10, 10}));
    // gem_blue fits both patterns of the first root and takes the narrower one, which is also the
    // later line.
    EXPECT_EQ(art().sizeFor("item/gem_blue.png"), (Size{20, 20}));
    EXPECT_EQ(art().sizeFor("item/gem_red.png"), (Size{30, 30}));
    EXPECT_EQ(art().sizeFor("item/new.png"), (Size{40, 40}));
    // Repeating a pattern from an earlier root is an ordinary override and is not reported.
    // Repeating a name within one root is, with both places.
    EXPECT_FALSE(logged("item/*.png is already"));
    EXPECT_TRUE(logged("manifests/b.txt:1: item/new.png is already drawn by manifests/a.txt:3"));
    EXPECT_FALSE(art().sizeFor("item/../secret.png"));
    EXPECT_FALSE(art().sizeFor("/item/x.png"));
}

TEST_F(StandInArtTest, AnimationFramesCycleThroughThePoses) {
    write("first", "fight.txt",
          "fight/*_gongji_{01..08}.png, 120 x 160, figure_attack, -\n"
          "fight/*_daiji_%d.png, 120 x 160, figure, jade\n");
    art().load();
    EXPECT_EQ(art().motifFor("fight/7_gongji_01.png"), "figure_attack_1");
    EXPECT_EQ(art().motifFor("fight/7_gongji_03.png"), "figure_attack_3");
    // With three poses the fourth frame starts over: (4 - 1) % 3 + 1 = 1.
    EXPECT_EQ(art().motifFor("fight/7_gongji_04.png"), "figure_attack_1");
    // Nine lies outside 01..08, so no line covers the name at all.
    EXPECT_FALSE(art().motifFor("fight/7_gongji_09.png"));
    EXPECT_EQ(art().motifFor("fight/7_daiji_5.png"), "figure");  // no poses: one picture for all
    EXPECT_EQ(art().sizeFor("fight/7_daiji_5.png"), (Size{120, 160}));
}

TEST_F(StandInArtTest, TexturesKnowTheirSizeWithoutDrawingAndDrawOnDemand) {
    write("first", "ui.txt",
          "ui/ok.png, 150 x 56, button, -, 确定\n"
          "ui/plain.png, 150 x 56, button, -\n");
    art().load();
    // The counter runs on from test to test, so only the difference means anything.
    int before = art().renderCount();
    Texture2D* texture = TextureCache::instance().addImage("ui/ok.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelsWide(), 150);
    EXPECT_EQ(texture->pixelsHigh(), 56);
    // The size came from the manifest line alone; the picture is drawn at the first call of
    // pixels().
    EXPECT_EQ(art().renderCount(), before);
    EXPECT_EQ(TextureCache::instance().addImage("ui/missing.png"), nullptr);
    EXPECT_TRUE(logged("missing ui/missing.png"));

    const Image* pixels = texture->pixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(art().renderCount(), before + 1);
    ASSERT_EQ(pixels->width, 150);
    ASSERT_EQ(pixels->height, 56);
    // Not blank: opaque almost everywhere, and more than a few colours.
    int opaque = 0;
    std::set<uint32_t> colours;
    for (std::size_t i = 0; i + 3 < pixels->rgba.size(); i += 4) {
        opaque += pixels->rgba[i + 3] > 200;
        // Packs red, green and blue into one number, so that the set counts distinct colours
        // without regard to alpha.
        colours.insert(pixels->rgba[i] << 16 | pixels->rgba[i + 1] << 8 | pixels->rgba[i + 2]);
    }
    // Eight tenths of the 8400 pixels, which leaves room for see-through corners.
    EXPECT_GT(opaque, 150 * 56 * 8 / 10);
    EXPECT_GT(colours.size(), 20u);

    // The caption is drawn in the middle, light on the dark lacquer.
    auto plain = art().render("ui/plain.png");
    ASSERT_TRUE(plain);
    int changed = 0, light = 0;
    // Only the middle of the button is searched, rows 10 to 45 and columns 30 to 119, to keep the
    // frame out of the count.
    for (int y = 10; y < 46; ++y) {
        for (int x = 30; x < 120; ++x) {
            std::size_t i = (static_cast<std::size_t>(y) * 150 + x) * 4;
            changed += std::memcmp(&pixels->rgba[i], &plain->rgba[i], 4) != 0;
            light += pixels->rgba[i] > 230 && pixels->rgba[i + 1] > 220 && pixels->rgba[i + 2] > 190;
        }
    }
    EXPECT_GT(changed, 200);
    EXPECT_GT(light, 100);
    // The top row must be the same in both, so the caption does not spill over the edge.
    for (std::size_t x = 0; x < 150; ++x)
        EXPECT_EQ(std::memcmp(&pixels->rgba[x * 4], &plain->rgba[x * 4], 4), 0) << x;
}

TEST_F(StandInArtTest, TintsRecolourTheAccentAndGreyOut) {
    art().load();
    auto red = art().renderMotif("button", 120, 40);
    auto jade = art().renderMotif("button", 120, 40, *StandInTint::parse("jade"));
    auto grey = art().renderMotif("button", 120, 40, *StandInTint::parse("grey"));
    ASSERT_TRUE(red && jade && grey);
    // The first byte of the pixel at column 60, row 20, the centre of the button.
    std::size_t mid = (std::size_t{20} * 120 + 60) * 4;
    // Without a tint the accent is red, so red outweighs green; with jade it is the other way
    // round.
    EXPECT_GT(red->rgba[mid], red->rgba[mid + 1]);
    EXPECT_GT(jade->rgba[mid + 1], jade->rgba[mid]);
    for (std::size_t i = 0; i + 3 < grey->rgba.size(); i += 4) {
        // Grey means that the three channels are equal, and this holds for the whole picture and
        // not just the accent.
        ASSERT_EQ(grey->rgba[i], grey->rgba[i + 1]);
        ASSERT_EQ(grey->rgba[i + 1], grey->rgba[i + 2]);
    }
}

TEST_F(StandInArtTest, FramesKeepTheirCornersWhenStretched) {
    art().load();
    auto square = art().renderMotif("window", 240, 240);
    auto wide = art().renderMotif("window", 600, 240);
    ASSERT_TRUE(square && wide);
    ASSERT_EQ(wide->width, 600);
    int differ = 0;
    for (std::size_t y = 0; y < 50; ++y) {
        for (std::size_t x = 0; x < 50; ++x) {
            // The same corner pixel in both pictures. The rows are 240 and 600 pixels long, so the
            // offsets differ; the right corner is counted back from 239 and 599.
            differ += std::memcmp(&square->rgba[(y * 240 + x) * 4], &wide->rgba[(y * 600 + x) * 4], 4) != 0;
            differ += std::memcmp(&square->rgba[(y * 240 + 239 - x) * 4],
                                  &wide->rgba[(y * 600 + 599 - x) * 4], 4) != 0;
        }
    }
    EXPECT_EQ(differ, 0);
    // A motif without slices stretches to fill the whole size.
    auto stretched = art().renderMotif("mountains", 300, 60);
    ASSERT_TRUE(stretched);
    EXPECT_EQ(stretched->width, 300);
    // The alpha of the very first pixel: the picture reaches into its corner.
    EXPECT_EQ(stretched->rgba[3], 255);
    // Shows that the tint reaches the window too, and that the comparison does notice pictures
    // that differ.
    EXPECT_GT(differing(*square, *art().renderMotif("window", 240, 240, *StandInTint::parse("grey"))), 1000);
}

}  // namespace
}  // namespace engine::test
