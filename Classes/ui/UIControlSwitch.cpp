/*
 * Holds a switch's state in m_on and shows it through changeSelect(), which setOn() calls for taps
 * and callers alike.
 */
#include "ui/UIControlSwitch.h"

bool UIControlSwitch::initSwitch(engine::SpriteFrame* off, engine::SpriteFrame* on) {
    if (!off || !UIControl::init()) return false;
    setTouchEnabled(true);
    m_offFrame = off;
    m_onFrame = on;
    // The sprite has no parent yet: the caller must add it, as initWithSpriteFrame() does, for the
    // control to own and draw it.
    m_sprite = engine::Sprite::createWithSpriteFrame(off);
    engine::Size size = m_sprite->contentSize();
    m_sprite->setPosition(size.width / 2, size.height / 2);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(size);
    return true;
}

bool UIControlSwitch::initWithSpriteFrame(engine::SpriteFrame* off, engine::SpriteFrame* on) {
    if (!initSwitch(off, on)) return false;
    addChild(m_sprite);
    return true;
}

void UIControlSwitch::setOn(bool on) {
    m_on = on;
    changeSelect();
}

void UIControlSwitch::changeSelect() {
    if (m_sprite) m_sprite->setDisplayFrame(m_on ? m_onFrame.get() : m_offFrame.get());
}

void UIControlSwitch::setEnabled(bool enabled) {
    UIControl::setEnabled(enabled);
    if (!m_sprite) return;
    if (m_disabledFrame) {
        if (enabled) {
            // The disabled frame replaced the picture, so enabling must choose the on or off frame
            // again; the opacity route leaves the frame alone.
            changeSelect();
        } else {
            m_sprite->setDisplayFrame(m_disabledFrame.get());
        }
    } else {
        m_sprite->setOpacity(enabled ? 255 : kDisabledOpacity);
    }
}

bool UIControlSwitch::onTouchBegan(engine::Touch* touch) {
    if (!acceptsTouch(touch)) return false;
    setOn(!m_on);
    return true;
}
