/*
 * Builds radios from frames, files or the standard sheet, lays out box and caption, and turns a
 * tap into a change for the whole group. Every create ends in the one taking two frames, which
 * runs the init. Radio and group point at each other: the radio holds the group by counted
 * reference, the group keeps plain pointers. Joining and leaving therefore go through the group,
 * which updates both sides.
 */
#include "ui/UIRadio.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

engine::SpriteFrame* frameOfFile(std::string_view file) {
    // An empty name or a picture that fails to load gives a null frame, handed on to create as it
    // is.
    engine::Texture2D* texture = file.empty() ? nullptr : engine::TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    return engine::SpriteFrame::create(texture, engine::Rect(engine::Vec2(0, 0), texture->contentSize()));
}

}  // namespace

UIRadio::~UIRadio() {
    // A plain pointer left behind in the group would dangle when the next tap walks the members.
    if (m_group) m_group->removeRadio(this);
}

UIRadio* UIRadio::create(std::string_view value, engine::SpriteFrame* off, engine::SpriteFrame* on,
                         engine::Ref* target, Selector selector, int groupId, std::string_view label) {
    auto* radio = new UIRadio();
    if (!radio->initWithSpriteFrameAndTaget(value, off, on, target, std::move(selector), groupId, label)) {
        // Drops the reference made by new, which ends the half-built radio; on success the
        // autorelease pool takes that reference over.
        radio->release();
        return nullptr;
    }
    radio->autorelease();
    return radio;
}

UIRadio* UIRadio::create(std::string_view value, engine::Ref* target, Selector selector, int groupId,
                         std::string_view label) {
    auto& frames = engine::SpriteFrameCache::instance();
    return create(value, frames.spriteFrameByName("UI_07.png"), frames.spriteFrameByName("UI_27.png"), target,
                  std::move(selector), groupId, label);
}

UIRadio* UIRadio::create(std::string_view value, std::string_view off, std::string_view on,
                         engine::Ref* target, Selector selector, int groupId, std::string_view label) {
    return create(value, frameOfFile(off), frameOfFile(on), target, std::move(selector), groupId, label);
}

bool UIRadio::initWithSpriteFrameAndTaget(std::string_view value, engine::SpriteFrame* off,
                                          engine::SpriteFrame* on, engine::Ref* target, Selector selector,
                                          int groupId, std::string_view label) {
    // The id is only stored; joining a group takes setGroup.
    m_groupId = groupId;
    return initLabelSwitch(value, off, on, target, std::move(selector), label);
}

void UIRadio::setLabelAlgin(eUIControlSwitchLabel alignment) {
    if (alignment != kSwitchLabelLeft && alignment != kSwitchLabelRight && alignment != kSwitchLabelCenter)
        return;
    m_alignment = alignment;
    engine::Size box = m_sprite->contentSize();
    if (alignment == kSwitchLabelCenter) {
        setContentSize(box);
    } else {
        fillSetContentSize();
    }
    // Read after the resize, since the positions derive from it. In a control 100 wide with a box
    // of 20 and padding 3, a left caption puts the box's centre at 90 and the caption's right edge
    // at 77; a right caption starts at 23.
    engine::Size size = contentSize();
    float middle = size.height / 2;
    engine::Vec2 labelAnchor;
    engine::Vec2 labelAt;
    engine::TextAlign textAlign;
    if (alignment == kSwitchLabelLeft) {
        m_sprite->setPosition(size.width - box.width / 2, middle);
        labelAnchor = {1, 0.5f};
        labelAt = {size.width - box.width - m_padding, middle};
        textAlign = engine::TextAlign::Right;
    } else if (alignment == kSwitchLabelRight) {
        m_sprite->setPosition(box.width / 2, middle);
        labelAnchor = {0, 0.5f};
        labelAt = {box.width + m_padding, middle};
        textAlign = engine::TextAlign::Left;
    } else {
        m_sprite->setPosition(size.width / 2, middle);
        labelAnchor = {0.5f, 0.5f};
        labelAt = {size.width / 2, middle};
        textAlign = engine::TextAlign::Center;
    }
    if (!m_label) return;
    m_label->setAnchorPoint(labelAnchor);
    m_label->setPosition(labelAt);
    m_label->setHorizontalAlignment(textAlign);
    m_label->setVerticalAlignment(engine::VerticalAlign::Center);
}

void UIRadio::setLabelDimensions(engine::Size size) {
    if (m_label) m_label->setDimensions(size);
}

void UIRadio::setGroup(UIRadioGroup* group) {
    if (group) {
        // addRadio takes the radio out of its old group first; passing the present group changes
        // nothing.
        group->addRadio(this);
    } else if (m_group) {
        m_group->removeRadio(this);
    }
}

bool UIRadio::onTouchBegan(engine::Touch* touch) {
    if (m_on || !acceptsTouch(touch)) return false;
    // The group and the target may drop the last holders of this radio.
    engine::RefPtr<UIRadio> self(this);
    // On first, then the others off, then the report, so the target is told after the group has
    // been switched.
    setOn(true);
    if (engine::RefPtr<UIRadioGroup> group = m_group) group->onRadioOn(this);
    reportChange();
    return true;
}
