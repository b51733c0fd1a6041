/*
 * Animates a node's position, scale, rotation, opacity or visibility over a duration. Init stores
 * the goal, startWithTarget captures the node's state at that moment, and update computes a value
 * from that state and the progress t. The variants with an absolute goal can only work out their
 * delta at the start, since the node may have changed after they were created. Overrides of
 * startWithTarget call their parent first and then adjust the fields it captured, so that order
 * matters.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

// ---- Moves ----

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return engine::create<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
    m_delta = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->position();
}

void MoveBy::update(float t) {
    // Carry over what others moved since the last step, so simultaneous moves add up.
    Vec2 now = m_target->position();
    // Any gap between the node's position and the one written last came from elsewhere, and it
    // shifts the start. If the last write was x = 10 and the node is now at 13, the start moves by
    // 3 and the path continues from there.
    m_start += now - m_previous;
    m_previous = m_start + m_delta * t;
    m_target->setPosition(m_previous);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return engine::create<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Vec2 position) {
    m_end = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The parent has just recorded m_start, so the delta can be derived now. Until the action
    // starts, m_delta stays zero.
    m_delta = m_end - m_start;
}

// ---- Jumps ----

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return engine::create<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps) {
    m_delta = delta;
    m_height = height;
    // At least one hop is made, even for a zero or negative count.
    m_jumps = jumps > 0 ? jumps : 1;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->position();
}

void JumpBy::update(float t) {
    // The fractional part is the progress within the current hop. With 2 jumps, t = 0.25 gives
    // 0.5, the middle of the first hop.
    float hop = std::fmod(t * static_cast<float>(m_jumps), 1.f);
    // At the very end every hop has landed.
    if (t >= 1) hop = 0;
    // A parabola that is zero at both ends of a hop. The factor 4 makes its peak equal m_height,
    // since 0.5 * 0.5 * 4 is 1.
    float lift = m_height * 4 * hop * (1 - hop);
    Vec2 now = m_target->position();
    m_start += now - m_previous;
    m_previous = m_start + Vec2(m_delta.x * t, m_delta.y * t + lift);
    m_target->setPosition(m_previous);
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return engine::create<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps) {
    m_end = position;
    // The zero delta is a placeholder that startWithTarget replaces once the start position is
    // known.
    return JumpBy::init(duration, Vec2(0, 0), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

// ---- Scales ----

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return engine::create<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->scaleX();
    m_startY = target->scaleY();
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t) {
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return engine::create<ScaleBy>(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Here m_endX and m_endY hold factors, not final scales, so the deltas computed by the parent
    // are overwritten. From scale 2 with factor 3 the delta is 4, and the action ends at 6.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

ScaleBy* ScaleBy::reverse() const {
    // A factor of zero has no inverse, so there is no reverse action. Otherwise a factor of 2 is
    // undone by 0.5.
    if (m_endX == 0 || m_endY == 0) return nullptr;
    return create(m_duration, 1 / m_endX, 1 / m_endY);
}

// ---- Rotations ----

RotateTo* RotateTo::create(float duration, float degrees) {
    return engine::create<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    m_end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Whole turns are dropped from both angles before they are compared. Going from 350 to 10
    // gives -340, which becomes +20, so the node turns on to 370 and not back through a nearly
    // full circle.
    m_start = std::fmod(target->rotation(), 360.f);
    m_delta = std::fmod(m_end, 360.f) - m_start;
    if (m_delta > 180) m_delta -= 360;
    if (m_delta < -180) m_delta += 360;
}

void RotateTo::update(float t) {
    m_target->setRotation(m_start + m_delta * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return engine::create<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    m_delta = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The full angle is kept, without reduction to one turn, so a rotation by 720 degrees really
    // makes two turns.
    m_start = target->rotation();
}

void RotateBy::update(float t) {
    m_target->setRotation(m_start + m_delta * t);
}

// ---- Fades ----

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return engine::create<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    m_to = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->opacity();
}

void FadeTo::update(float t) {
    float value = static_cast<float>(m_from) + (static_cast<float>(m_to) - static_cast<float>(m_from)) * t;
    // Rounding matters because a plain cast would truncate. Halfway from 255 to 0 the value is
    // 127.5, which becomes 128.
    m_target->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float duration) {
    return engine::create<FadeIn>(duration, uint8_t{255});
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Replaces the current opacity that the parent has just captured, so the fade begins at 0 even
    // on a visible node.
    m_from = 0;
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(m_duration);
}

FadeOut* FadeOut::create(float duration) {
    return engine::create<FadeOut>(duration, uint8_t{0});
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_from = 255;
}

// ---- Blink and delay ----

Blink* Blink::create(float duration, int times) {
    return engine::create<Blink>(duration, times);
}

bool Blink::init(float duration, int times) {
    // The count must be at least 1 because update divides by it.
    m_times = times > 0 ? times : 1;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_wasVisible = target->isVisible();
}

void Blink::update(float t) {
    float slice = 1.f / static_cast<float>(m_times);
    // Each slice starts hidden and ends shown. With 2 blinks a slice is 0.5, so the node is hidden
    // up to t = 0.25 and visible after that until 0.5. At t = 1 the remainder is 0 and the node is
    // left hidden, which is why stop has to restore it.
    m_target->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Puts back the visibility captured at the start, also when the action is cut short. This has
    // to come before the base class stop, while the target is still at hand.
    if (m_target) m_target->setVisible(m_wasVisible);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) {
    return engine::create<DelayTime>(duration);
}

}  // namespace engine
