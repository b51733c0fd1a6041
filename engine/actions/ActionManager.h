// Runs the actions of every node; one instance lives in the director.
//
// An action never steps on a dead node, and its node stays alive for the length of the step. An
// action stopped during its own step (its node removed with clean-up, or `stopAllActions` from
// one of its calls) finishes that step first, so the calls due in the same frame still run; one
// added during an update starts after it and first steps in the next frame.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionManager {
public:
    // Runs `action` on `target`; an action that is already running is left as it is.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // The first running action of `target` with the tag.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    int runningActionsCount(Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Drops the actions of a node that is being destroyed without touching the node again.
    void forgetTarget(Node* target);

    void update(float dt);
    std::size_t size() const;

private:
    struct Entry {
        Node* raw;  // for look-up only
        WeakRef<Node> target;
        RefPtr<Action> action;
        bool paused;
        bool started;
        bool dead = false;
    };
    void end(Entry& entry, bool stop);
    void endNow(Entry& entry, bool stop, std::vector<RefPtr<Action>>& released);
    void startAdded();
    void prune();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_added;
    bool m_updating = false;
    bool m_dirty = false;  // some entry is dead and waits for the sweep
    Action* m_stepping = nullptr;
    bool m_steppingStopped = false;
};

}  // namespace engine
