/*
 * Pushed chat lines arrive in onMsg, which unpacks them for addChatMessage; that appends to one
 * list, trims it, notes who last wrote in private and calls the registered listeners. Tabs have no
 * lists of their own: a read filters the shared store by type and trims the result. The single
 * store sits in a function-local static, and fetching it through sharedChatMessageCache also
 * renews its message subscription. A listener is two map entries under one key, target and call,
 * added and removed together.
 */
#include "social/chat/GameChatMessageCache.h"

#include <algorithm>
#include <initializer_list>

#include "base/InputMessage.h"
#include "common/GameLayerManager.h"
#include "social/chat/ChatMessages.h"

namespace {

engine::RefPtr<GameChatMessageCache>& shared() {
    static engine::RefPtr<GameChatMessageCache> cache;
    return cache;
}

bool oneOf(EChatType type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), static_cast<int>(type)) != types.end();
}

const std::string& ownName() {
    static const std::string none;
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? manager->m_userData.m_nickName : none;
}

}  // namespace

GameChatMessageCache* GameChatMessageCache::sharedChatMessageCache() {
    engine::RefPtr<GameChatMessageCache>& cache = shared();
    if (!cache) cache = engine::create<GameChatMessageCache>();
    // A session that started since (a test's fresh scene) gets the handler too.
    if (cache) cache->listen();
    return cache.get();
}

GameChatMessageCache* GameChatMessageCache::existing() {
    return shared().get();
}

// The lines are cleared before the reference is dropped because the object may live on for a
// while: addChatMessage holds its own reference during delivery.
void GameChatMessageCache::purgeSharedChatMsgCache() {
    engine::RefPtr<GameChatMessageCache>& cache = shared();
    if (!cache) return;
    cache->removeChatMessages();
    cache = nullptr;
}

GameChatMessageCache::~GameChatMessageCache() = default;

// Runs on each sharedChatMessageCache call, so the check keeps a handler already in place from
// being added a second time.
void GameChatMessageCache::listen() {
    if (!m_handlers.owns(msg::kChatPush)) m_handlers.on(msg::kChatPush, &GameChatMessageCache::onMsg);
}

void GameChatMessageCache::removeChatMessages() {
    m_messages.clear();
}

void GameChatMessageCache::registerListener(int key, engine::Ref* target,
                                            std::function<void(ChatMsgDto)> call) {
    if (!target || !call || m_receivers.count(key)) return;
    m_receivers.emplace(key, engine::RefPtr<engine::Ref>(target));
    m_selectors[key] = std::move(call);
}

void GameChatMessageCache::unregisterNewChatMsgPush(int key) {
    m_receivers.erase(key);
    m_selectors.erase(key);
}

engine::Ref* GameChatMessageCache::receiverOf(int key) const {
    auto found = m_receivers.find(key);
    return found == m_receivers.end() ? nullptr : found->second.get();
}

// Type 12 shows in each tab listed here, type 8 in the world tab alone; type 13 shows in world and
// force but not in region. A category without a case shows everything.
bool GameChatMessageCache::categoryShows(EChatType category, EChatType type) {
    switch (category) {
        case kChatPrivate:
            return oneOf(type, {1, 12});
        case kChatWorld:
            return oneOf(type, {2, 8, 12, 13, 14, 15, 16, 17});
        case kChatForce:
            return oneOf(type, {3, 12, 13});
        case kChatRegion:
            return oneOf(type, {4, 12, 14, 15, 16, 17});
        case kChatLegion:
            return oneOf(type, {5, 12, 16, 17});
        case kChatBattle:
            return oneOf(type, {6, 12, 16, 17});
        default:
            return true;
    }
}

std::vector<ChatMsgDto> GameChatMessageCache::getChatMessageByCategory(EChatType category) const {
    std::vector<ChatMsgDto> lines;
    // "All" looks only at the newest 50 of the store, which is the same as its newest 50.
    for (const ChatMsgDto& line : m_messages) {
        if (categoryShows(category, line.m_type)) lines.push_back(line);
    }
    // Trimming follows filtering, so a quiet tab still finds its lines among up to 150 stored
    // ones, even when the newest 50 belong to other tabs.
    counterCapacityFilter(&lines);
    return lines;
}

void GameChatMessageCache::addChatMessage(ChatMsgDto line) {
    engine::RefPtr<GameChatMessageCache> keepAlive(this);  // a listener may purge the store
    m_messages.push_back(line);
    resetChatMessages();
    if (line.m_type == kChatPrivate && line.m_name != ownName()) m_receiverName = line.m_name;
    // A listener may register or unregister others: each is asked for only while it is still
    // registered with the same target.
    std::map<int, engine::RefPtr<engine::Ref>> receivers = m_receivers;
    // The loop walks copies, since a callback that registers or unregisters would change the maps
    // under it. The copied references also keep each target alive until the loop ends, and a key
    // added meanwhile first hears the next line.
    std::map<int, std::function<void(ChatMsgDto)>> selectors = m_selectors;
    for (auto& [key, call] : selectors) {
        auto was = receivers.find(key);
        auto now = m_receivers.find(key);
        if (was == receivers.end() || now == m_receivers.end() || now->second != was->second) continue;
        call(line);
    }
}

void GameChatMessageCache::resetChatMessages() {
    if (m_messages.size() > kMaxStored)
        m_messages.erase(m_messages.begin(), m_messages.end() - static_cast<std::ptrdiff_t>(kMaxStored));
}

int GameChatMessageCache::counterCapacityFilter(std::vector<ChatMsgDto>* lines) {
    if (!lines) return 0;
    if (lines->size() > kMaxRead)
        lines->erase(lines->begin(), lines->end() - static_cast<std::ptrdiff_t>(kMaxRead));
    return static_cast<int>(lines->size());
}

void GameChatMessageCache::onMsg(InputMessage* message) {
    if (message->getMsgId() != msg::kChatPush) return;
    ChatMsgDto line;
    readChatMsgDto(line, message);
    addChatMessage(std::move(line));
}
