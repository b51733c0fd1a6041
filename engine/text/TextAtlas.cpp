/*
 * Packs pictures into square pages by cutting each page into horizontal shelves and each shelf
 * into runs of pixels. Placing a picture reserves a run, registers a patch that fills it later,
 * and returns a slot. The slot's destructor cancels the patch and gives the run back. Pages sit in
 * a state that the atlas owns and that slots and patches hold only weakly, so both may outlive the
 * atlas or its pages.
 */
#include "engine/text/TextAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// A row of pictures of about one height; pictures given back leave gaps that later ones reuse.
struct Shelf {
    // Everything from `end` to the page's right edge is free.
    int y = 0, height = 0, end = 0;
    // Kept sorted by x, with no two runs touching and none reaching `end`; giving a run back
    // relies on this order.
    std::vector<std::pair<int, int>> gaps;  // x and width of the free runs before `end`
};

struct Page {
    RefPtr<Texture2D> texture;
    std::vector<Shelf> shelves;
    int top = 0;  // the rows that shelves take
    // Slots handed out and not yet destroyed; while it is above 0, shelves must keep their
    // indices, since slots store them.
    int live = 0;
};

// Texts of one line of one size share a shelf; a shelf a quarter taller still takes a picture
// rather than open a new shelf for a pixel or two.
bool shelfSuits(const Shelf& shelf, int height) {
    // A picture 20 high, border included, goes on shelves 20 to 27 high (20 + 5 + 2).
    return shelf.height >= height && shelf.height <= height + height / 4 + 2;
}

// The x at which a shelf takes `width` pixels, or -1.
int takeFromShelf(Shelf& shelf, int width) {
    // The first gap wide enough is cut from its left, so the gaps stay in order.
    for (auto it = shelf.gaps.begin(); it != shelf.gaps.end(); ++it) {
        if (it->second < width) continue;
        int x = it->first;
        it->first += width;
        it->second -= width;
        if (it->second == 0) shelf.gaps.erase(it);
        return x;
    }
    if (shelf.end + width > TextAtlas::kPageSize) return -1;
    shelf.end += width;
    return shelf.end - width;
}

// With `end` at 100 and a gap of 20 at x 10, giving back 70 pixels at x 30 joins them into a run
// of 90 from 10. That run reaches `end`, so the gap goes and `end` falls to 10.
void giveBackToShelf(Shelf& shelf, int x, int width) {
    auto& gaps = shelf.gaps;
    auto at = std::lower_bound(gaps.begin(), gaps.end(), std::make_pair(x, 0));
    at = gaps.insert(at, {x, width});
    // Joins the neighbours, and the run at the end gives its room back to the shelf.
    if (auto next = at + 1; next != gaps.end() && at->first + at->second == next->first) {
        at->second += next->second;
        gaps.erase(next);
    }
    if (at != gaps.begin()) {
        if (auto prev = at - 1; prev->first + prev->second == at->first) {
            prev->second += at->second;
            // Erasing returns the element after; one step back is the joined run, which the check
            // for `end` needs.
            at = gaps.erase(at) - 1;
        }
    }
    if (at->first + at->second == shelf.end) {
        shelf.end = at->first;
        gaps.erase(at);
    }
}

// Copies a picture into the page inside its border, the border repeating the picture's edge.
void copyWithBorder(Image& page, const Image& picture, int left, int top) {
    const int w = picture.width, h = picture.height;
    // Rows -1 and h are the border: the clamp makes them copy the first and last rows. A picture 3
    // wide writes 5 pixels a row, so the area must be 2 larger each way, and the picture must not
    // be empty.
    for (int y = -1; y <= h; ++y) {
        int sy = std::clamp(y, 0, h - 1);
        const uint8_t* src = picture.rgba.data() + static_cast<std::size_t>(sy) * w * 4;
        uint8_t* dst = page.rgba.data() + (static_cast<std::size_t>(top + 1 + y) * page.width + left) * 4;
        std::copy_n(src, 4, dst);
        std::copy_n(src, static_cast<std::size_t>(w) * 4, dst + 4);
        std::copy_n(src + static_cast<std::size_t>(w - 1) * 4, 4,
                    dst + (static_cast<std::size_t>(w) + 1) * 4);
    }
}

Image blankPage() {
    Image image;
    image.width = image.height = TextAtlas::kPageSize;
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    return image;
}

}  // namespace

struct TextAtlas::State {
    std::vector<Page> pages;
    std::size_t uploaded = 0;

    // The pointer holds only until the list of pages changes.
    Page* pageOf(const Texture2D* texture) {
        for (Page& page : pages) {
            if (page.texture.get() == texture) return &page;
        }
        return nullptr;
    }
};

TextAtlas& TextAtlas::instance() {
    static TextAtlas atlas;
    return atlas;
}

TextAtlas::TextAtlas() : m_state(std::make_shared<State>()) {}

std::size_t TextAtlas::pageCount() const {
    return m_state->pages.size();
}

int TextAtlas::pageNumber(const Texture2D* texture) const {
    const std::vector<Page>& pages = m_state->pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].texture.get() == texture) return static_cast<int>(i);
    }
    return -1;
}

std::size_t TextAtlas::uploadedPixels() const {
    return m_state->uploaded;
}

// Slots still held find no page of theirs afterwards and give nothing back.
void TextAtlas::clear() {
    m_state->pages.clear();
}

std::shared_ptr<TextAtlas::Slot> TextAtlas::place(int width, int height, Picture picture) {
    const int w = width + 2, h = height + 2;
    // The border counts towards the limit, so the largest picture is 1022 pixels a side.
    if (width <= 0 || height <= 0 || w > kPageSize || h > kPageSize) return nullptr;
    State& state = *m_state;
    auto taken = [&](Page& page) -> std::pair<int, int> {
        for (std::size_t i = 0; i < page.shelves.size(); ++i) {
            Shelf& shelf = page.shelves[i];
            if (!shelfSuits(shelf, h)) continue;
            if (int x = takeFromShelf(shelf, w); x >= 0) return {static_cast<int>(i), x};
        }
        // A new shelf starts empty and `w` was checked against the page size, so taking from it
        // below cannot fail.
        if (page.top + h > kPageSize) return {-1, -1};
        page.shelves.push_back(Shelf{page.top, h, 0, {}});
        page.top += h;
        return {static_cast<int>(page.shelves.size()) - 1, takeFromShelf(page.shelves.back(), w)};
    };
    Page* page = nullptr;
    std::pair<int, int> spot{-1, -1};
    auto findRoom = [&] {
        for (Page& candidate : state.pages) {
            spot = taken(candidate);
            if (spot.first >= 0) {
                page = &candidate;
                return;
            }
        }
    };
    findRoom();
    // Reclaiming may destroy slots and so erase pages, which moves the others. No page has been
    // chosen yet, and the search starts again from the first.
    if (!page && m_reclaim && !state.pages.empty()) {
        m_reclaim();
        findRoom();
    }
    if (!page) {
        Page fresh;
        fresh.texture =
            Texture2D::create(kPageSize, kPageSize, [] { return std::optional<Image>(blankPage()); });
        state.pages.push_back(std::move(fresh));
        // Taken after the push, which may move every page.
        page = &state.pages.back();
        spot = taken(*page);
    }
    ++page->live;
    Rect area(static_cast<float>(spot.second), static_cast<float>(page->shelves[spot.first].y),
              static_cast<float>(w), static_cast<float>(h));
    std::weak_ptr<State> weak = m_state;
    uint64_t patch = page->texture->addPatch(area, [weak, picture = std::move(picture), area](Image& pixels) {
        const Image* image = picture();
        if (!image || image->empty()) return;
        // A picture that turns out larger than the place reserved is left out, as it would
        // overwrite its neighbours.
        if (image->width + 2 > static_cast<int>(area.size.width) ||
            image->height + 2 > static_cast<int>(area.size.height))
            return;
        copyWithBorder(pixels, *image, static_cast<int>(area.minX()), static_cast<int>(area.minY()));
        if (auto alive = weak.lock())
            alive->uploaded += static_cast<std::size_t>(area.size.width * area.size.height);
    });
    return std::make_shared<Slot>(m_state, page->texture, spot.first, area, patch);
}

TextAtlas::Slot::Slot(std::weak_ptr<State> atlas, RefPtr<Texture2D> page, int shelf, Rect area,
                      uint64_t patch)
    : m_atlas(std::move(atlas)), m_page(std::move(page)), m_shelf(shelf), m_area(area), m_patch(patch) {}

TextAtlas::Slot::~Slot() {
    // A patch left pending could write this picture over whatever takes the place next.
    m_page->cancelPatch(m_patch);
    auto state = m_atlas.lock();
    if (!state) return;
    Page* page = state->pageOf(m_page.get());
    if (!page) return;
    giveBackToShelf(page->shelves[static_cast<std::size_t>(m_shelf)], static_cast<int>(m_area.minX()),
                    static_cast<int>(m_area.size.width));
    // A shelf left empty on a page still in use keeps its height and its rows.
    if (--page->live > 0) return;
    // An empty page goes, unless it is the last: a screen that comes back fills it again.
    if (state->pages.size() > 1) {
        std::erase_if(state->pages, [page](const Page& p) { return &p == page; });
    } else {
        // No slot refers to these shelves any more, so their heights are dropped and the page can
        // be divided anew.
        page->shelves.clear();
        page->top = 0;
    }
}

// An area of 52 × 22 at (100, 40) gives 50 × 20 at (101, 41).
Rect TextAtlas::Slot::rect() const {
    return Rect(m_area.minX() + 1, m_area.minY() + 1, m_area.size.width - 2, m_area.size.height - 2);
}

}  // namespace engine
