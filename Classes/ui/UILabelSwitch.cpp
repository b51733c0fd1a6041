/*
 * Builds the shared part of a captioned switch and keeps its size, caption and reporting in step.
 * Each caption or padding change first recomputes the content size, then leaves placement to the
 * subclass through `setLabelAlgin`. Reports pass through one flag, which `setTarget` sets or
 * clears.
 */
#include "ui/UILabelSwitch.h"

bool UILabelSwitch::initLabelSwitch(std::string_view value, engine::SpriteFrame* off, engine::SpriteFrame* on,
                                    engine::Ref* target, Selector selector, std::string_view label) {
    if (!initWithSpriteFrame(off, on)) return false;
    setLabel(label, kSwitchLabelRight);
    fillSetContentSize();
    setTarget(target, std::move(selector));
    setValue(value);
    return true;
}

void UILabelSwitch::setTarget(engine::Ref* target, Selector selector) {
    if (selector) {
        addTargetWithActionForControlEvents(target, std::move(selector), kValueChanged);
        m_hasTarget = true;
    } else {
        m_hasTarget = false;
    }
}

void UILabelSwitch::reportChange() {
    if (m_hasTarget) sendActionsForControlEvents(kValueChanged);
}

void UILabelSwitch::setLabel(std::string_view text, eUIControlSwitchLabel alignment) {
    if (m_label) {
        m_label->setString(text);
    } else if (!text.empty()) {
        m_label = engine::Label::create(text, kLabelFont, kLabelSize);
        addChild(m_label.get());
    }
    // Size comes before placement, so `setLabelAlgin` can work from the new width. The alignment
    // is stored even without a caption, ready for a later one.
    fillSetContentSize();
    m_alignment = alignment;
    if (m_label) setLabelAlgin(alignment);
}

void UILabelSwitch::fillSetContentSize() {
    engine::Size size = m_sprite->contentSize();
    // A box 30 wide with padding 5 and a caption 60 wide gives 95; a blanked caption still adds
    // its padding.
    if (m_label) size.width += m_padding + m_label->contentSize().width;
    setContentSize(size);
}

void UILabelSwitch::setLabelPadding(float padding) {
    m_padding = padding;
    fillSetContentSize();
    setLabelAlgin(m_alignment);
}

void UILabelSwitch::setLabelColor(engine::Color3B color) {
    if (m_label) m_label->setColor(color);
}

void UILabelSwitch::setLabelFontSize(float size) {
    if (m_label) m_label->setFontSize(size);
}
