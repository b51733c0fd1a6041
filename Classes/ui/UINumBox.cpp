/*
 * Builds a row of minus button, value and plus button whose parts are found again by tag instead
 * of being kept as pointers. Taps go straight to the caller's selector; the caller then hands back
 * a value, which redraws the number and re-evaluates both buttons. Size changes run through the
 * `setContentSize` override, which lays the row out once its parts exist.
 */
#include "ui/UINumBox.h"

#include <fmt/format.h>

namespace {
constexpr std::string_view kValueFont = "Helvetica";
constexpr float kValueSize = 19.8f;
}  // namespace

UINumBox* UINumBox::create(int value, engine::Ref* target, UIControl::Selector selector) {
    return engine::create<UINumBox>(value, target, std::move(selector));
}

bool UINumBox::init(int value, engine::Ref* target, UIControl::Selector selector) {
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("ui/UI_16.png");
    background->setPreferredSize(kDefaultSize);
    addChild(background, 0, kBackgroundTag);
    // Both buttons tell the caller; it tells them apart by tag.
    UIButtonObject* minus = UIButtonObject::createIconButton("UI_44.png", target, selector);
    // The selector is copied for the minus button and moved only here, at its last use.
    UIButtonObject* plus = UIButtonObject::createIconButton("UI_30.png", target, std::move(selector));
    if (!minus || !plus) return false;
    addChild(minus, 1, kMinusTag);
    addChild(plus, 1, kPlusTag);
    // Must follow the `addChild` calls, because the layout looks its parts up by tag, and precede
    // `setInitData`, which centres the number on this size.
    setContentSize(kDefaultSize);
    setInitData(value);
    return true;
}

UIButtonObject* UINumBox::getMinusButton() const {
    return dynamic_cast<UIButtonObject*>(getChildByTag(kMinusTag));
}
UIButtonObject* UINumBox::getPlusButton() const {
    return dynamic_cast<UIButtonObject*>(getChildByTag(kPlusTag));
}
engine::Label* UINumBox::getValueLabel() const {
    return dynamic_cast<engine::Label*>(getChildByTag(kValueTag));
}

void UINumBox::setContentSize(engine::Size size) {
    engine::Node::setContentSize(size);
    UIButtonObject* minus = getMinusButton();
    UIButtonObject* plus = getPlusButton();
    auto* background = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(kBackgroundTag));
    // Before the parts are added only the node's own size changes.
    if (!minus || !plus || !background) return;
    float minusWidth = minus->contentSize().width;
    float plusWidth = plus->contentSize().width;
    minus->setPosition(minusWidth / 2, size.height / 2);
    plus->setPosition(size.width - plusWidth / 2, size.height / 2);
    float width = background->contentSize().width;
    // With a background 189 wide and buttons of 27 each, the scale is 135 / 189, about 0.71.
    if (width > 0) background->setScaleX((size.width - minusWidth - plusWidth) / width);
    background->setPosition(size.width / 2, size.height / 2);
    if (engine::Label* label = getValueLabel()) label->setPosition(size.width / 2, size.height / 2);
}

// The value is shown as given, not clamped; the bounds only decide which buttons work.
void UINumBox::setInitData(int value) {
    m_value = value;
    showValue();
    updateButtons();
}

void UINumBox::setInitData(int value, int maximum, int minimum) {
    // Bounds go in first, since the call below judges the buttons against them.
    m_maximum = maximum;
    m_minimum = minimum;
    setInitData(value);
}

void UINumBox::setManAndMin(int maximum, int minimum) {
    m_maximum = maximum;
    m_minimum = minimum;
    updateButtons();
}

void UINumBox::showValue() {
    // The label is rebuilt for each value, so a pointer from `getValueLabel` should not be kept
    // across calls.
    removeChildByTag(kValueTag);
    engine::Label* label = engine::Label::create(fmt::format("{}", m_value), kValueFont, kValueSize);
    label->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(label, 1, kValueTag);
}

void UINumBox::updateButtons() {
    // With bounds 1 to 5, value 5 enables minus and disables plus, and value 1 does the reverse.
    // Under the initial bounds of 0 and 0, value 0 disables both.
    if (UIButtonObject* minus = getMinusButton()) minus->setEnabled(m_minimum < m_value, {});
    // A maximum below 0 leaves the top open.
    if (UIButtonObject* plus = getPlusButton()) plus->setEnabled(m_maximum < 0 || m_value < m_maximum, {});
}
