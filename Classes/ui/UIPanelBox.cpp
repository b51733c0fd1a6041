/*
 * Sets up a layer with one nine-slice background, found by tag, and keeps that background matched
 * to the layer's size. Touch tests convert to the panel's own space first, so they hold wherever
 * the panel is placed.
 */
#include "ui/UIPanelBox.h"

bool UIPanelBox::init(engine::Size size, std::string_view image) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    // Makes the position refer to the anchor point, here the bottom-left corner.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    auto* background = engine::Scale9Sprite::create(image);
    if (!background) return false;
    // The earlier `setContentSize` found no background yet, so the first sizing is done by hand.
    background->setPreferredSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background, 0, kBackgroundTag);
    return true;
}

void UIPanelBox::setContentSize(engine::Size size) {
    engine::Layer::setContentSize(size);
    // Null until `init` has added the background.
    if (auto* background = getBackground()) {
        background->setPreferredSize(size);
        background->setPosition(size.width / 2, size.height / 2);
    }
}

engine::Scale9Sprite* UIPanelBox::getBackground() const {
    return dynamic_cast<engine::Scale9Sprite*>(getChildByTag(kBackgroundTag));
}

engine::Rect UIPanelBox::rect() const {
    return {0, 0, m_contentSize.width, m_contentSize.height};
}

bool UIPanelBox::containsTouchLocation(const engine::Touch* touch) const {
    return rect().containsPoint(convertTouchToNodeSpace(touch));
}

engine::Vec2 UIPanelBox::locationFromTouch(const engine::Touch* touch) const {
    return touch->location();
}
