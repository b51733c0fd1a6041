#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/StandInArt.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

// TODO(render): read plist sheets.
bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
    return false;
}
bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, std::string_view) {
    return false;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (frame) m_frames.insert_or_assign(std::string(name), RefPtr<SpriteFrame>(frame));
}

bool SpriteFrameCache::hasSpriteFrame(std::string_view name) {
    return m_frames.count(name) || StandInArt::instance().sizeFor(name).has_value();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) {
    if (auto it = m_frames.find(name); it != m_frames.end()) return it->second.get();
    // A frame that no sheet holds may still be drawn by the stand-in art, as a picture of its own.
    if (StandInArt::instance().sizeFor(name)) {
        if (Texture2D* texture = TextureCache::instance().addImage(name)) {
            SpriteFrame* frame = SpriteFrame::create(texture, Rect(Vec2(0, 0), texture->contentSize()));
            m_frames.emplace(std::string(name), RefPtr<SpriteFrame>(frame));
            return frame;
        }
    }
    log("sprite frame: missing {}", name);
    return nullptr;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist) {
    auto it = m_sheets.find(plist);
    if (it == m_sheets.end()) return;
    for (const auto& name : it->second) {
        if (auto f = m_frames.find(name); f != m_frames.end()) m_frames.erase(f);
    }
    m_sheets.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    if (auto it = m_frames.find(name); it != m_frames.end()) m_frames.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::erase_if(m_frames, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::removeAll() {
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace engine
