// The chat lines pushed by the game server for as long as the player stays logged in, and the
// listeners told of each new line at once (the main screen's chat line, the open chat window).
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "engine/core/Ref.h"
#include "social/chat/ChatMsgDto.h"

namespace msg {
constexpr int kChatPush = 920000;
}  // namespace msg

class GameChatMessageCache : public engine::Ref {
public:
    using Listener = std::function<void(ChatMsgDto)>;

    // The cache, made on first use with its push handler registered.
    static GameChatMessageCache* sharedChatMessageCache();
    static GameChatMessageCache* existing();
    static void purgeSharedChatMsgCache();

    bool init();

    // A listener under `key`, run only while `target` lives; a key already taken keeps its first
    // listener.
    void registerNewChatMsgPush(int key, engine::Ref* target, Listener listener);
    template <class T>
    void registerNewChatMsgPush(int key, T* target, void (T::*member)(ChatMsgDto)) {
        registerNewChatMsgPush(key, target, [target, member](ChatMsgDto line) { (target->*member)(line); });
    }
    void unregisterNewChatMsgPush(int key);
    bool hasListener(int key) const { return m_listeners.count(key) > 0; }

    // Stores a line and hands a copy to every listener, in key order.
    void addChatMessage(ChatMsgDto line);
    const std::vector<ChatMsgDto>& messages() const { return m_messages; }

    virtual void onMsg(InputMessage* message);

private:
    struct Entry {
        engine::WeakRef<engine::Ref> target;
        Listener listener;
    };
    std::vector<ChatMsgDto> m_messages;
    std::map<int, Entry> m_listeners;
    MessageHandlers m_handlers{this};
};
