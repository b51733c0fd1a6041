/*
 * Draws a panel from up to two stacked colour layers, a border rectangle and a smaller body on
 * top, both found by tag. `insetWidth` is the one source of the border thickness, so creation,
 * resizing and the inner size agree. When touch is registered, `onTouchBegan` decides by
 * visibility and position whether the panel claims a touch.
 */
#include "ui/UIPanelColor.h"

#include <algorithm>

#include "engine/scene/Director.h"

UIPanelColor* UIPanelColor::create(engine::Color4B body) {
    // The window size is read once, at creation.
    engine::Size win = engine::Director::instance().winSize();
    return create(body, win.width, win.height);
}

bool UIPanelColor::initWithColorAndBorder(engine::Color4B body, float width, float height,
                                          engine::Color4B border, float borderWidth) {
    // Stored before any layer is made, because `insetWidth` reads it.
    m_borderWidth = borderWidth;
    if (!engine::Layer::init()) return false;
    engine::Layer::setContentSize({width, height});
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    float b = insetWidth();
    if (b > 0) {
        // The frame is a full rectangle behind the body, not an outline. For a 100 x 60 panel with
        // border 1, the inset is 1.5 and the body is 97 x 57 at (1.5, 1.5). Negative z orders keep
        // both layers beneath children added at 0 or above.
        auto* frame = engine::LayerColor::create(border, width, height);
        frame->setPosition(0, 0);
        addChild(frame, -2, kBorderTag);
    }
    auto* fill = engine::LayerColor::create(body, width - 2 * b, height - 2 * b);
    fill->setPosition(b, b);
    addChild(fill, -1, kBodyTag);
    return true;
}

float UIPanelColor::insetWidth() const {
    return m_borderWidth > 0 ? std::max(m_borderWidth, kMinBorderWidth) : 0;
}

engine::Size UIPanelColor::getInnerContentSize() const {
    float b = insetWidth();
    return {m_contentSize.width - 2 * b, m_contentSize.height - 2 * b};
}

void UIPanelColor::setContentSize(engine::Size size) {
    engine::Layer::setContentSize(size);
    // A panel made without a border has no frame layer, so each layer is looked up and checked
    // separately.
    if (auto* frame = border()) {
        frame->setContentSize(size);
        frame->setPosition(0, 0);
    }
    if (auto* fill = body()) {
        float b = insetWidth();
        fill->setContentSize({size.width - 2 * b, size.height - 2 * b});
        fill->setPosition(b, b);
    }
}

void UIPanelColor::setBodyColor(engine::Color4B color) {
    engine::LayerColor* target = body();
    if (!target) target = border();
    if (!target) return;
    // The layer takes colour and opacity separately, so alpha is passed on its own.
    target->setColor({color.r, color.g, color.b});
    target->setOpacity(color.a);
}

engine::LayerColor* UIPanelColor::body() const {
    return dynamic_cast<engine::LayerColor*>(getChildByTag(kBodyTag));
}

engine::LayerColor* UIPanelColor::border() const {
    return dynamic_cast<engine::LayerColor*>(getChildByTag(kBorderTag));
}

engine::Rect UIPanelColor::rect() const {
    return {0, 0, m_contentSize.width, m_contentSize.height};
}

bool UIPanelColor::containsTouchLocation(const engine::Touch* touch) const {
    return rect().containsPoint(convertTouchToNodeSpace(touch));
}

engine::Vec2 UIPanelColor::locationFromTouch(const engine::Touch* touch) const {
    return touch->location();
}

void UIPanelColor::registerWithTouchDispatcher() {
    // The last argument makes a claimed touch stop here instead of reaching delegates of later
    // priority.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, kTouchPriority, true);
}

bool UIPanelColor::onTouchBegan(engine::Touch* touch) {
    // Returning false for a hidden panel or an outside touch leaves that touch to others.
    return isVisible() && containsTouchLocation(touch);
}
