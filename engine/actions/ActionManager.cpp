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
    action->m_runningOn = target;
    // During an update the action starts once the update is over: the action being stepped may
    // be this very one, stopped and run again from its own call.
    bool startNow = !m_updating;
    auto entry = std::make_unique<Entry>(
        Entry{target, WeakRef<Node>(target), RefPtr<Action>(action), paused, startNow});
    m_byTarget[target].push_back(entry.get());
    (m_updating ? m_added : m_entries).push_back(std::move(entry));
    if (startNow) action->startWithTarget(target);
}

const std::vector<ActionManager::Entry*>* ActionManager::entriesOf(Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : &it->second;
}

void ActionManager::unindex(const Entry& entry) {
    auto it = m_byTarget.find(entry.raw);
    if (it == m_byTarget.end()) return;
    std::erase(it->second, &entry);
    if (it->second.empty()) m_byTarget.erase(it);
}

void ActionManager::end(Entry& entry, bool stop) {
    entry.dead = m_dirty = true;
    entry.action->m_running = false;
    entry.action->m_runningOn = nullptr;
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
    const std::vector<Entry*>* own = entriesOf(action->m_runningOn);
    if (!own) return;
    auto it =
        std::find_if(own->begin(), own->end(), [&](const Entry* e) { return e->action.get() == action; });
    if (it == own->end()) return;
    Entry& entry = **it;
    unindex(entry);
    std::vector<RefPtr<Action>> released;
    endNow(entry, true, released);
}

void ActionManager::endAllOf(Node* target, bool stop) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return;
    // Out of the index first: a stopping action may run or stop others on the same node.
    std::vector<Entry*> own = std::move(it->second);
    m_byTarget.erase(it);
    std::vector<RefPtr<Action>> released;
    for (Entry* e : own) {
        if (!e->dead) endNow(*e, stop, released);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    endAllOf(target, true);
}

void ActionManager::forgetTarget(Node* target) {
    endAllOf(target, false);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (const std::vector<Entry*>* own = entriesOf(target)) {
        for (const Entry* e : *own) {
            if (e->action->tag() == tag) return e->action.get();
        }
    }
    return nullptr;
}

int ActionManager::runningActionsCount(Node* target) const {
    const std::vector<Entry*>* own = entriesOf(target);
    return own ? static_cast<int>(own->size()) : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (auto it = m_byTarget.find(target); it != m_byTarget.end()) {
        for (Entry* e : it->second) e->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (auto it = m_byTarget.find(target); it != m_byTarget.end()) {
        for (Entry* e : it->second) e->paused = false;
    }
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Index loop: steps may add (into m_added) or end entries, never erase them.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.dead || entry.paused) continue;
        RefPtr<Node> target = entry.target.lock();
        if (!target) {
            unindex(entry);
            end(entry, false);
            continue;
        }
        // The entry keeps the action alive through the step even if the step stops it: entries
        // are only swept after the loop.
        Action* action = entry.action.get();
        m_stepping = action;
        m_steppingStopped = false;
        action->step(dt);
        m_stepping = nullptr;
        if (m_steppingStopped) {
            action->stop();
        } else if (!entry.dead && action->isDone()) {
            unindex(entry);
            end(entry, true);
        }
    }
    m_updating = false;
    if (m_dirty) prune();
    startAdded();
}

void ActionManager::startAdded() {
    if (m_added.empty()) return;
    Entries added;
    added.swap(m_added);
    for (auto& e : added) {
        if (e->dead) continue;
        RefPtr<Node> target = e->target.lock();
        if (!target) {
            unindex(*e);
            e->dead = true;
            e->action->m_running = false;
            e->action->m_runningOn = nullptr;
            continue;
        }
        e->started = true;
        // Listed before it starts, and held through the start: starting may end it.
        RefPtr<Action> action = e->action;
        Node* raw = e->raw;
        m_entries.push_back(std::move(e));
        action->startWithTarget(raw);
    }
    // The entries left here are dead; their actions die with them.
}

void ActionManager::prune() {
    // Let go of the actions only once the lists are whole again: an action may hold the last
    // reference to a node, whose destructor comes back here.
    m_dirty = false;
    std::vector<RefPtr<Action>> released;
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (e->dead && e->action) released.push_back(std::move(e->action));
        }
    }
    std::erase_if(m_entries, [](const auto& e) { return e->dead; });
    std::erase_if(m_added, [](const auto& e) { return e->dead; });
}

std::size_t ActionManager::size() const {
    std::size_t n = 0;
    for (const auto& [target, own] : m_byTarget) n += own.size();
    return n;
}

}  // namespace engine
