// The chat lines of the logged-in session: every pushed line is kept (the newest 150), handed at
// once to the screens listening for new lines, and read back by tab when the chat window draws
// one. It also remembers, across openings of the chat window, the channel last chosen and the
// player to answer in private.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/MessageHandlers.h"
#include "engine/core/Ref.h"
#include "social/chat/ChatMsgDto.h"

class InputMessage;

class GameChatMessageCache : public engine::Ref {
public:
    static constexpr std::size_t kMaxStored = 150;
    static constexpr std::size_t kMaxRead = 50;
    // Listener keys: the main screen's HUD or the camp-war screen (never both at once), and the
    // chat window.
    static constexpr int kHudKey = 1;
    static constexpr int kChatWindowKey = 2;

    // The store, made on the first call (normally once the player's data has arrived).
    static GameChatMessageCache* sharedChatMessageCache();
    // The store if it has been made, else null (the HUD shows lines only once there is one).
    static GameChatMessageCache* existing();
    // Ends the store (log-out, server change, closing): lines, listeners, reply-to name and
    // channel go with it.
    static void purgeSharedChatMsgCache();

    void removeChatMessages();
    const std::string& getReceiverName() const { return m_receiverName; }
    void setReceiverName(std::string_view name) { m_receiverName = name; }
    EChatType getEChatType() const { return m_chatType; }
    void setEChatType(EChatType type) { m_chatType = type; }

    // Hands every new line to `target` until the key is unregistered, keeping the target alive
    // meanwhile. A key already taken keeps its first listener and the call does nothing.
    template <class T>
    void registerNewChatMsgPush(int key, T* target, void (T::*method)(ChatMsgDto)) {
        if (!target || !method) return;
        registerListener(key, target,
                         [target, method](ChatMsgDto line) { (target->*method)(std::move(line)); });
    }
    void registerListener(int key, engine::Ref* target, std::function<void(ChatMsgDto)> call);
    void unregisterNewChatMsgPush(int key);
    bool isRegistered(int key) const { return m_receivers.count(key) != 0; }
    engine::Ref* receiverOf(int key) const;

    // The stored lines a tab shows, oldest first, at most the newest 50.
    std::vector<ChatMsgDto> getChatMessageByCategory(EChatType category) const;
    // Whether a tab shows lines of `type` when it is drawn from the store.
    static bool categoryShows(EChatType category, EChatType type);
    // Stores a line and hands it to the listeners in key order.
    void addChatMessage(ChatMsgDto line);
    void resetChatMessages();
    // Trims a list to its newest 50 lines; returns how many remain.
    static int counterCapacityFilter(std::vector<ChatMsgDto>* lines);
    const std::vector<ChatMsgDto>& messages() const { return m_messages; }

    virtual void onMsg(InputMessage* message);

    bool init() { return true; }
    ~GameChatMessageCache() override;

private:
    void listen();

    std::vector<ChatMsgDto> m_messages;
    // The listener of each key, kept alive while registered, and what to call on it; a line is
    // delivered in ascending key order to each key whose listener is present.
    std::map<int, engine::RefPtr<engine::Ref>> m_receivers;
    std::map<int, std::function<void(ChatMsgDto)>> m_selectors;
    std::string m_receiverName;
    EChatType m_chatType = kChatRegion;
    MessageHandlers m_handlers{this};
};
