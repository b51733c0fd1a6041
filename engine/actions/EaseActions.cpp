/*
 * Wraps an interval action and bends the progress it receives, so its pace changes while its
 * duration stays the same. The wrapper takes its duration from the inner action, starts and stops
 * it alongside itself, and passes each update through the curve in ease. Cloning or reversing does
 * the same to the inner action first and then wraps the result anew. A reverse is therefore null
 * whenever the inner action has none.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) return false;
    m_inner = inner;
    return initWithDuration(inner->duration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    // Without a target there is no running inner action to stop. The inner action ends before the
    // wrapper's own base state does.
    if (m_target) m_inner->stop();
    ActionInterval::stop();
}

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    // A zero or negative rate falls back to 1, which is linear, and this keeps 1 / m_rate finite
    // in the curves and reversals.
    m_rate = rate > 0 ? rate : 1;
    return ActionEase::init(inner);
}

// ---- Powers ----

EaseIn* EaseIn::create(ActionInterval* inner, float rate) {
    return engine::create<EaseIn>(inner, rate);
}
float EaseIn::ease(float t) const {
    return std::pow(t, m_rate);
}
EaseIn* EaseIn::clone() const {
    return create(m_inner->clone(), m_rate);
}
EaseIn* EaseIn::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    // Rate 2 reverses to 0.5, turning the slow start into a fast one.
    return reversed ? create(reversed, 1 / m_rate) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
    return engine::create<EaseOut>(inner, rate);
}
float EaseOut::ease(float t) const {
    return std::pow(t, 1 / m_rate);
}
EaseOut* EaseOut::clone() const {
    return create(m_inner->clone(), m_rate);
}
EaseOut* EaseOut::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? create(reversed, 1 / m_rate) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) {
    return engine::create<EaseInOut>(inner, rate);
}
float EaseInOut::ease(float t) const {
    // Each half of the time covers half of the progress. With rate 2, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, m_rate);
    return 1 - 0.5f * std::pow(2 - t, m_rate);
}
EaseInOut* EaseInOut::clone() const {
    return create(m_inner->clone(), m_rate);
}
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    // The curve is symmetric about its midpoint, so the rate is kept and not inverted.
    return reversed ? create(reversed, m_rate) : nullptr;
}

// ---- Sines ----

EaseSineIn* EaseSineIn::create(ActionInterval* inner) {
    return engine::create<EaseSineIn>(inner);
}
float EaseSineIn::ease(float t) const {
    return 1 - std::cos(t * kPi / 2);
}
EaseSineIn* EaseSineIn::clone() const {
    return create(m_inner->clone());
}
ActionEase* EaseSineIn::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? EaseSineOut::create(reversed) : nullptr;
}

EaseSineOut* EaseSineOut::create(ActionInterval* inner) {
    return engine::create<EaseSineOut>(inner);
}
float EaseSineOut::ease(float t) const {
    return std::sin(t * kPi / 2);
}
EaseSineOut* EaseSineOut::clone() const {
    return create(m_inner->clone());
}
ActionEase* EaseSineOut::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? EaseSineIn::create(reversed) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* inner) {
    return engine::create<EaseSineInOut>(inner);
}
float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(kPi * t) - 1);
}
EaseSineInOut* EaseSineInOut::clone() const {
    return create(m_inner->clone());
}
EaseSineInOut* EaseSineInOut::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

}  // namespace engine
