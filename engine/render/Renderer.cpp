#include "engine/render/Renderer.h"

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
