/*
 * Turns the progress of a timed action into a frame index and puts that frame on a sprite. The
 * total time covers all loops, so update first finds the place within the current loop and then
 * the frame there. Starting finds the sprite and, if the animation asks for it, saves the look to
 * return to; stopping puts that look back and drops both.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
unsigned loopsOf(const Animation& animation) {
    // A loop count of 0 plays as one loop, so it neither zeroes the duration nor freezes the
    // position.
    return std::max(1u, animation.loops());
}
}  // namespace

Animate* Animate::create(Animation* animation) {
    return engine::create<Animate>(animation);
}

Animate::~Animate() = default;

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    m_animation = animation;
    return initWithDuration(animation->duration() * static_cast<float>(loopsOf(*animation)));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    // No frame has index -1, so the first update after a start sets its frame even when that is
    // frame 0.
    m_shown = -1;
    m_originalFrame = nullptr;
    if (!m_sprite || !m_animation->restoreOriginalFrame()) return;
    m_originalFrame = m_sprite->displayFrame();
    // A sprite made from a file has no frame of its own: remember what it shows as one.
    if (!m_originalFrame && m_sprite->texture()) {
        m_originalFrame =
            SpriteFrame::create(m_sprite->texture(), m_sprite->textureRect(),
                                m_sprite->isTextureRectRotated(), Vec2(0, 0), m_sprite->contentSize());
    }
}

void Animate::stop() {
    if (m_sprite && m_originalFrame) m_sprite->setDisplayFrame(m_originalFrame.get());
    m_sprite = nullptr;
    m_originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = m_animation->frames();
    if (!m_sprite || frames.empty()) return;
    auto count = static_cast<float>(frames.size());
    // With 4 frames, 2 loops and t = 0.625, position is 1.25: a quarter into the second loop,
    // which gives index 1.
    float position = t * static_cast<float>(loopsOf(*m_animation));
    // Within the current loop; the very end shows the last frame rather than wrapping to the first.
    float within = t >= 1 ? 1 : position - std::floor(position);
    // At t = 1 the product equals the frame count, one past the end, so it is capped to the last
    // index.
    int index = std::min(static_cast<int>(within * count), static_cast<int>(frames.size()) - 1);
    if (index == m_shown) return;
    m_shown = index;
    m_sprite->setDisplayFrame(frames[static_cast<std::size_t>(index)].get());
}

Animate* Animate::clone() const {
    // The copy shares the same Animation object; only the playing state is its own.
    return create(m_animation.get());
}

Animate* Animate::reverse() const {
    std::vector<RefPtr<SpriteFrame>> frames(m_animation->frames().rbegin(), m_animation->frames().rend());
    Animation* backwards =
        Animation::create(std::move(frames), m_animation->delayPerUnit(), m_animation->loops());
    backwards->setRestoreOriginalFrame(m_animation->restoreOriginalFrame());
    return create(backwards);
}

}  // namespace engine
