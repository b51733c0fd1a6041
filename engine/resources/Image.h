// Decoded pixels: RGBA, 8 bits a channel, rows from the top.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4, straight (not premultiplied) alpha

    bool empty() const { return width <= 0 || height <= 0; }
    // PNG, JPEG or SVG (at its own size); nothing when the bytes are not a picture.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
    // SVG rendered at exactly width × height.
    static std::optional<Image> decodeSvg(std::span<const uint8_t> bytes, int width, int height);
};

}  // namespace engine
