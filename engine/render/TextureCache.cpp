#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture2D* TextureCache::addImage(std::string_view name) {
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second.get();
    if (m_missing.count(name)) return nullptr;
    RefPtr<Texture2D> texture;
    if (auto bytes = FileUtils::instance().readFile(name)) {
        if (auto image = Image::decode(*bytes)) {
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
    m_textures.emplace(std::string(name), texture);
    return texture.get();
}

Texture2D* TextureCache::addImage(Image image, std::string_view key) {
    RefPtr<Texture2D> texture = Texture2D::create(std::move(image));
    if (!texture) return nullptr;
    m_textures.insert_or_assign(std::string(key), texture);
    m_missing.erase(std::string(key));
    return texture.get();
}

Texture2D* TextureCache::textureForKey(std::string_view key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

bool TextureCache::isMissing(std::string_view name) {
    return addImage(name) == nullptr;
}

Texture2D* TextureCache::neutralTile() {
    if (!m_neutral) m_neutral = Texture2D::create(StandInArt::neutralTile());
    return m_neutral.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(m_textures, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(std::string_view key) {
    if (auto it = m_textures.find(key); it != m_textures.end()) m_textures.erase(it);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAll() {
    m_textures.clear();
    m_missing.clear();
    m_missingList.clear();
}

}  // namespace engine
