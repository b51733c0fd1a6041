// A flat colour panel with an optional border, sitting at its bottom-left corner. Once its owner
// switches touch on, it swallows touches that land on it while it is visible, so nothing below
// it reacts; it never does anything with them.
//
// Touch is off after creation: panels also carry scrolling lists, which must keep their touches.
#pragma once

#include "engine/scene/Layer.h"

class UIPanelColor : public engine::Layer {
public:
    static constexpr int kBodyTag = 99999;
    static constexpr int kBorderTag = 999999;
    static constexpr int kTouchPriority = -128;
    // Thinner borders vanish on low-density screens.
    static constexpr float kMinBorderWidth = 1.5f;

    static UIPanelColor* create(engine::Color4B body, float width, float height, engine::Color4B border,
                                float borderWidth) {
        return engine::create<UIPanelColor>(body, width, height, border, borderWidth);
    }
    // A border around a transparent body.
    static UIPanelColor* create(float width, float height, engine::Color4B border, float borderWidth) {
        return create(engine::Color4B{0, 0, 0, 0}, width, height, border, borderWidth);
    }
    // The whole window, no border.
    static UIPanelColor* create(engine::Color4B body);
    static UIPanelColor* create(engine::Color4B body, float width, float height) {
        return create(body, width, height, engine::Color4B{0, 0, 0, 0}, 0);
    }

    using engine::Layer::init;
    bool init(engine::Color4B body, float width, float height, engine::Color4B border, float borderWidth) {
        return initWithColorAndBorder(body, width, height, border, borderWidth);
    }
    virtual bool initWithColorAndBorder(engine::Color4B body, float width, float height,
                                        engine::Color4B border, float borderWidth);
    // The size inside the border.
    virtual engine::Size getInnerContentSize() const;

    // The border takes the new size and the body is inset by the same border again.
    void setContentSize(engine::Size size) override;
    // Recolours the body (the border when there is no body).
    void setBodyColor(engine::Color4B color);
    float borderWidth() const { return m_borderWidth; }

    // (0, 0, width, height).
    engine::Rect rect() const;
    // Whether the touch, in the panel's own space, lies in `rect()`, whatever the anchor.
    bool containsTouchLocation(const engine::Touch* touch) const;
    // The touch in world space.
    engine::Vec2 locationFromTouch(const engine::Touch* touch) const;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch*) override {}
    void onTouchCancelled(engine::Touch*) override {}

protected:
    engine::LayerColor* body() const;
    engine::LayerColor* border() const;
    // The border as drawn: 0 without one, else at least `kMinBorderWidth`.
    float insetWidth() const;

    float m_borderWidth = 0;
};
