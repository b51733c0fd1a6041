// The inked parts of a text's picture: drawing only them must leave every pixel as drawing the
// whole picture does, so each inked pixel's reach (itself and its eight neighbours, what a filtered
// sample beside it reads) lies inside one part, and no two parts overlap.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/text/TextInk.h"

namespace engine::test {
namespace {

// A picture with ink in the given blocks (x, y, width, height), as glyphs leave it.
Image pictureWith(int width, int height, const std::vector<Rect>& blocks) {
    Image image;
    image.width = width;
    image.height = height;
    // Everything starts as zero bytes and only the alpha byte of an inked pixel is set, since the
    // checks below tell ink by alpha alone.
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (const Rect& block : blocks) {
        // The far edges are exclusive, so the block {20, 10, 1, 1} inks the single pixel (20, 10).
        // Blocks must lie within the picture, as an x past the width would land in the next row.
        for (int y = static_cast<int>(block.minY()); y < static_cast<int>(block.maxY()); ++y) {
            for (int x = static_cast<int>(block.minX()); x < static_cast<int>(block.maxX()); ++x)
                image.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = 200;
        }
    }
    return image;
}

// Half-open like the blocks, so a pixel on the border of two touching parts counts for just one of
// them.
bool inside(const Rect& part, int x, int y) {
    return x >= part.minX() && x < part.maxX() && y >= part.minY() && y < part.maxY();
}

// Overlaps would be counted twice, so the sum is the covered area only for parts already known to
// be disjoint.
float area(const std::vector<Rect>& parts) {
    float sum = 0;
    for (const Rect& part : parts) sum += part.size.width * part.size.height;
    return sum;
}

void expectDrawsAllInkOnce(const Image& picture, const std::vector<Rect>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Rect& a = parts[i];
        EXPECT_TRUE(a.minX() >= 0 && a.minY() >= 0 && a.maxX() <= picture.width &&
                    a.maxY() <= picture.height);
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const Rect& b = parts[j];
            // Parts may share an edge, hence <= and not <.
            bool apart =
                a.maxX() <= b.minX() || b.maxX() <= a.minX() || a.maxY() <= b.minY() || b.maxY() <= a.minY();
            EXPECT_TRUE(apart) << "parts " << i << " and " << j << " overlap";
        }
    }
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3] == 0) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    // Reach stops at the picture's edges: ink at (0, 0) has a reach of four
                    // pixels, not nine.
                    if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
                    int holders = 0;
                    for (const Rect& part : parts) holders += inside(part, nx, ny);
                    // No holder means the soft rim of a glyph is cut off; two mean it is blended
                    // twice.
                    EXPECT_EQ(holders, 1) << "the reach of the ink at " << x << "," << y;
                }
            }
        }
    }
}

TEST(TextInk, PartsHoldTheReachOfEveryInkedPixelOnce) {
    struct Case {
        std::string what;
        int width, height;
        std::vector<Rect> inked;
        std::size_t parts;  // how many parts the split should come to, 0 for any
    };
    // The expected counts follow from the reaches. With one blank column between them, the glyphs
    // ink columns 10 to 23 and 25 to 38, so both reaches need column 24 and the two must share a
    // part. Lines on rows 3 to 6 and 8 to 11 likewise both need row 7.
    std::vector<Case> cases = {
        {"a blank picture", 40, 20, {}, 0},
        {"one dot", 40, 20, {{20, 10, 1, 1}}, 1},
        {"ink on every edge",
         12,
         6,
         {{0, 0, 1, 1}, {11, 0, 1, 1}, {0, 5, 1, 1}, {11, 5, 1, 1}, {6, 3, 1, 1}},
         0},
        {"two glyphs far apart on one line", 200, 20, {{10, 3, 14, 15}, {170, 3, 14, 15}}, 2},
        {"glyphs one blank column apart", 60, 20, {{10, 3, 14, 15}, {25, 3, 14, 15}}, 1},
        {"a tall glyph beside short ones", 300, 30, {{4, 1, 20, 28}, {30, 14, 200, 3}}, 2},
        {"two lines of a wrapped box", 60, 50, {{5, 3, 50, 15}, {5, 30, 40, 15}}, 2},
        {"lines closer than two rows", 60, 20, {{5, 3, 50, 4}, {5, 8, 50, 4}}, 0},
    };
    std::vector<Rect> dashes;
    // Fifteen dashes of 12 pixels with 8 blank columns between them, at uneven heights: x = 0, 20
    // and 40 give y = 8, 10 and 9.
    for (int x = 0; x < 300; x += 20)
        dashes.emplace_back(static_cast<float>(x), static_cast<float>(8 + x % 3), 12.f, 2.f);
    cases.push_back({"a long dashed line", 300, 18, dashes, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image picture = pictureWith(c.width, c.height, c.inked);
        std::vector<Rect> parts = inkParts(picture);
        // A count of 0 in the table means "any", so the blank picture needs its own check that
        // nothing is drawn.
        if (c.inked.empty()) {
            EXPECT_TRUE(parts.empty());
        }
        if (c.parts) {
            EXPECT_EQ(parts.size(), c.parts);
        }
        expectDrawsAllInkOnce(picture, parts);
        EXPECT_LE(area(parts), static_cast<float>(c.width * c.height));
    }
}

TEST(TextInk, LeavesOutTheBlankBetweenDistantGlyphs) {
    Image picture = pictureWith(200, 20, {{10, 3, 14, 15}, {170, 3, 14, 15}});
    std::vector<Rect> parts = inkParts(picture);
    // Each glyph with its reach is 16 × 17 = 272 pixels, 544 for both, while one part around the
    // two would take 176 × 17 = 2992.
    EXPECT_LT(area(parts), 800.f) << "two parts about the glyphs, not the box of 4000 pixels";
}

}  // namespace
}  // namespace engine::test
