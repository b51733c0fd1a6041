/*
 * Offers two ways to a grey picture: a converted copy of the pixels, cached as a texture of its
 * own, or a BYGraySprite made straight from the file.
 */
#include "base/util/GrayscaleSprite.h"

#include <string>

#include "base/BYGraySprite.h"
#include "engine/render/TextureCache.h"

engine::Image convertToGrayscale(const engine::Image& image) {
    engine::Image grey = image;
    // Steps over whole RGBA pixels; an incomplete one at the end of the buffer is left as it is.
    for (std::size_t i = 0; i + 3 < grey.rgba.size(); i += 4) {
        double value = 0.3 * grey.rgba[i] + 0.59 * grey.rgba[i + 1] + 0.11 * grey.rgba[i + 2];
        // The weights add up to 1, so the result fits a byte: pure red gives 76.5, stored as 76.
        auto level = static_cast<uint8_t>(value);
        grey.rgba[i] = grey.rgba[i + 1] = grey.rgba[i + 2] = level;
    }
    return grey;
}

engine::Sprite* getGrayscaleSprite(std::string_view file) {
    auto& cache = engine::TextureCache::instance();
    std::string key = std::string(file) + "grayscale";
    engine::Texture2D* texture = cache.textureForKey(key);
    if (!texture) {
        engine::Texture2D* coloured = cache.addImage(file);
        const engine::Image* pixels = coloured ? coloured->pixels() : nullptr;
        if (!pixels || pixels->empty()) return nullptr;
        // Later calls find this texture by its key and skip both the pixel read and the
        // conversion.
        texture = cache.addImage(convertToGrayscale(*pixels), key);
        if (!texture) return nullptr;
    }
    return engine::Sprite::createWithTexture(texture);
}

engine::Sprite* createGrayscaleSprite(std::string_view file, bool grey) {
    return grey ? getGrayscaleSprite(file) : engine::Sprite::create(file);
}

BYGraySprite* createGraySprite(std::string_view file) {
    return BYGraySprite::create(file);
}
