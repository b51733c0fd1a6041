// Shared pieces of the widget tests: pictures of known size and the draw list's quads.
#pragma once

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

namespace engine::test {

// Registers a plain picture of the size under `key` and returns the key.
inline std::vector<std::string>& testPictureKeys() {
    static std::vector<std::string> keys;
    return keys;
}

inline std::string testPicture(const std::string& key, int width, int height) {
    Image image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
    TextureCache::instance().addImage(std::move(image), key);
    testPictureKeys().push_back(key);
    return key;
}

// The texture coordinates of a quad drawn from a shared page, back in its own picture's terms, so
// that a test reads where a widget cuts its picture wherever the picture is kept.
inline void intoOwnPicture(const Texture2D* page, Vertex (&v)[4]) {
    constexpr float kPage = TextAtlas::kPageSize;
    const float u = (v[0].u + v[3].u) / 2 * kPage, w = (v[0].v + v[3].v) / 2 * kPage;
    for (const std::string& key : testPictureKeys()) {
        const Texture2D* picture = TextureCache::instance().textureForKey(key);
        const TextAtlas::Slot* place = picture ? picture->sharedPlace() : nullptr;
        if (!place || place->page() != page) continue;
        const Rect r = place->rect();
        if (u < r.minX() || u > r.maxX() || w < r.minY() || w > r.maxY()) continue;
        for (Vertex& corner : v) {
            corner.u = (corner.u * kPage - r.minX()) / r.size.width;
            corner.v = (corner.v * kPage - r.minY()) / r.size.height;
        }
        return;
    }
}

struct Quad {
    Vertex v[4];  // bottom left, bottom right, top left, top right
    int clip;
};

// The quads of the last frame, in drawing order.
inline std::vector<Quad> drawnQuads() {
    const Renderer& r = Director::instance().renderer();
    std::vector<Quad> quads;
    for (const Batch& b : r.batches()) {
        if (b.state.primitive != Primitive::Triangles) continue;
        for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) {
            uint32_t base = r.indices()[i];
            Quad q{};
            for (int k = 0; k < 4; ++k) q.v[k] = r.vertices()[base + k];
            if (TextAtlas::instance().pageNumber(b.state.texture) >= 0) intoOwnPicture(b.state.texture, q.v);
            q.clip = b.clip;
            quads.push_back(q);
        }
    }
    return quads;
}

}  // namespace engine::test
