#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::sort() {
    std::stable_sort(m_handlers.begin(), m_handlers.end(), [](const Handler& l, const Handler& r) {
        if (l.priority != r.priority) return l.priority < r.priority;
        return l.order > r.order;
    });
    m_unsorted = false;
}

// The newest registration goes first among its equals, so it is put in place rather than the
// list sorted again: every layer registers as it enters, and a screen enters many at once.
void TouchDispatcher::insert(Handler handler) {
    auto at = std::lower_bound(m_handlers.begin(), m_handlers.end(), handler.priority,
                               [](const Handler& h, int priority) { return h.priority < priority; });
    m_handlers.insert(at, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(Ref* owner, TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) return;
    if (m_dispatching) {
        std::erase(m_toRemove, delegate);
        for (auto& h : m_toAdd) {
            if (h.delegate == delegate) return;
        }
        m_toAdd.push_back(Handler{WeakRef<Ref>(owner), delegate, priority, swallows, m_nextOrder++, {}});
        return;
    }
    for (auto& h : m_handlers) {
        if (h.delegate == delegate && h.owner.get()) return;
    }
    std::erase_if(m_handlers, [&](const Handler& h) { return h.delegate == delegate; });
    insert(Handler{WeakRef<Ref>(owner), delegate, priority, swallows, m_nextOrder++, {}});
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (m_dispatching) {
        std::erase_if(m_toAdd, [&](const Handler& h) { return h.delegate == delegate; });
        m_toRemove.push_back(delegate);
        return;
    }
    std::erase_if(m_handlers, [&](const Handler& h) { return h.delegate == delegate; });
}

void TouchDispatcher::removeAllDelegates() {
    if (m_dispatching) {
        m_clearAll = true;
        m_toAdd.clear();
        return;
    }
    m_handlers.clear();
}

bool TouchDispatcher::isRegistered(TouchDelegate* delegate) const {
    bool registered = false;
    for (auto& h : m_handlers) registered |= h.delegate == delegate && h.owner.get();
    if (std::find(m_toRemove.begin(), m_toRemove.end(), delegate) != m_toRemove.end()) registered = false;
    for (auto& h : m_toAdd) registered |= h.delegate == delegate;
    return registered;
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    for (auto* list : {&m_handlers, &m_toAdd}) {
        for (auto& h : *list) {
            if (h.delegate == delegate) h.priority = priority;
        }
    }
    m_unsorted = true;
    if (!m_dispatching) sort();
}

int TouchDispatcher::handlerCount() const {
    int n = 0;
    for (auto& h : m_handlers) n += h.owner.get() ? 1 : 0;
    return n + static_cast<int>(m_toAdd.size()) - static_cast<int>(m_toRemove.size());
}

std::vector<Ref*> TouchDispatcher::owners() const {
    std::vector<Ref*> live;
    for (auto& h : m_handlers) {
        if (Ref* owner = h.owner.get()) live.push_back(owner);
    }
    return live;
}

void TouchDispatcher::applyPending() {
    if (m_dispatching) return;
    if (m_clearAll) {
        m_handlers.clear();
        m_clearAll = false;
    }
    for (TouchDelegate* d : m_toRemove)
        std::erase_if(m_handlers, [&](const Handler& h) { return h.delegate == d; });
    m_toRemove.clear();
    std::erase_if(m_handlers, [](const Handler& h) { return !h.owner.get(); });
    if (m_unsorted) sort();
    for (auto& h : m_toAdd) {
        std::erase_if(m_handlers, [&](const Handler& o) { return o.delegate == h.delegate; });
        insert(std::move(h));
    }
    m_toAdd.clear();
}

bool TouchDispatcher::removedDuringDispatch(TouchDelegate* delegate) const {
    // A handler taken away by an earlier one (its layer removed, say) no longer sees touches.
    return m_clearAll || (!m_toRemove.empty() &&
                          std::find(m_toRemove.begin(), m_toRemove.end(), delegate) != m_toRemove.end());
}

void TouchDispatcher::touchBegan(Touch* touch) {
    if (!m_enabled) return;
    ++m_dispatching;
    for (std::size_t i = 0; i < m_handlers.size(); ++i) {
        RefPtr<Ref> owner = m_handlers[i].owner.lock();
        if (!owner || removedDuringDispatch(m_handlers[i].delegate)) continue;
        TouchDelegate* delegate = m_handlers[i].delegate;
        bool swallows = m_handlers[i].swallows;
        if (!delegate->onTouchBegan(touch)) continue;
        m_handlers[i].claimed.push_back(touch->id());
        if (swallows) break;
    }
    --m_dispatching;
    applyPending();
}

void TouchDispatcher::dispatchClaimed(Touch* touch, Phase phase) {
    ++m_dispatching;
    for (std::size_t i = 0; i < m_handlers.size(); ++i) {
        auto& claimed = m_handlers[i].claimed;
        auto it = std::find(claimed.begin(), claimed.end(), touch->id());
        if (it == claimed.end()) continue;
        if (phase != Phase::Moved) claimed.erase(it);
        RefPtr<Ref> owner = m_handlers[i].owner.lock();
        if (!owner || removedDuringDispatch(m_handlers[i].delegate)) continue;
        TouchDelegate* delegate = m_handlers[i].delegate;
        bool swallows = m_handlers[i].swallows;
        switch (phase) {
            case Phase::Moved:
                delegate->onTouchMoved(touch);
                break;
            case Phase::Ended:
                delegate->onTouchEnded(touch);
                break;
            case Phase::Cancelled:
                delegate->onTouchCancelled(touch);
                break;
        }
        if (swallows) break;
    }
    --m_dispatching;
    applyPending();
}

void TouchDispatcher::touchMoved(Touch* touch) {
    if (m_enabled) dispatchClaimed(touch, Phase::Moved);
}
void TouchDispatcher::touchEnded(Touch* touch) {
    if (m_enabled) dispatchClaimed(touch, Phase::Ended);
}
void TouchDispatcher::touchCancelled(Touch* touch) {
    dispatchClaimed(touch, Phase::Cancelled);
}

void KeypadDispatcher::addDelegate(Ref* owner, KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    m_handlers.push_back(Handler{WeakRef<Ref>(owner), delegate});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    // Gone at once, or the list would grow by one with every layer that leaves the screen until
    // the next back key; during a dispatch it is only marked, for the dispatch walks the list.
    if (!m_dispatching) {
        std::erase_if(m_handlers, [&](const Handler& h) { return h.delegate == delegate; });
        return;
    }
    for (auto& h : m_handlers) {
        if (h.delegate == delegate) h.delegate = nullptr;
    }
}

bool KeypadDispatcher::isRegistered(KeypadDelegate* delegate) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [&](const Handler& h) { return h.delegate == delegate && h.owner.get(); });
}

void KeypadDispatcher::backClicked() {
    // Snapshot: a handler may register or remove others; removed ones are skipped.
    std::vector<Handler> handlers = m_handlers;
    ++m_dispatching;
    for (auto& h : handlers) {
        RefPtr<Ref> owner = h.owner.lock();
        bool stillThere = std::any_of(m_handlers.begin(), m_handlers.end(), [&](const Handler& o) {
            return o.delegate == h.delegate && h.delegate;
        });
        if (owner && stillThere) h.delegate->keyBackClicked();
    }
    --m_dispatching;
    if (m_dispatching) return;
    std::erase_if(m_handlers, [](const Handler& h) { return !h.delegate || !h.owner.get(); });
}

}  // namespace engine
