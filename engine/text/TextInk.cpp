#include "engine/text/TextInk.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine {

namespace {

// A quad costs the rasteriser about as much as shading this many pixels, so a part is split only
// where that saves more. Parts end beside blank columns only; a part wider than kWidestPart
// columns is looked for only as far as the next run of blank columns, which keeps the search short.
constexpr int kQuadCost = 64;
constexpr int kWidestPart = 96;

struct Rows {
    int top = INT_MAX, bottom = INT_MIN;  // inclusive; top > bottom when there is no ink
    void add(const Rows& other) {
        top = std::min(top, other.top);
        bottom = std::max(bottom, other.bottom);
    }
    bool empty() const { return top > bottom; }
};

uint8_t alphaAt(const Image& picture, int x, int y) {
    return picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3];
}

// Runs of inked rows, those less than two apart joined: a run's margin of one row on each side
// then never meets the next run's.
std::vector<std::pair<int, int>> inkedBands(const Image& picture) {
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < picture.height; ++y) {
        bool inked = false;
        for (int x = 0; x < picture.width && !inked; ++x) inked = alphaAt(picture, x, y) != 0;
        if (!inked) continue;
        if (!bands.empty() && y - bands.back().second < 2) {
            bands.back().second = y + 1;
        } else {
            bands.emplace_back(y, y + 1);
        }
    }
    return bands;
}

// Splits the columns of one band into parts, each as tall as the ink that samples inside it can
// reach (its columns and one on either side, a row more above and below), choosing among the
// splits beside blank columns the one that shades the fewest pixels, a quad counted as kQuadCost.
void splitBand(const Image& picture, int bandTop, int bandEnd, std::vector<Rect>& parts) {
    const int width = picture.width;
    std::vector<Rows> columns(static_cast<std::size_t>(width));
    for (int y = bandTop; y < bandEnd; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaAt(picture, x, y) != 0) columns[x].add(Rows{y, y});
        }
    }
    auto column = [&](int x) { return x >= 0 && x < width ? columns[x] : Rows{}; };
    std::vector<int> splits;  // where a part may start or end
    for (int x = 0; x <= width; ++x) {
        if (x == 0 || x == width || column(x - 1).empty() || column(x).empty()) splits.push_back(x);
    }
    auto height = [&](const Rows& reach) {
        if (reach.empty()) return 0;
        return std::min(bandEnd, reach.bottom + 1) - std::max(bandTop - 1, reach.top - 1) + 1;
    };
    const std::size_t count = splits.size();
    std::vector<long> best(count, 0);
    std::vector<std::size_t> from(count, 0);
    for (std::size_t end = 1; end < count; ++end) {
        const int right = splits[end];
        Rows reach = column(right);
        int added = right;  // columns from `added` on are in `reach`
        best[end] = LONG_MAX;
        for (std::size_t start = end; start-- > 0;) {
            const int left = splits[start];
            for (; added > left - 1; --added) reach.add(column(added - 1));
            long cost = best[start];
            if (int rows = height(reach); rows > 0)
                cost += static_cast<long>(rows) * (right - left) + kQuadCost;
            if (cost < best[end]) {
                best[end] = cost;
                from[end] = start;
            }
            // Once wide enough, the search ends with this run of blank columns.
            if (right - left >= kWidestPart && (start == 0 || splits[start - 1] != left - 1)) break;
        }
    }
    for (std::size_t end = count - 1; end > 0; end = from[end]) {
        const int left = splits[from[end]], right = splits[end];
        Rows reach;
        for (int x = left - 1; x <= right; ++x) reach.add(column(x));
        if (reach.empty()) continue;
        const int top = std::max({0, bandTop - 1, reach.top - 1});
        const int bottom = std::min({picture.height - 1, bandEnd, reach.bottom + 1});
        parts.emplace_back(static_cast<float>(left), static_cast<float>(top),
                           static_cast<float>(right - left), static_cast<float>(bottom - top + 1));
    }
}

}  // namespace

std::vector<Rect> inkParts(const Image& picture) {
    std::vector<Rect> parts;
    if (picture.empty()) return parts;
    for (auto [top, end] : inkedBands(picture)) splitBand(picture, top, end, parts);
    return parts;
}

}  // namespace engine
