/*
 * Registers each book with the current session for as long as it lives, and keeps a message's turn
 * occupied after the book that sent the request is gone. A HeldTurn is itself a book, so the
 * session's calls end it: a later frame, a new connection or its time running out. Ended turns
 * stay in a static list until the next keepTurnUntilAnswered sweeps them out.
 */
#include "base/PendingRequests.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/GameSession.h"

PendingRequests::PendingRequests(int msgId, bool inTurn) : m_msgId(msgId), m_inTurn(inTurn) {
    if (GameSession* session = GameSession::current()) session->watch(this);
}

PendingRequests::~PendingRequests() {
    if (GameSession* session = GameSession::current()) session->unwatch(this);
}

namespace {
// The turn a gone screen's request still holds: it asks nothing more and ends with its answer.
class HeldTurn : public PendingRequests {
public:
    HeldTurn(int msgId, uint64_t sentAfter, float secondsLeft)
        : PendingRequests(msgId, true), m_sentAfter(sentAfter), m_secondsLeft(secondsLeft) {}
    void frameHandled(uint64_t frame, bool) override {
        // Strictly later: with m_sentAfter 7, frame 7 leaves the turn held and frame 8 ends it.
        if (m_sentAfter < frame) m_done = true;
    }
    void connectionReplaced() override { m_done = true; }
    void countDown(float dt) override {
        m_secondsLeft -= dt;
        if (m_secondsLeft <= 0) m_done = true;
    }
    bool inFlight() const override { return !m_done; }
    // Whether it still counts: a session made since (a new scene) never heard of it.
    bool live() const { return !m_done && m_session == GameSession::current(); }
    uint64_t oldestWaiting() const override { return 0; }
    void sendWaiting() override {}

private:
    // Compared by address and never followed, so it may outlast the session it points to.
    const GameSession* m_session = GameSession::current();
    uint64_t m_sentAfter;
    float m_secondsLeft;
    bool m_done = false;
};

std::vector<std::unique_ptr<HeldTurn>>& heldTurns() {
    static std::vector<std::unique_ptr<HeldTurn>> turns;
    return turns;
}
}  // namespace

void PendingRequests::keepTurnUntilAnswered(int msgId, uint64_t sentAfter, float secondsLeft) {
    std::vector<std::unique_ptr<HeldTurn>>& turns = heldTurns();
    // The callbacks above only set a flag, so a turn never destroys itself inside its own
    // callback.
    std::erase_if(turns, [](const std::unique_ptr<HeldTurn>& t) { return !t->live(); });
    if (GameSession::current()) turns.push_back(std::make_unique<HeldTurn>(msgId, sentAfter, secondsLeft));
}
