// A screen's message handlers, bound to the screen: a handler runs only while its screen lives,
// and dropping the set (with the screen, or by `off`) removes only the set's own registrations,
// never a handler that another screen installed for the same id since. A registration that took
// an id from another screen's gives it back when it goes.
//
//     MessageHandlers m_handlers{this};
//     m_handlers.on({820000, 820001}, &GameBagLayer::onBagMessage);
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

class InputMessage;

class MessageHandlers {
public:
    explicit MessageHandlers(engine::Ref* owner) : m_owner(owner) {}
    ~MessageHandlers() { clear(); }
    MessageHandlers(const MessageHandlers&) = delete;
    MessageHandlers& operator=(const MessageHandlers&) = delete;

    // Calls `member` of the owner for message `msgId`; the last registration of an id wins, and
    // the one it shadowed hears the id again once it is dropped.
    template <class T>
    void on(int msgId, void (T::*member)(InputMessage*)) {
        T* self = dynamic_cast<T*>(m_owner);
        if (!self) return;
        on(msgId, [self, member](InputMessage* message) { (self->*member)(message); });
    }
    template <class T>
    void on(std::initializer_list<int> msgIds, void (T::*member)(InputMessage*)) {
        for (int id : msgIds) on(id, member);
    }
    // A handler that runs only while the owner lives.
    void on(int msgId, std::function<void(InputMessage*)> handler);

    // Removes the handler of `msgId` if it is still this set's.
    void off(int msgId);
    void clear();
    // Whether this set's handler is the one that hears `msgId` now.
    bool owns(int msgId) const;

private:
    engine::Ref* m_owner;
    std::vector<std::pair<int, uint64_t>> m_tokens;
};
