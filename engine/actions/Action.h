// Base classes of everything a node can run: instant steps and steps that take time.
#pragma once

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called once when the action starts running on `target`.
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
    // A fresh copy that can run on another node.
    virtual RefPtr<Action> clone() const = 0;
    // The action that undoes this one, where there is one; else null.
    virtual RefPtr<Action> reverse() const { return nullptr; }

    Node* target() const { return m_target; }
    Node* originalTarget() const { return m_original; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;  // valid while running: the manager keeps the target alive during a step
    Node* m_original = nullptr;
    int m_tag = kInvalidTag;
};

// An action with a duration (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float duration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

protected:
    float m_duration = 0;
};

// Runs once, at its first step.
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

private:
    bool m_done = false;
};

// Spreads `update(t)` over its duration.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration) {
        // A zero duration would divide by zero; treat it as the shortest possible.
        m_duration = duration <= 0 ? 1e-6f : duration;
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
        update(std::clamp(m_elapsed / m_duration, 0.f, 1.f));
    }

protected:
    float m_elapsed = 0;
    bool m_firstTick = true;
};

}  // namespace engine
