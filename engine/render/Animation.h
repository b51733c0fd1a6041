// A sequence of sprite frames with a delay each, and the cache that names them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

// Holds references to its frames, so they stay alive as long as the animation does. One delay
// applies to all frames alike.
class Animation : public Ref {
public:
    // Leaves the defaults: no frames, a delay of 0 and one loop. Frames and delay can be set
    // afterwards.
    bool init() { return true; }
    bool init(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops = 1);
    ENGINE_CREATE_FUNC(Animation)

    void addSpriteFrame(SpriteFrame* frame) { m_frames.emplace_back(frame); }
    const std::vector<RefPtr<SpriteFrame>>& frames() const { return m_frames; }
    float delayPerUnit() const { return m_delay; }
    void setDelayPerUnit(float delay) { m_delay = delay; }
    unsigned loops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops; }
    bool restoreOriginalFrame() const { return m_restore; }
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    // The length of a single pass, without the loop count: 4 frames at 0.25 give 1.0, whatever
    // `loops` says.
    float duration() const { return m_delay * static_cast<float>(m_frames.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delay = 0;
    unsigned m_loops = 1;
    bool m_restore = false;
};

class AnimationCache {
public:
    static AnimationCache& instance();
    void addAnimation(Animation* animation, std::string_view name);
    // Returns a borrowed pointer, or null for an unknown name. Removing or replacing the entry may
    // destroy the animation unless the caller holds its own reference.
    Animation* animationByName(std::string_view name) const;
    void removeAnimationByName(std::string_view name);
    void removeAll() { m_animations.clear(); }

private:
    // The transparent comparison lets a `string_view` be looked up without building a string
    // first.
    std::map<std::string, RefPtr<Animation>, std::less<>> m_animations;
};

}  // namespace engine
