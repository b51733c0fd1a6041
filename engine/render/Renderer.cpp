#include "engine/render/Renderer.h"

#include <algorithm>
#include <span>

#include "engine/render/Texture2D.h"

namespace engine {

void Renderer::begin(Size size, float pixelsPerPoint) {
    m_size = size;
    m_pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    // The lists keep their room from frame to frame; only the count of batches starts again.
    for (Contents& contents : m_contents) {
        contents.indices.clear();
        contents.boxes.clear();
    }
    m_gathered = true;
    m_clips.clear();
    m_clipStack.clear();
    m_quads = 0;
}

void Renderer::end() {
    if (m_backend) m_backend->draw(*this);
}

namespace {

// How many batches back a quad looks for one of its state: the pictures of a screenful of list
// lines or fighters, each drawing several in turn, and few enough that adding a quad stays cheap
// (the search ends sooner at the first batch under it, a window's background at the latest).
constexpr int kLookBack = 64;

Rect boundsOf(const Vertex* points, std::size_t count, float margin) {
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    return Rect(x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin);
}

// Whether two boxes share any area: boxes that only meet along an edge, as the lines of a list
// do, have no pixel in common.
bool overlap(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Whether a quad reads its picture only within the picture's edges: so it reads a place in the
// shared pages as it would the picture's own texture. Reads beyond (a repeated or clamped edge)
// would reach the neighbours; up to half a texel beyond reads the place's border with a weight
// of its own, which this tolerance stays well inside.
bool readsWithin(const Vertex (&corners)[4]) {
    constexpr float kSlack = 1e-4f;
    return std::all_of(std::begin(corners), std::end(corners), [](const Vertex& v) {
        return v.u >= -kSlack && v.u <= 1 + kSlack && v.v >= -kSlack && v.v <= 1 + kSlack;
    });
}

Rect unite(const Rect& a, const Rect& b) {
    float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

std::size_t Renderer::batchFor(const DrawState& state, const Rect& box) {
    int clip = m_clipStack.empty() ? -1 : m_clipStack.back();
    // Back through the batches while what they drew lies clear of the box: the first of this
    // state found takes it. One that overlaps must stay beneath, so the search ends there. A
    // batch's bounds answer most cases at once; the boxes within them decide the rest, for the
    // bounds of pictures far apart span the space between them.
    std::size_t back = m_batches.size();
    for (int looked = 0; back > 0 && looked < kLookBack; ++looked) {
        Batch& batch = m_batches[back - 1];
        Contents& contents = m_contents[back - 1];
        if (batch.state == state && batch.clip == clip) {
            batch.bounds = unite(batch.bounds, box);
            contents.boxes.push_back(box);
            return back - 1;
        }
        if (overlap(batch.bounds, box) &&
            std::any_of(contents.boxes.begin(), contents.boxes.end(),
                        [&box](const Rect& drawn) { return overlap(drawn, box); }))
            break;
        --back;
    }
    m_batches.push_back(Batch{state, clip, 0, 0, box});
    if (m_contents.size() < m_batches.size()) m_contents.emplace_back();
    m_contents[m_batches.size() - 1].boxes.push_back(box);
    return m_batches.size() - 1;
}

void Renderer::gather() const {
    if (m_gathered) return;
    m_indices.clear();
    for (std::size_t i = 0; i < m_batches.size(); ++i) {
        m_batches[i].firstIndex = static_cast<uint32_t>(m_indices.size());
        m_indices.insert(m_indices.end(), m_contents[i].indices.begin(), m_contents[i].indices.end());
    }
    m_gathered = true;
}

void Renderer::addQuad(const DrawState& state, const Vertex (&corners)[4]) {
    // A quad wholly outside the clip (a line scrolled out of its view) shows nothing; leaving it
    // out spares the vertices and, often, a batch of its own.
    Rect box = boundsOf(corners, 4, 0);
    if (const Rect* clip = currentClip(); clip && !box.intersects(*clip)) return;
    // A picture with a place in the shared pages is drawn from its page, to batch with the texts
    // and pictures around it.
    const TextAtlas::Slot* place = nullptr;
    if (state.texture && readsWithin(corners)) place = state.texture->sharedPlace();
    DrawState drawn = state;
    if (place) drawn.texture = place->page();
    std::size_t batch = batchFor(drawn, box);
    auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners, corners + 4);
    if (place) {
        constexpr float kPage = TextAtlas::kPageSize;
        const Rect r = place->rect();
        for (Vertex& v : std::span(m_vertices).last(4)) {
            v.u = (r.minX() + v.u * r.size.width) / kPage;
            v.v = (r.minY() + v.v * r.size.height) / kPage;
        }
    }
    std::vector<uint32_t>& indices = m_contents[batch].indices;
    for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) indices.push_back(base + i);
    m_batches[batch].indexCount += 6;
    m_gathered = false;
    ++m_quads;
}

void Renderer::addLines(const DrawState& state, const Vertex* points, std::size_t count) {
    if (count < 2) return;
    DrawState lines = state;
    lines.primitive = Primitive::Lines;
    // A line lights the pixels whose centres lie within half its drawn width (a pixel at the
    // least) of it, and those pixels reach half a pixel further: an underline one point above a
    // text's bottom stays clear of the line of text below.
    const float scale = m_pixelsPerPoint;
    const float reach = (std::max(lines.lineWidth * scale, 1.f) / 2 + 0.5f) / scale;
    std::size_t batch = batchFor(lines, boundsOf(points, count, reach));
    auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), points, points + count);
    std::vector<uint32_t>& indices = m_contents[batch].indices;
    for (uint32_t i = 0; i + 1 < count; i += 2) {
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
        m_batches[batch].indexCount += 2;
    }
    m_gathered = false;
}

void Renderer::pushClip(const Rect& worldRect) {
    Rect clip = worldRect;
    if (const Rect* outer = currentClip()) clip = clip.intersection(*outer);
    m_clips.push_back(clip);
    m_clipStack.push_back(static_cast<int>(m_clips.size()) - 1);
}

void Renderer::popClip() {
    if (!m_clipStack.empty()) m_clipStack.pop_back();
}

const Rect* Renderer::currentClip() const {
    return m_clipStack.empty() ? nullptr : &m_clips[m_clipStack.back()];
}

}  // namespace engine
