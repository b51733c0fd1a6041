#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"

namespace engine {

namespace {
// Width and height from a PNG's header chunk, when the bytes start like a PNG.
std::optional<std::pair<int, int>> pngSize(const std::vector<uint8_t>& bytes) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes cover the 8 of the signature and the whole first chunk: length 4, type 4, data 13,
    // checksum 4. The reads below therefore stay in bounds.
    if (bytes.size() < 33 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return {};
    if (std::string_view(reinterpret_cast<const char*>(bytes.data() + 12), 4) != "IHDR") return {};
    auto be32 = [&](std::size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
               (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]);
    };
    // The chunk's data starts at 16, after signature, length and type, with width first and height
    // next. Both are big-endian: bytes 0, 0, 1, 0 give 256.
    uint32_t width = be32(16), height = be32(20);
    // Beyond what any texture holds: let the decoder judge such a file.
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return {};
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}
}  // namespace

TextureCache& TextureCache::instance() {
    // Never deleted, so leaving the program runs no texture destructors from here, which would
    // call into GL and the atlas.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture2D* TextureCache::addImage(std::string_view name) {
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second.get();
    // A failed name stays failed even if its file appears later, until removeAll() or until pixels
    // are registered under that key.
    if (m_missing.count(name)) return nullptr;
    RefPtr<Texture2D> texture;
    if (auto bytes = FileUtils::instance().readFile(name)) {
        if (auto size = pngSize(*bytes)) {
            // The header gives the size; the pixels wait for the first draw, which a test with
            // no GL context never reaches.
            std::string key(name);
            // The key is captured as a string because the caller's view may be gone by the time
            // the loader runs. The file is read again then, so the compressed bytes are not held
            // meanwhile.
            texture = Texture2D::create(size->first, size->second, [key]() -> std::optional<Image> {
                auto again = FileUtils::instance().readFile(key);
                auto image = again ? Image::decode(*again) : std::nullopt;
                if (!image) log("texture: {} is not a picture", key);
                return image;
            });
        } else if (auto image = Image::decode(*bytes)) {
            texture = Texture2D::create(std::move(*image));
        } else {
            log("texture: {} is not a picture", name);
        }
    } else if (auto size = StandInArt::instance().sizeFor(name)) {
        std::string key(name);
        texture = Texture2D::create(static_cast<int>(size->width), static_cast<int>(size->height),
                                    [key] { return StandInArt::instance().render(key); });
    }
    if (!texture) {
        log("texture: missing {}", name);
        m_missing.emplace(std::string(name), true);
        m_missingList.emplace_back(name);
        return nullptr;
    }
    texture->setShared(true);
    m_textures.emplace(std::string(name), texture);
    return texture.get();
}

Texture2D* TextureCache::addImage(Image image, std::string_view key) {
    RefPtr<Texture2D> texture = Texture2D::create(std::move(image));
    // Empty pixels leave an earlier texture under this key in place.
    if (!texture) return nullptr;
    texture->setShared(true);
    m_textures.insert_or_assign(std::string(key), texture);
    m_missing.erase(std::string(key));
    return texture.get();
}

Texture2D* TextureCache::textureForKey(std::string_view key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

std::string_view TextureCache::keyOf(const Texture2D* texture) const {
    for (const auto& [key, cached] : m_textures) {
        if (cached.get() == texture) return key;
    }
    return {};
}

bool TextureCache::isMissing(std::string_view name) {
    // Asking has the effects of addImage(): the texture is cached, or the name is logged and
    // recorded as missing.
    return addImage(name) == nullptr;
}

Texture2D* TextureCache::neutralTile() {
    if (!m_neutral) {
        m_neutral = Texture2D::create(StandInArt::neutralTile());
        m_neutral->setShared(true);
    }
    return m_neutral.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(m_textures, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(std::string_view key) {
    if (auto it = m_textures.find(key); it != m_textures.end()) m_textures.erase(it);
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the map's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAll() {
    m_textures.clear();
    m_missing.clear();
    m_missingList.clear();
}

std::size_t TextureCache::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, texture] : m_textures) {
        // Starting from size_t keeps the product out of int arithmetic. A 256 × 128 picture counts
        // as 131072 bytes, uploaded or not.
        if (texture) bytes += std::size_t{4} * texture->pixelsWide() * texture->pixelsHigh();
    }
    return bytes;
}

}  // namespace engine
