// The base of the game's touchable controls: a settable touch priority (swallowing, -128 unless a
// screen says otherwise), a bounds test that ignores visibility, and the push-button protocol.
//
// Buttons report a release away from the control as a cancel (128), never as "up outside":
// screens only ever listen for up inside, and treat anything else as the press not counting.
// A hidden control still reacts; screens that hide one disable it or switch its touch off.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/widgets/Control.h"

// A callback bound to a target that it never outlives: with a target given, it runs only while
// the target lives and keeps it alive for the length of the call; with none, it always runs.
template <class... Args>
class UICallback {
public:
    UICallback() = default;
    UICallback(std::nullptr_t) {}
    UICallback(engine::Ref* target, std::function<void(Args...)> action)
        : m_target(target), m_hasTarget(target != nullptr), m_action(std::move(action)) {}
    template <class T>
    UICallback(T* target, void (T::*method)(Args...)) : UICallback(target, bindMember(target, method)) {}

    // Whether calling it would run something.
    explicit operator bool() const { return m_action && (!m_hasTarget || m_target.get()); }
    void operator()(Args... args) const {
        engine::RefPtr<engine::Ref> target = m_target.lock();
        if (!m_action || (m_hasTarget && !target)) return;
        // A copy: the call may replace or clear this callback.
        std::function<void(Args...)> action = m_action;
        action(args...);
    }
    void reset() { *this = UICallback(); }

private:
    template <class T>
    static std::function<void(Args...)> bindMember(T* target, void (T::*method)(Args...)) {
        if (!target || !method) return {};
        return [target, method](Args... args) { (target->*method)(args...); };
    }

    engine::WeakRef<engine::Ref> m_target;
    bool m_hasTarget = false;
    std::function<void(Args...)> m_action;
};

class UIControl : public engine::Control {
public:
    // Controls take touches before the screens that hold them (layers sit at 0 and above).
    static constexpr int kTouchPriority = -128;

    using Selector = engine::Control::EventHandler;
    // A target's member function as a selector; the control runs it only while the target lives.
    template <class T>
    static Selector bind(T* target, void (T::*method)(engine::Ref*, uint32_t)) {
        if (!target || !method) return {};
        return [target, method](engine::Ref* sender, uint32_t event) { (target->*method)(sender, event); };
    }

    bool init() override;

    // The priority the control registers with when it enters the scene; set it before adding the
    // control (a control already in the scene moves to the new priority at once).
    void setRegisterWithTouchDispatcher(int priority);
    // The touch in the control's own node space.
    engine::Vec2 locationFromTouch(const engine::Touch* touch) const { return touchLocation(touch); }

    // Registers a target and selector for one event: down (1), up inside (32), up outside (64,
    // which buttons never send) and cancel (128).
    void touchDownAction(engine::Ref* target, Selector selector);
    void touchUpInsideAction(engine::Ref* target, Selector selector);
    void touchUpOutsideAction(engine::Ref* target, Selector selector);
    void touchCancelAction(engine::Ref* target, Selector selector);
    template <class T>
    void touchDownAction(T* target, void (T::*method)(engine::Ref*, uint32_t)) {
        touchDownAction(target, bind(target, method));
    }
    template <class T>
    void touchUpInsideAction(T* target, void (T::*method)(engine::Ref*, uint32_t)) {
        touchUpInsideAction(target, bind(target, method));
    }
    template <class T>
    void touchUpOutsideAction(T* target, void (T::*method)(engine::Ref*, uint32_t)) {
        touchUpOutsideAction(target, bind(target, method));
    }
    template <class T>
    void touchCancelAction(T* target, void (T::*method)(engine::Ref*, uint32_t)) {
        touchCancelAction(target, bind(target, method));
    }

    // Down inside while enabled claims the touch and sends 1; the release sends 32 inside and
    // 128 anywhere else; a cancelled touch sends 128. Moves send nothing.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override {}
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    // The look of a pressed and of a released control.
    virtual void onPressed() {}
    virtual void onReleased() {}
    // Registers `selector` for `events` when there is one.
    void addSelector(engine::Ref* target, Selector selector, uint32_t events);
};
