/*
 * Each action here does its whole job in a single update and ignores the progress value, acting on
 * the node in m_target. The create functions hand their arguments to init, which only stores them,
 * so nothing touches the node until the action runs.
 */
#include "engine/actions/InstantActions.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return engine::create<Show>();
}
void Show::update(float) {
    m_target->setVisible(true);
}
ActionInstant* Show::reverse() const {
    // Defined here because Hide is declared after Show in the header.
    return Hide::create();
}

Hide* Hide::create() {
    return engine::create<Hide>();
}
void Hide::update(float) {
    m_target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return engine::create<ToggleVisibility>();
}
void ToggleVisibility::update(float) {
    // The state is read when the action runs, not when it is created, so running it twice leaves
    // the node as it was.
    m_target->setVisible(!m_target->isVisible());
}

Place* Place::create(Vec2 position) {
    return engine::create<Place>(position);
}
bool Place::init(Vec2 position) {
    m_position = position;
    return true;
}
void Place::update(float) {
    m_target->setPosition(m_position);
}

FlipX* FlipX::create(bool flip) {
    return engine::create<FlipX>(flip);
}
bool FlipX::init(bool flip) {
    m_flip = flip;
    return true;
}
void FlipX::update(float) {
    // The cast yields null for a node that is not a sprite, which makes the action a no-op there.
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setFlipX(m_flip);
}

FlipY* FlipY::create(bool flip) {
    return engine::create<FlipY>(flip);
}
bool FlipY::init(bool flip) {
    m_flip = flip;
    return true;
}
void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setFlipY(m_flip);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return engine::create<CallFunc>(std::move(function));
}
bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}
void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action created without a function does
    // nothing.
    if (m_function) m_function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return engine::create<CallFuncN>(std::move(function));
}
bool CallFuncN::init(std::function<void(Node*)> function) {
    m_function = std::move(function);
    return true;
}
void CallFuncN::update(float) {
    if (m_function) m_function(m_target);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return engine::create<RemoveSelf>(cleanup);
}
bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}
void RemoveSelf::update(float) {
    m_target->removeFromParent(m_cleanup);
}

}  // namespace engine
