// Hands each touch to the registered handlers: lower priority first, the newest registration
// first among equals. A handler that claims a touch and swallows stops it there.
//
// Handlers are held weakly through their owner, and the owner is kept alive for the length of
// each call. Registering or removing during a dispatch takes effect after it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchDispatcher {
public:
    // Registers `delegate`, owned by `owner`. A delegate already registered stays as it is.
    void addTargetedDelegate(Ref* owner, TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(TouchDelegate* delegate) const;
    void setPriority(TouchDelegate* delegate, int priority);
    int handlerCount() const;
    // The owners of the live handlers, in dispatch order (tests name what a screen left behind).
    std::vector<Ref*> owners() const;

    void touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

    // While false, touches are dropped (the director switches this off in the background).
    void setDispatchEnabled(bool enabled) { m_enabled = enabled; }

private:
    struct Handler {
        WeakRef<Ref> owner;
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        uint64_t order;
        std::vector<int> claimed;
    };
    enum class Phase { Moved, Ended, Cancelled };
    void dispatchClaimed(Touch* touch, Phase phase);
    bool removedDuringDispatch(TouchDelegate* delegate) const;
    void applyPending();
    void sort();
    void insert(Handler handler);

    std::vector<Handler> m_handlers;
    std::vector<Handler> m_toAdd;
    std::vector<TouchDelegate*> m_toRemove;
    bool m_clearAll = false;
    int m_dispatching = 0;
    uint64_t m_nextOrder = 0;
    bool m_enabled = true;
    bool m_unsorted = false;  // a priority changed during a dispatch
};

// Hands the back key to every registered handler.
class KeypadDispatcher {
public:
    void addDelegate(Ref* owner, KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool isRegistered(KeypadDelegate* delegate) const;
    void backClicked();

private:
    struct Handler {
        WeakRef<Ref> owner;
        KeypadDelegate* delegate;
    };
    std::vector<Handler> m_handlers;
    int m_dispatching = 0;
};

}  // namespace engine
