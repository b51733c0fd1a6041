#include "base/PendingRequests.h"

#include "base/GameSession.h"

PendingRequests::PendingRequests(int msgId, bool inTurn) : m_msgId(msgId), m_inTurn(inTurn) {
    if (GameSession* session = GameSession::current()) session->watch(this);
}

PendingRequests::~PendingRequests() {
    if (GameSession* session = GameSession::current()) session->unwatch(this);
}
