// The requests a screen awaits answers to, as the session sees them. The session numbers the
// frames it completes, keeps one turn a message for requests whose answers carry nothing of what
// was asked (so that, across every screen, one such request of a message is in flight at a time),
// and tells every live book of each frame of its message, of refusals, of new connections and of
// the connected time that passes, so that a lost answer never keeps a screen waiting for good.
// The books themselves are `RequestBook` (common).
#pragma once

#include <cstdint>

class PendingRequests {
public:
    // Three reply-lock time-outs: an answer later than this is taken as lost.
    static constexpr float kGiveUpAfter = 60;

    PendingRequests(int msgId, bool inTurn);
    virtual ~PendingRequests();
    PendingRequests(const PendingRequests&) = delete;
    PendingRequests& operator=(const PendingRequests&) = delete;

    int msgId() const { return m_msgId; }
    bool inTurn() const { return m_inTurn; }

    // A frame of this message has been handled (`frame` is its number): in turn, a request sent
    // before it that is still in flight was answered to another screen, or refused, and is done.
    // `refused`: the frame was the server's refusal.
    virtual void frameHandled(uint64_t frame, bool refused) = 0;
    // A new connection: answers to what the old one carried will not come.
    virtual void connectionReplaced() = 0;
    virtual void countDown(float dt) = 0;
    // In turn: whether a request of this book is in flight; the ask number of its oldest request
    // waiting for the turn (0: none); sends that one.
    virtual bool inFlight() const = 0;
    virtual uint64_t oldestWaiting() const = 0;
    virtual void sendWaiting() = 0;

protected:
    // A book that goes while its request of a message in turn is in flight leaves the turn held
    // until that request's answer (a frame of the message after `sentAfter`) or its give-up: the
    // server answers in order, so a request that left at once would meet the gone screen's answer.
    static void keepTurnUntilAnswered(int msgId, uint64_t sentAfter, float secondsLeft);

private:
    int m_msgId;
    bool m_inTurn;
};
