// A window-sized node that can take touches and the back key.
//
// Touch is off until `setTouchEnabled(true)`; while on, the layer registers when it enters the
// scene and unregisters when it leaves. Override `registerWithTouchDispatcher` to choose the
// priority and swallowing.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    bool init() override;
    ENGINE_CREATE_FUNC(Layer)

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Priority used by the default registration (0, not swallowing).
    void setTouchPriority(int priority);
    int touchPriority() const { return m_touchPriority; }
    void setTouchSwallows(bool swallows) { m_touchSwallows = swallows; }
    virtual void registerWithTouchDispatcher();
    void unregisterWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }
    void registerKeypad();
    void unregisterKeypad();

    // Accepted and kept for screens that switch it; no device here has an accelerometer.
    void setAccelerometerEnabled(bool enabled) { m_accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }

protected:
    void onEnter() override;
    void onExit() override;

    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_accelerometerEnabled = false;
    int m_touchPriority = 0;
    bool m_touchSwallows = false;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    bool init() override { return init(Color4B{0, 0, 0, 0}); }
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);
    ENGINE_CREATE_FUNC(LayerColor)

    void draw(Renderer& renderer, const Affine& transform) override;
    void setColor(Color3B color) override { m_color = color; }
    void setOpacity(uint8_t opacity) override { m_opacity = opacity; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

protected:
    BlendFunc m_blend = BlendFunc::alpha();
};

// A layer shaded from one colour to another along a direction.
class LayerGradient : public LayerColor {
public:
    bool init() override { return init(Color4B{0, 0, 0, 255}, Color4B{0, 0, 0, 0}); }
    bool init(Color4B start, Color4B end, Vec2 direction = Vec2(0, -1));
    ENGINE_CREATE_FUNC(LayerGradient)

    void draw(Renderer& renderer, const Affine& transform) override;
    void setStartColor(Color4B color) { m_start = color; }
    void setEndColor(Color4B color) { m_end = color; }
    void setVector(Vec2 direction) { m_direction = direction; }

private:
    Color4B m_start, m_end;
    Vec2 m_direction{0, -1};
};

// The root of a running tree; window-sized.
class Scene : public Node {
public:
    bool init() override;
    ENGINE_CREATE_FUNC(Scene)
};

}  // namespace engine
