// Runs the actions of every node; one instance lives in the director.
//
// An action never steps on a dead node, and its node stays alive for the length of the step. An
// action stopped during its own step (its node removed with clean-up, or `stopAllActions` from
// one of its calls) finishes that step first, so the calls due in the same frame still run; one
// added during an update starts after it and first steps in the next frame.
//
// Actions step in the order they were added, whatever their node. Each node's own entries are
// also reachable from the node, so pausing, resuming or ending one node's actions costs as much
// as that node has, not as much as the whole stage has: a screen of N busy nodes enters, leaves
// and is cleaned up in O(N).
#pragma once

#include <memory>
#include <unordered_map>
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
    // Entries live on the heap, so that the per-node index can point at them while the lists
    // grow and are swept.
    using Entries = std::vector<std::unique_ptr<Entry>>;

    void end(Entry& entry, bool stop);
    void endNow(Entry& entry, bool stop, std::vector<RefPtr<Action>>& released);
    void endAllOf(Node* target, bool stop);
    // Takes a dead entry out of its node's index.
    void unindex(const Entry& entry);
    const std::vector<Entry*>* entriesOf(Node* target) const;
    void startAdded();
    void prune();

    Entries m_entries;
    Entries m_added;
    // The live (not ended) entries of each node, in the order they were added.
    std::unordered_map<Node*, std::vector<Entry*>> m_byTarget;
    bool m_updating = false;
    bool m_dirty = false;  // some entry is dead and waits for the sweep
    Action* m_stepping = nullptr;
    bool m_steppingStopped = false;
};

}  // namespace engine
