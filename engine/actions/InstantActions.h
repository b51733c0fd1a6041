// Actions that take effect at once: placing, showing, mirroring, calling back, removing.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float) override;
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override { return Show::create(); }
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float) override;
    ToggleVisibility* clone() const override { return create(); }
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    void update(float) override;
    Place* clone() const override { return create(m_position); }

private:
    Vec2 m_position{0, 0};
};

// Mirrors a sprite (other nodes are left alone).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    bool init(bool flip);
    void update(float) override;
    FlipX* clone() const override { return create(m_flip); }
    FlipX* reverse() const override { return create(!m_flip); }

private:
    bool m_flip = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    bool init(bool flip);
    void update(float) override;
    FlipY* clone() const override { return create(m_flip); }
    FlipY* reverse() const override { return create(!m_flip); }

private:
    bool m_flip = false;
};

// Calls a function. The form with a target holds it weakly: once the target has died the call
// is skipped, and while it runs the target is kept alive.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    template <class T, class C>
    static CallFunc* create(T* target, void (C::*method)()) {
        if (!target || !method) return nullptr;
        return create([weak = WeakRef<T>(target), method] {
            if (RefPtr<T> alive = weak.lock()) (static_cast<C*>(alive.get())->*method)();
        });
    }
    bool init(std::function<void()> function);
    void update(float) override;
    CallFunc* clone() const override { return create(m_function); }

private:
    std::function<void()> m_function;
};

// Calls a function with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    template <class T, class C>
    static CallFuncN* create(T* target, void (C::*method)(Node*)) {
        if (!target || !method) return nullptr;
        return create([weak = WeakRef<T>(target), method](Node* node) {
            if (RefPtr<T> alive = weak.lock()) (static_cast<C*>(alive.get())->*method)(node);
        });
    }
    bool init(std::function<void(Node*)> function);
    void update(float) override;
    CallFuncN* clone() const override { return create(m_function); }

private:
    std::function<void(Node*)> m_function;
};

// Takes the node out of its parent; with `cleanup` its schedules and actions end (the steps of
// this frame that follow it in a sequence still run).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float) override;
    RemoveSelf* clone() const override { return create(m_cleanup); }

private:
    bool m_cleanup = true;
};

}  // namespace engine
