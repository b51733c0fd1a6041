// Shared pages that the labels' pictures, and the small pictures of the caches, are packed into,
// so that texts and pictures draw from the same few textures and batch with each other like the
// pictures of one sheet.
//
// A picture's place is taken by its size alone, at once and without GL; its pixels are made and
// uploaded only when its page is next drawn, and only its own rectangle goes to the GPU. Each
// picture keeps a border of one pixel that repeats its edge, so that filtering at its edges reads
// what a texture of its own would read. A place is given back when the last holder drops it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/resources/Image.h"

namespace engine {

class Texture2D;

class TextAtlas {
public:
    static constexpr int kPageSize = 1024;
    using Picture = std::function<const Image*()>;

    class Slot;
    static TextAtlas& instance();

    // Room for a picture of width × height pixels, filled from `picture` when its page is next
    // drawn; null when it is bigger than a page.
    std::shared_ptr<Slot> place(int width, int height, Picture picture);

    std::size_t pageCount() const;
    // Which page a texture is, counted from 0; -1 for a texture that is no page.
    int pageNumber(const Texture2D* texture) const;
    // Pixels of pictures written into pages, ever, borders included: what a changed text costs
    // to upload (a page's first upload in a context sends it whole once).
    std::size_t uploadedPixels() const;
    // Drops every page; places already handed out keep their page alive until dropped.
    void clear();
    // Called when no page has room, before a new page is opened: whoever holds places it can
    // spare (the texts no label shows) gives them back.
    void setReclaimer(std::function<void()> reclaim) { m_reclaim = std::move(reclaim); }

    struct State;

private:
    TextAtlas();
    std::shared_ptr<State> m_state;
    std::function<void()> m_reclaim;
};

class TextAtlas::Slot {
public:
    Slot(std::weak_ptr<State> atlas, RefPtr<Texture2D> page, int shelf, Rect area, uint64_t patch);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    Texture2D* page() const { return m_page.get(); }
    // The picture's pixels within the page, without its border.
    Rect rect() const;

private:
    std::weak_ptr<State> m_atlas;
    RefPtr<Texture2D> m_page;
    int m_shelf;
    Rect m_area;  // with the border
    uint64_t m_patch;
};

}  // namespace engine
