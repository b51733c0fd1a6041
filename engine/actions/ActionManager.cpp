#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->m_running) {
        log("runAction: the action is already running");
        return;
    }
    action->m_running = true;
    // During an update the action starts once the update is over: the action being stepped may
    // be this very one, stopped and run again from its own call.
    bool startNow = !m_updating;
    (m_updating ? m_added : m_entries)
        .push_back(Entry{target, WeakRef<Node>(target), RefPtr<Action>(action), paused, startNow});
    if (startNow) action->startWithTarget(target);
}

void ActionManager::end(Entry& entry, bool stop) {
    entry.dead = m_dirty = true;
    entry.action->m_running = false;
    if (stop && entry.started) {
        if (entry.action.get() == m_stepping) {
            m_steppingStopped = true;  // stopped once its step returns
        } else {
            entry.action->stop();
        }
    }
}

void ActionManager::endNow(Entry& entry, bool stop, std::vector<RefPtr<Action>>& released) {
    end(entry, stop);
    // Outside an update the action goes at once (it may own a node that should die now); the
    // entry itself is swept by the next update, so that removing many is not quadratic.
    if (!m_updating) released.push_back(std::move(entry.action));
}

// The released actions die when these return, once the lists are no longer being walked: an
// action may hold the last reference to a node, whose destructor comes back here.

void ActionManager::removeAction(Action* action) {
    if (!action || !action->m_running) return;
    std::vector<RefPtr<Action>> released;
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (!e.dead && e.action.get() == action) {
                endNow(e, true, released);
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    std::vector<RefPtr<Action>> released;
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (!e.dead && e.raw == target) endNow(e, true, released);
        }
    }
}

void ActionManager::forgetTarget(Node* target) {
    std::vector<RefPtr<Action>> released;
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (!e.dead && e.raw == target) endNow(e, false, released);
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (!e.dead && e.raw == target && e.action->tag() == tag) return e.action.get();
        }
    }
    return nullptr;
}

int ActionManager::runningActionsCount(Node* target) const {
    int n = 0;
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) n += (!e.dead && e.raw == target) ? 1 : 0;
    }
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (e.raw == target) e.paused = true;
        }
    }
}

void ActionManager::resumeTarget(Node* target) {
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (e.raw == target) e.paused = false;
        }
    }
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Index loop: steps may add (into m_added) or end entries, never erase them.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].dead || m_entries[i].paused) continue;
        RefPtr<Node> target = m_entries[i].target.lock();
        if (!target) {
            m_entries[i].dead = m_dirty = true;
            m_entries[i].action->m_running = false;
            continue;
        }
        // The entry keeps the action alive through the step even if the step stops it: entries
        // are only swept after the loop.
        Action* action = m_entries[i].action.get();
        m_stepping = action;
        m_steppingStopped = false;
        action->step(dt);
        m_stepping = nullptr;
        if (m_steppingStopped) {
            action->stop();
        } else if (!m_entries[i].dead && action->isDone()) {
            end(m_entries[i], true);
        }
    }
    m_updating = false;
    if (m_dirty) prune();
    startAdded();
}

void ActionManager::startAdded() {
    if (m_added.empty()) return;
    std::vector<Entry> added;
    added.swap(m_added);
    for (auto& e : added) {
        if (e.dead) continue;
        RefPtr<Node> target = e.target.lock();
        if (!target) {
            e.action->m_running = false;
            continue;
        }
        e.started = true;
        e.action->startWithTarget(e.raw);
        m_entries.push_back(std::move(e));
    }
}

void ActionManager::prune() {
    // Let go of the actions only once the lists are whole again: an action may hold the last
    // reference to a node, whose destructor comes back here.
    m_dirty = false;
    std::vector<RefPtr<Action>> released;
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (e.dead && e.action) released.push_back(std::move(e.action));
        }
    }
    std::erase_if(m_entries, [](const Entry& e) { return e.dead; });
    std::erase_if(m_added, [](const Entry& e) { return e.dead; });
}

std::size_t ActionManager::size() const {
    std::size_t n = 0;
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) n += e.dead ? 0 : 1;
    }
    return n;
}

}  // namespace engine
