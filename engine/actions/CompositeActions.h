// Actions made of actions: one after another, side by side, repeated, or aimed at another node.
//
// Each part starts when it is reached, so a relative move in a sequence starts from where the
// previous part left the node. However long a frame, every part it passes runs to its end, and an
// instant part runs exactly once. `reverse()` reverses the parts (null when one has no reverse).
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null parts are skipped; any number of parts, none included.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> parts);
    static Sequence* create(const std::vector<FiniteTimeAction*>& parts);
    template <class... Parts>
    static Sequence* create(FiniteTimeAction* first, Parts*... rest) {
        return create({first, static_cast<FiniteTimeAction*>(rest)...});
    }
    bool init(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    const std::vector<RefPtr<FiniteTimeAction>>& parts() const { return m_parts; }

private:
    std::vector<RefPtr<FiniteTimeAction>> m_parts;
    std::vector<float> m_ends;  // when each part ends, from the start of the sequence
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

// Runs its parts together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> parts);
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts);
    template <class... Parts>
    static Spawn* create(FiniteTimeAction* first, Parts*... rest) {
        return create({first, static_cast<FiniteTimeAction*>(rest)...});
    }
    bool init(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_parts;
    std::vector<char> m_finished;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* innerAction() const { return m_inner.get(); }

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 1;
    unsigned m_done = 0;
    bool m_innerRunning = false;
};

// Runs an action again and again until stopped. An action that takes no time runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    FiniteTimeAction* innerAction() const { return m_inner.get(); }

private:
    RefPtr<FiniteTimeAction> m_inner;
};

// Runs an action on another node; that node is kept alive while the action exists.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;
    bool init(Node* target, FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    Node* forcedTarget() const { return m_forced.get(); }

private:
    RefPtr<Node> m_forced;
    RefPtr<FiniteTimeAction> m_inner;
    bool m_innerRunning = false;
};

}  // namespace engine
