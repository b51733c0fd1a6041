#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    (m_updating ? m_added : m_entries)
        .push_back(Entry{target, WeakRef<Node>(target), RefPtr<Action>(action), paused});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (!e.dead && e.action.get() == action) {
                e.dead = true;
                e.action->stop();
                break;
            }
        }
    }
    if (!m_updating) prune();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto* list : {&m_entries, &m_added}) {
        for (auto& e : *list) {
            if (!e.dead && e.raw == target) {
                e.dead = true;
                e.action->stop();
            }
        }
    }
    if (!m_updating) prune();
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
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].dead || m_entries[i].paused) continue;
        RefPtr<Node> target = m_entries[i].target.lock();
        if (!target) {
            m_entries[i].dead = true;
            continue;
        }
        // Hold the action too: a step may stop every action of its node.
        RefPtr<Action> action = m_entries[i].action;
        action->step(dt);
        if (!m_entries[i].dead && action->isDone()) {
            m_entries[i].dead = true;
            action->stop();
        }
    }
    m_updating = false;
    prune();
    for (auto& e : m_added) m_entries.push_back(std::move(e));
    m_added.clear();
}

void ActionManager::prune() {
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
