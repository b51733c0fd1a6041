// Texts composed from single glyphs in the shared pages hold, byte for byte, the pictures the
// line renderer makes of them: over the game's own texts (its screens' and the sandbox's replies),
// digits and countdowns, Latin names and both kinds of punctuation, in both weights, at the sizes
// the game uses and at window scales 1, 1.5 and 2. Lines that cannot be composed keep their
// picture; how many there are is printed, and they stay few.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "engine/text/TextCache.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

constexpr float kSizes[] = {12, 15.8f, 16, 17, 19, 19.8f, 23, 23.8f, 31.8f, 35, 35.8f, 47.8f};
constexpr float kScales[] = {1, 1.5f, 2};
constexpr const char* kFonts[] = {"Helvetica", "Helvetica-Bold"};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool hasWide(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The quoted texts with Chinese in them of the game's sources and of the sandbox's replies, split
// at line feeds.
std::vector<std::string> gameTexts() {
    std::set<std::string> texts;
    const char* root = std::getenv("WUXIA_SOURCE_DIR");
    if (!root) return {};
    const std::regex quoted(R"re("((?:[^"\\\n]|\\.)*)")re");
    auto collect = [&](const std::filesystem::path& folder, std::initializer_list<std::string_view> kinds) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            if (std::find(kinds.begin(), kinds.end(), ext) == kinds.end()) continue;
            const std::string source = readAll(entry.path());
            for (std::sregex_iterator it(source.begin(), source.end(), quoted), end; it != end; ++it) {
                std::string text = (*it)[1];
                if (!hasWide(text)) continue;
                for (std::size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
                if (text.find('\\') != std::string::npos) continue;
                std::size_t begin = 0;
                for (std::size_t feed; (feed = text.find('\n', begin)) != std::string::npos; begin = feed + 1)
                    texts.insert(text.substr(begin, feed - begin));
                texts.insert(text.substr(begin));
            }
        }
    };
    collect(std::filesystem::path(root) / "Classes", {".cpp", ".h"});
    collect(std::filesystem::path(root) / "sandbox" / "replies", {".txt"});
    texts.erase("");
    return {texts.begin(), texts.end()};
}

// Texts that every combination of weight, size and scale is tried on.
const std::vector<std::string> kEveryWay = {
    "0123456789",
    "00:59",
    "剩余时间：00:12:34",
    "23:59:59",
    "倒计时 3秒",
    "12,345,678",
    "+1024",
    "-99%",
    "Lv.88",
    "VIP12",
    "Li Xiaoyao",
    "Zhao Ling'er",
    "WAVAy Tj fi",
    "(x1)",
    "【天下第一】",
    "（全角）",
    "“引号”‘单’",
    "，。、；：？！…",
    ",.;:?!",
    "《江湖》「剑」『刀』",
    "倚天剑×1",
    "金创药 ×99",
    "第1行 江湖 84",
    "　全角空格　",
    " a b ",
    "j",
    "_",
    "|",
    "苏州城·剑阁",
    // Kerned pairs, each in lines of another script and beside glyphs that kern with nothing.
    "VIP0 Lv.10",
    "AV(L)Y.T0",
    "等级LV0：W0,V",
};

uint8_t alphaAt(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

// The picture's pixel at (x, y), its edge repeated around it as its place in the pages repeats it.
uint8_t edgeRepeatedAt(const Image& image, int x, int y) {
    return alphaAt(image, std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

// The window pixels along one axis whose centres fall in [from, to) of the text's pixels, or in
// (from, to] where the rasteriser takes a centre on an edge for the quad after it; `off` is half a
// pixel on half pixels.
std::pair<int, int> centresWithin(float from, float to, float off, bool later) {
    auto first = [&](float edge) {
        const float at = edge - 0.5f + off;
        return later ? static_cast<int>(std::floor(at)) + 1 : static_cast<int>(std::ceil(at));
    };
    return {first(from), first(to)};
}

// Whether the pieces, drawn on whole or half pixels along each axis, give each window pixel what
// the picture drawn over the text's box gives it: a window pixel reads one of the picture's pixels,
// or on a half pixel the two (or four) around its centre, the edge's repetition at the picture's
// edges. Of the pieces over a window pixel, one at most may read ink, and the same as the
// picture, since blending two would combine them otherwise. Window pixels whose centres fall on
// the box's edge are taken for one side or the other, as rasterisers do either.
bool drawsAsThePicture(const std::vector<GlyphPiece>& pieces, const Image& picture, bool halfX, bool halfY,
                       bool later) {
    const int hx = halfX ? 1 : 0, hy = halfY ? 1 : 0;
    const int columns = picture.width + hx, rows = picture.height + hy;
    auto sum = [&](auto read, int x, int y) {  // the texels whose corner is (x + 1, y + 1) on a half pixel
        int total = 0;
        for (int dy = -hy; dy <= 0; ++dy) {
            for (int dx = -hx; dx <= 0; ++dx) total += read(x + dx, y + dy);
        }
        return total;
    };
    std::vector<int> drawn(static_cast<std::size_t>(columns) * rows, -1);
    const float offX = 0.5f * static_cast<float>(hx), offY = 0.5f * static_cast<float>(hy);
    auto windowPixels = [&](const Rect& box) {
        const auto [m0, m1] = centresWithin(box.minX(), box.maxX(), offX, later);
        const auto [n0, n1] = centresWithin(box.minY(), box.maxY(), offY, later);
        return std::array<int, 4>{std::max(m0, 0), std::min(m1, columns), std::max(n0, 0),
                                  std::min(n1, rows)};
    };
    for (const GlyphPiece& piece : pieces) {
        const Image& from = piece.picture->pixels;
        const auto [m0, m1, n0, n1] = windowPixels(piece.target);
        for (int n = n0; n < n1; ++n) {
            for (int m = m0; m < m1; ++m) {
                int& at = drawn[static_cast<std::size_t>(n) * columns + m];
                // The texel whose centre the window pixel's centre falls on, or the one after it.
                const float cx = static_cast<float>(m) + 0.5f - offX,
                            cy = static_cast<float>(n) + 0.5f - offY;
                const float sx = cx - piece.target.minX() + piece.source.minX() - (0.5f - offX);
                const float sy = cy - piece.target.minY() + piece.source.minY() - (0.5f - offY);
                const int read = sum([&](int x, int y) { return alphaAt(from, x, y); }, static_cast<int>(sx),
                                     static_cast<int>(sy));
                if (read == 0) continue;
                if (at >= 0) return false;
                at = read;
            }
        }
    }
    const auto [m0, m1, n0, n1] =
        windowPixels(Rect(0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)));
    for (int n = 0; n < rows; ++n) {
        for (int m = 0; m < columns; ++m) {
            const int at = drawn[static_cast<std::size_t>(n) * columns + m];
            const bool lit = m >= m0 && m < m1 && n >= n0 && n < n1;
            const int whole =
                lit ? sum([&](int x, int y) { return edgeRepeatedAt(picture, x, y); }, m, n) : 0;
            if (std::max(at, 0) != whole) return false;
        }
    }
    return true;
}

using Glyphs = EngineTest;

struct Tally {
    int texts = 0, composed = 0, differing = 0;
    int cut[4] = {0, 0, 0, 0};  // texts drawn by pieces on whole pixels, half along x, along y, along both
    std::vector<std::string> examples;
    std::set<std::string> pictured;  // texts that keep their picture
};

// Checks the text's glyphs against its picture, and the pieces they are cut into on whole pixels
// and on the half pixels of `fits` (bits: along x, along y).
void check(const std::string& text, const char* font, float size, float scale, Size box, TextAlign align,
           Tally& tally, std::initializer_list<int> fits = {0, 1, 2, 3}) {
    auto face = FontLibrary::instance().face(font, size);
    ASSERT_TRUE(face);
    const TextLayout layout = layoutText(text, *face, box, align, VerticalAlign::Top);
    if (layout.size.width <= 0 || layout.size.height <= 0) return;
    const Image picture = rasterizeText(layout, font, size, align, scale);
    ++tally.texts;
    auto glyphs = composeText(layout, font, size, align, scale, picture.width, picture.height);
    if (!glyphs) {
        tally.pictured.insert(text);
        return;
    }
    ++tally.composed;
    bool same = glyphs->picture().rgba == picture.rgba;
    for (int fit : fits) {
        const std::vector<GlyphPiece>* pieces = glyphs->pieces(fit & 1, fit & 2);
        if (!pieces) continue;
        ++tally.cut[fit];
        for (bool later : {false, true})
            same = same && drawsAsThePicture(*pieces, picture, fit & 1, fit & 2, later);
    }
    if (same) return;
    ++tally.differing;
    if (tally.examples.size() < 10)
        tally.examples.push_back(fmt::format("{} {} {}x{}: {}", font, size, scale, box.width, text));
}

void report(const char* what, const Tally& tally) {
    std::printf(
        "%s: %d of %d texts composed from glyphs, %d differing; drawn by pieces on whole pixels %d, on "
        "half pixels along x %d, y %d, both %d\n",
        what, tally.composed, tally.texts, tally.differing, tally.cut[0], tally.cut[1], tally.cut[2],
        tally.cut[3]);
    std::string pictured;
    for (const auto& text : tally.pictured) pictured += " [" + text + "]";
    std::printf("  keeping a picture:%s\n", pictured.substr(0, 600).c_str());
    for (const auto& example : tally.examples) ADD_FAILURE() << "differs from its picture: " << example;
}

TEST_F(Glyphs, TheGamesTextsComposeAsTheirPictures) {
    ASSERT_TRUE(FontLibrary::instance().available());
    const std::vector<std::string> texts = gameTexts();
    ASSERT_GT(texts.size(), 500u) << "the game's texts are read from its sources";
    Tally tally;
    // Each text in one weight, size and scale, turn by turn, so that all of them are met.
    std::size_t turn = 0;
    for (const std::string& text : texts) {
        for (int round = 0; round < 2; ++round, ++turn) {
            const char* font = kFonts[turn % 2];
            const float size = kSizes[(turn / 2) % std::size(kSizes)];
            const float scale = kScales[(turn / 2 / std::size(kSizes)) % std::size(kScales)];
            check(text, font, size, scale, {}, TextAlign::Left, tally, {0, static_cast<int>(1 + turn % 3)});
        }
    }
    report("the game's texts", tally);
    EXPECT_GE(tally.composed * 10, tally.texts * 9) << "nearly every text draws from glyphs";
}

TEST_F(Glyphs, DigitsNamesAndPunctuationComposeInEveryWeightSizeAndScale) {
    ASSERT_TRUE(FontLibrary::instance().available());
    Tally tally;
    for (const std::string& text : kEveryWay) {
        for (const char* font : kFonts) {
            for (float size : kSizes) {
                for (float scale : kScales) check(text, font, size, scale, {}, TextAlign::Left, tally);
            }
        }
    }
    report("digits, names and punctuation", tally);
    EXPECT_GE(tally.composed * 10, tally.texts * 9);
}

// Wrapped boxes, line feeds and every alignment: the lines land where the picture has them.
TEST_F(Glyphs, WrappedAndAlignedTextsComposeAsTheirPictures) {
    ASSERT_TRUE(FontLibrary::instance().available());
    const std::string texts[] = {
        "江湖路远，侠骨柔情。天下英雄出我辈，一入江湖岁月催。",
        "第一行\n第二行长一些\n三",
        "Li Xiaoyao and Zhao Ling'er walk to 苏州城 at 12:30.",
        "剩余时间：00:12:34\n奖励：金币×1000",
    };
    Tally tally;
    for (const std::string& text : texts) {
        for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
            for (float scale : kScales) {
                for (float width : {0.f, 130.f, 201.5f}) {
                    check(text, "Helvetica", 19.8f, scale, {width, 0}, align, tally);
                    check(text, "Helvetica-Bold", 23.8f, scale, {width, 0}, align, tally);
                }
            }
        }
    }
    report("wrapped and aligned texts", tally);
    EXPECT_GE(tally.composed * 10, tally.texts * 9);
}

}  // namespace
}  // namespace engine::test
