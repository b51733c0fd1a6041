// Shared pieces of the widget tests: pictures of known size and the draw list's quads.
#pragma once

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

namespace engine::test {

// Registers a plain picture of the size under `key` and returns the key.
inline std::string testPicture(const std::string& key, int width, int height) {
    Image image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
    TextureCache::instance().addImage(std::move(image), key);
    return key;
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
            q.clip = b.clip;
            quads.push_back(q);
        }
    }
    return quads;
}

}  // namespace engine::test
