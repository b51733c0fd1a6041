// Runs the actions of every node; one instance lives in the director.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    int runningActionsCount(Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    std::size_t size() const;

private:
    struct Entry {
        Node* raw;  // for look-up only
        WeakRef<Node> target;
        RefPtr<Action> action;
        bool paused;
        bool dead = false;
    };
    std::vector<Entry> m_entries;
    std::vector<Entry> m_added;
    bool m_updating = false;
    void prune();
};

}  // namespace engine
