/*
 * Fills animations from ready-made frame lists and keeps named ones in a process-wide cache that
 * holds a reference to each.
 */
#include "engine/render/Animation.h"

namespace engine {

bool Animation::init(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops) {
    m_frames = std::move(frames);
    m_delay = delayPerUnit;
    m_loops = loops;
    return true;
}

AnimationCache& AnimationCache::instance() {
    // Allocated and never deleted, so the cached references are not released during static
    // destruction at exit.
    static AnimationCache* cache = new AnimationCache();
    return *cache;
}

void AnimationCache::addAnimation(Animation* animation, std::string_view name) {
    // A name already in use gets the new animation, and the cache drops its reference to the old
    // one; null is ignored.
    if (animation) m_animations.insert_or_assign(std::string(name), RefPtr<Animation>(animation));
}

Animation* AnimationCache::animationByName(std::string_view name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimationByName(std::string_view name) {
    if (auto it = m_animations.find(name); it != m_animations.end()) m_animations.erase(it);
}

}  // namespace engine
