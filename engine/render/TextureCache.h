// Textures by name. A name is looked up in the asset folders, then in the stand-in art; a name
// that neither provides is missing (logged once) and yields null. A PNG's size comes from its
// header; like stand-in pictures, its pixels are decoded on the first draw. Small pictures are
// drawn from the shared pages of the atlas (see Texture2D::setShared).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    Texture2D* addImage(std::string_view name);
    // Registers ready pixels under a key of the caller's choosing (screenshots, pictures picked).
    Texture2D* addImage(Image image, std::string_view key);
    Texture2D* textureForKey(std::string_view key) const;
    // The key a texture is cached under, or empty (for lists of what a frame draws).
    std::string_view keyOf(const Texture2D* texture) const;
    bool isMissing(std::string_view name);
    // The shared neutral tile that stands for a missing picture.
    Texture2D* neutralTile();
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(std::string_view key);
    // Drops textures that nothing else uses.
    void removeUnusedTextures();
    void removeAll();
    // What the cached pictures take once uploaded, at four bytes a pixel.
    std::size_t textureBytes() const;
    // Names asked for that nothing provided, in order of first request.
    const std::vector<std::string>& missingNames() const { return m_missingList; }

private:
    std::map<std::string, RefPtr<Texture2D>, std::less<>> m_textures;
    std::map<std::string, bool, std::less<>> m_missing;
    std::vector<std::string> m_missingList;
    RefPtr<Texture2D> m_neutral;
};

}  // namespace engine
