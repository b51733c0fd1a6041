#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Renderer::begin(Size size) {
    m_size = size;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_clips.clear();
    m_clipStack.clear();
    m_quads = 0;
}

void Renderer::end() {
    if (m_backend) m_backend->draw(*this);
}

Batch& Renderer::batchFor(const DrawState& state) {
    int clip = m_clipStack.empty() ? -1 : m_clipStack.back();
    if (m_batches.empty() || !(m_batches.back().state == state) || m_batches.back().clip != clip) {
        m_batches.push_back(Batch{state, clip, static_cast<uint32_t>(m_indices.size()), 0});
    }
    return m_batches.back();
}

void Renderer::addQuad(const DrawState& state, const Vertex (&corners)[4]) {
    // A quad wholly outside the clip (a line scrolled out of its view) shows nothing; leaving it
    // out spares the vertices and, often, a batch of its own.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vertex& v : corners) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    Rect box(x0, y0, x1 - x0, y1 - y0);
    if (const Rect* clip = currentClip(); clip && !box.intersects(*clip)) return;
    Batch& batch = batchFor(state);
    auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners, corners + 4);
    for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) m_indices.push_back(base + i);
    batch.indexCount += 6;
    ++m_quads;
}

void Renderer::addLines(const DrawState& state, const Vertex* points, std::size_t count) {
    DrawState lines = state;
    lines.primitive = Primitive::Lines;
    Batch& batch = batchFor(lines);
    auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), points, points + count);
    for (uint32_t i = 0; i + 1 < count; i += 2) {
        m_indices.push_back(base + i);
        m_indices.push_back(base + i + 1);
        batch.indexCount += 2;
    }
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
