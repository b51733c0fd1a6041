/*
 * Records a token for each handler registered with the current session, so that a set can later
 * withdraw exactly its own. Adding, dropping and asking all go to whichever session is current at
 * that moment.
 */
#include "base/MessageHandlers.h"

#include <algorithm>

#include "base/GameSession.h"

void MessageHandlers::on(int msgId, std::function<void(InputMessage*)> handler) {
    GameSession* session = GameSession::current();
    // Nothing is remembered without a session, so the handler must be registered again once there
    // is one.
    if (!session) return;
    // A set holds one registration an id: its own earlier one goes, not kept beneath the new one.
    off(msgId);
    uint64_t token = session->registerHandler(msgId, m_owner, std::move(handler));
    // Zero means no registration was made, so there is no token to give back later.
    if (token == 0) return;
    m_tokens.emplace_back(msgId, token);
}

void MessageHandlers::off(int msgId) {
    auto found =
        std::find_if(m_tokens.begin(), m_tokens.end(), [msgId](const auto& e) { return e.first == msgId; });
    if (found == m_tokens.end()) return;
    if (GameSession* session = GameSession::current()) session->unregisterHandler(msgId, found->second);
    // The entry goes even when there is no session left to tell.
    m_tokens.erase(found);
}

void MessageHandlers::clear() {
    if (GameSession* session = GameSession::current()) {
        for (auto [id, token] : m_tokens) session->unregisterHandler(id, token);
    }
    m_tokens.clear();
}

bool MessageHandlers::owns(int msgId) const {
    GameSession* session = GameSession::current();
    if (!session) return false;
    for (auto [id, token] : m_tokens) {
        // Holding a token is not enough, since a later registration may have shadowed it; the
        // session decides.
        if (id == msgId) return session->hasHandler(id, token);
    }
    return false;
}
