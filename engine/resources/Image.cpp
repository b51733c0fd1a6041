/*
 * Turns encoded pictures into tightly packed RGBA through SDL_image. Both decoders wrap the
 * caller's bytes without copying them and pass the resulting surface, null on failure, to
 * fromSurface(), which takes ownership of it.
 */
#include "engine/resources/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {
std::optional<Image> fromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    // On a little-endian machine this packed format lies in memory as R, G, B, A, the order Image
    // uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because a surface's pitch may exceed width × 4, and the
    // padding must not reach the image.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (image.empty()) return std::nullopt;
    return image;
}
}  // namespace

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, even on failure; the sized SVG call below has no
    // such argument, so its stream is closed by hand.
    return fromSurface(IMG_Load_RW(rw, 1));
}

std::optional<Image> Image::decodeSvg(std::span<const uint8_t> bytes, int width, int height) {
    if (bytes.empty() || width <= 0 || height <= 0) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return fromSurface(surface);
}

}  // namespace engine
