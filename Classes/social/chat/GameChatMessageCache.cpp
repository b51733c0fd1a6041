#include "social/chat/GameChatMessageCache.h"

namespace {
engine::RefPtr<GameChatMessageCache> g_cache;
}  // namespace

void readChatMsgDto(ChatMsgDto& line, InputMessage* message) {
    line.m_name = message->getUTF8String();
    line.m_extra = message->getUTF8String();
    line.m_content = message->getUTF8String();
    line.m_type = message->getInt32();
}

GameChatMessageCache* GameChatMessageCache::sharedChatMessageCache() {
    if (!g_cache) g_cache = engine::create<GameChatMessageCache>();
    return g_cache.get();
}

GameChatMessageCache* GameChatMessageCache::existing() {
    return g_cache.get();
}

void GameChatMessageCache::purgeSharedChatMsgCache() {
    g_cache = nullptr;
}

bool GameChatMessageCache::init() {
    m_handlers.on(msg::kChatPush, &GameChatMessageCache::onMsg);
    return true;
}

void GameChatMessageCache::registerNewChatMsgPush(int key, engine::Ref* target, Listener listener) {
    if (m_listeners.count(key)) return;
    m_listeners.emplace(key, Entry{engine::WeakRef<engine::Ref>(target), std::move(listener)});
}

void GameChatMessageCache::unregisterNewChatMsgPush(int key) {
    m_listeners.erase(key);
}

// TODO(chat cache): the lines are kept without the per-channel filter and the cap of the chat
// window's tabs.
void GameChatMessageCache::addChatMessage(ChatMsgDto line) {
    m_messages.push_back(line);
    // A listener may register or unregister others, or drop the cache: work on a copy.
    engine::RefPtr<GameChatMessageCache> self(this);
    std::map<int, Entry> listeners = m_listeners;
    for (auto& [key, entry] : listeners) {
        engine::RefPtr<engine::Ref> target = entry.target.lock();
        if (target && entry.listener) entry.listener(line);
    }
}

void GameChatMessageCache::onMsg(InputMessage* message) {
    if (message->getMsgId() != msg::kChatPush) return;
    ChatMsgDto line;
    readChatMsgDto(line, message);
    addChatMessage(std::move(line));
}
