/*
 * Makes tick boxes that flip when touched and then tell their target. Both factories end in
 * initWithSpriteFrameAndTaget(), which keeps the group number and leaves the rest to
 * initLabelSwitch(). Touches go to UIControlSwitch first and are reported only when it accepts
 * them.
 */
#include "ui/UICheckBox.h"

#include "engine/render/SpriteFrameCache.h"

UICheckBox* UICheckBox::create(std::string_view value, engine::SpriteFrame* off, engine::SpriteFrame* on,
                               engine::Ref* target, Selector selector, int group, std::string_view label) {
    auto* box = new UICheckBox();
    if (!box->initWithSpriteFrameAndTaget(value, off, on, target, std::move(selector), group, label)) {
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

UICheckBox* UICheckBox::createDefault(std::string_view value, engine::Ref* target, Selector selector,
                                      int group, std::string_view label) {
    auto& frames = engine::SpriteFrameCache::instance();
    return create(value, frames.spriteFrameByName("UI_07.png"), frames.spriteFrameByName("UI_27.png"), target,
                  std::move(selector), group, label);
}

bool UICheckBox::initWithSpriteFrameAndTaget(std::string_view value, engine::SpriteFrame* off,
                                             engine::SpriteFrame* on, engine::Ref* target, Selector selector,
                                             int group, std::string_view label) {
    m_group = group;
    return initLabelSwitch(value, off, on, target, std::move(selector), label);
}

// Places box and caption within the present width, m_padding apart; the sprite must already exist.
// With width 100, box 30 and padding 1.5, the left case centres the box at 85 and ends the caption
// at 68.5, while the other centres the box at 15 and starts the caption at 31.5.
void UICheckBox::setLabelAlgin(eUIControlSwitchLabel alignment) {
    m_alignment = alignment;
    engine::Size size = contentSize();
    float box = m_sprite->contentSize().width;
    float middle = size.height / 2;
    if (alignment == kSwitchLabelLeft) {
        m_sprite->setPosition(size.width - box / 2, middle);
        if (m_label) {
            m_label->setAnchorPoint(engine::Vec2(1, 0.5f));
            m_label->setPosition(size.width - box - m_padding, middle);
        }
    } else {
        m_sprite->setPosition(box / 2, middle);
        if (m_label) {
            m_label->setAnchorPoint(engine::Vec2(0, 0.5f));
            m_label->setPosition(box + m_padding, middle);
        }
    }
}

bool UICheckBox::onTouchBegan(engine::Touch* touch) {
    if (!UIControlSwitch::onTouchBegan(touch)) return false;
    // The flip has already happened, so a handler that asks isOn() reads the new state.
    reportChange();
    return true;
}
