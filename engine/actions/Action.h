// Base classes of everything a node can run: instant steps and steps that take time.
//
// `clone()` and `reverse()` return new actions owned by the frame's pool, like `create`, so they
// can be handed straight to `runAction` or a sequence. `reverse()` is null where nothing undoes
// the action (an absolute move, say); an instant action's reverse is a copy of itself.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called when the action starts running on `target` (again on every repeat).
    virtual void startWithTarget(Node* target) {
        m_target = target;
        m_original = target;
    }
    // Called once when the action finishes or is stopped.
    virtual void stop() { m_target = nullptr; }
    virtual bool isDone() const { return true; }
    // Advances by `dt` seconds of frame time.
    virtual void step(float dt) {}
    // Sets the state for progress `t` in [0, 1].
    virtual void update(float t) {}
    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }

    Node* target() const { return m_target; }
    Node* originalTarget() const { return m_original; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // Whether the action manager currently runs this action.
    bool isRunning() const { return m_running; }

protected:
    // Valid while running: the manager keeps the target alive during a step.
    Node* m_target = nullptr;
    Node* m_original = nullptr;
    int m_tag = kInvalidTag;

private:
    friend class ActionManager;
    bool m_running = false;
    Node* m_runningOn = nullptr;  // the node the manager runs it on, to find its entry
};

// An action with a duration (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float duration() const { return m_duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float m_duration = 0;
};

// Takes effect once, at its first step, through `update`.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        m_done = false;
    }
    void step(float) override {
        m_done = true;
        update(1);
    }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return clone(); }

private:
    bool m_done = false;
};

// Spreads `update(t)` over its duration. The first step after starting shows progress 0, so a
// one-second action started from a touch is seen moving for a whole second.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration) {
        m_duration = duration > 0 ? duration : 0;
        m_elapsed = 0;
        m_firstTick = true;
        return true;
    }
    float elapsed() const { return m_elapsed; }
    bool isDone() const override { return m_elapsed >= m_duration; }
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        m_elapsed = 0;
        m_firstTick = true;
    }
    void step(float dt) override {
        if (m_firstTick) {
            m_firstTick = false;
            m_elapsed = 0;
        } else {
            m_elapsed += dt;
        }
        float t = m_duration > 0 ? m_elapsed / m_duration : 1;
        update(t < 0 ? 0 : t > 1 ? 1 : t);
    }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    float m_elapsed = 0;
    bool m_firstTick = true;
};

}  // namespace engine
