// One finger (or the mouse) on the screen, in design points with y up.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Touch {
public:
    Touch(int id, Vec2 location) : m_id(id), m_location(location), m_previous(location), m_start(location) {}
    int id() const { return m_id; }
    Vec2 location() const { return m_location; }
    Vec2 previousLocation() const { return m_previous; }
    Vec2 startLocation() const { return m_start; }
    Vec2 delta() const { return m_location - m_previous; }
    void moveTo(Vec2 location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Vec2 m_location, m_previous, m_start;
};

// What a touch handler implements. `onTouchBegan` claims the touch by returning true; only a
// claiming handler sees the rest of it.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) { return false; }
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
};

// What a back-key handler implements.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
};

}  // namespace engine
