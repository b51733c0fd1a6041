// Base of touchable controls that report what the finger did as target-action events.
//
// Handlers are registered per event bit; one holding a target runs only while the target lives,
// and the target is kept alive for the length of the call. The base tracks a touch itself: down
// inside while enabled and visible claims it, then drags report inside/outside and crossing the
// edge, and the release reports up inside or up outside. Controls with their own touch handling
// override the touch hooks and send the events they choose.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

enum class ControlState : uint8_t { Normal, Highlighted, Disabled, Selected };

class Control : public Layer {
public:
    // Event bits; handlers take any combination.
    enum Event : uint32_t {
        kTouchDown = 1u << 0,
        kDragInside = 1u << 1,
        kDragOutside = 1u << 2,
        kDragEnter = 1u << 3,
        kDragExit = 1u << 4,
        kTouchUpInside = 1u << 5,
        kTouchUpOutside = 1u << 6,
        kTouchCancel = 1u << 7,
        kValueChanged = 1u << 8,
    };
    // Told the sender and the one event being sent.
    using EventHandler = std::function<void(Ref* sender, uint32_t event)>;

    bool init() override;
    ENGINE_CREATE_FUNC(Control)

    // `target` may be null (the action then always runs); it is held weakly.
    void addTargetWithActionForControlEvents(Ref* target, EventHandler action, uint32_t events);
    template <class T>
    void addTargetWithActionForControlEvents(T* target, void (T::*method)(Ref*, uint32_t), uint32_t events) {
        addTargetWithActionForControlEvents(
            target, [target, method](Ref* sender, uint32_t event) { (target->*method)(sender, event); },
            events);
    }
    // Removes the target's handlers for those events; a null target removes every handler of them.
    void removeTargetWithActionForControlEvents(Ref* target, uint32_t events);
    // Runs the handlers of each set bit, lowest bit first, in registration order.
    void sendActionsForControlEvents(uint32_t events);
    bool hasHandlersFor(uint32_t events) const;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    ControlState state() const;

    // Whether the touch lies in the control's bounding box, in its parent's space.
    bool isTouchInside(const Touch* touch) const;
    // The touch in the control's own node space.
    Vec2 touchLocation(const Touch* touch) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    // Called after the state changed, for subclasses that change their look with it.
    virtual void needsLayout() {}

    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_wasInside = false;

private:
    struct Entry {
        uint64_t id;
        bool hasTarget;
        WeakRef<Ref> target;
        EventHandler action;
        uint32_t events;
    };
    std::vector<Entry> m_handlers;
    uint64_t m_nextHandlerId = 0;
};

}  // namespace engine
