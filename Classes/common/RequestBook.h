// What a screen asked the server for, kept with each request until its answer comes, so that an
// answer is filed under what its own request asked (a tab, a page, a slot, an id) and not under
// whatever the screen shows when it arrives: the reply lock gives up after 20 s, and a player who
// has moved on by then must not see a late answer land on the wrong tab.
//
//     RequestBook<int> m_pages{kMailPage};
//     m_pages.askLocked(page, page);            // sends 600001 {int32 page}, waits for 600001
//     void onPage(InputMessage* m) {
//         std::optional<int> page = m_pages.answer();
//         if (!page) return;                    // nobody here asked: a stray or given-up answer
//         ...file the reply under *page...
//     }
//
// Two ways an answer meets its request:
// - `InTurn`, for answers that carry nothing of what was asked: across every screen, one request
//   of the message is in flight at a time, and one asked meanwhile leaves when the one in flight
//   is done, so each answer is the answer of the one request then in flight. An answer that goes
//   to another screen's handler still ends its request.
// - `ByKey`, for answers that name what they answer (a task's id): every request leaves at once
//   and an answer meets the request of its own key.
// A request whose answer is lost never holds anything up for good: the server's refusal ends it,
// a new connection drops what the old one carried, and after `kGiveUpAfter` seconds of connected
// time it is given up.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "base/GameSession.h"
#include "base/PendingRequests.h"
#include "common/Request.h"

enum class Answers { InTurn, ByKey };

template <class Key>
class RequestBook : public PendingRequests {
public:
    explicit RequestBook(int msgId, Answers answers = Answers::InTurn)
        : PendingRequests(msgId, answers == Answers::InTurn) {}
    ~RequestBook() override {
        if (inTurn() && !m_sent.empty())
            keepTurnUntilAnswered(msgId(), m_sent.front().sentAfter, m_sent.front().secondsLeft);
    }

    // Sends the request for `key` with `send`: at once, or in turn once the message's request in
    // flight is done.
    void ask(Key key, std::function<void()> send) {
        GameSession* session = GameSession::current();
        uint64_t number = session ? session->nextAskNumber() : 0;
        Entry entry{std::move(key), std::move(send), number};
        if (!inTurn() || !session || session->turnFree(msgId())) {
            leave(std::move(entry));
            return;
        }
        // Asking again for what already waits its turn would fetch it twice.
        std::erase_if(m_waiting, [&entry](const Entry& e) { return e.key == entry.key; });
        m_waiting.push_back(std::move(entry));
    }
    // The request of this book's message, with its own lock or with none.
    template <class... Fields>
    void askLocked(Key key, const Fields&... fields) {
        int id = msgId();
        ask(std::move(key), [id, fields...] { sendLocked(id, fields...); });
    }
    template <class... Fields>
    void askUnlocked(Key key, const Fields&... fields) {
        int id = msgId();
        ask(std::move(key), [id, fields...] { sendUnlocked(id, fields...); });
    }

    // In turn: what the answer now arriving was asked for, or nothing when this book has no
    // request in flight.
    std::optional<Key> answer() {
        if (m_sent.empty()) return std::nullopt;
        Entry done = std::move(m_sent.front());
        m_sent.pop_front();
        if (done.forgotten) return std::nullopt;
        return std::move(done.key);
    }
    // For an answer that names its key: whether a request for it was outstanding (it is then done).
    bool answer(const Key& key) {
        auto found = std::find_if(m_sent.begin(), m_sent.end(),
                                  [&key](const Entry& e) { return !e.forgotten && e.key == key; });
        if (found == m_sent.end()) return false;
        m_sent.erase(found);
        return true;
    }

    // In turn, for a message that also comes unbooked (pushed, or asked by a part that keeps no
    // book): what the answer now arriving was asked for, `unbooked` when no book asked it, or
    // nothing when it is another book's (a gone screen's answer comes before the turn passes on).
    std::optional<Key> answerOr(Key unbooked) {
        if (!m_sent.empty()) return answer();
        GameSession* session = GameSession::current();
        if (inTurn() && session && !session->turnFree(msgId())) return std::nullopt;
        return unbooked;
    }

    // Whether any request is unanswered (sent, or waiting for its turn).
    bool awaiting() const {
        return !m_waiting.empty() ||
               std::any_of(m_sent.begin(), m_sent.end(), [](const Entry& e) { return !e.forgotten; });
    }
    bool awaiting(const Key& key) const {
        auto is = [&key](const Entry& e) { return !e.forgotten && e.key == key; };
        return std::any_of(m_sent.begin(), m_sent.end(), is) ||
               std::any_of(m_waiting.begin(), m_waiting.end(), is);
    }
    // Forgets every request (the screen starts over): answers still to come meet nothing, and
    // requests waiting for their turn do not leave.
    void forget() {
        m_waiting.clear();
        // A request in flight keeps the turn until its answer comes: that answer is still its own.
        for (Entry& e : m_sent) e.forgotten = true;
    }

    // ---- PendingRequests ----
    void frameHandled(uint64_t frame, bool refused) override {
        if (inTurn()) {
            std::erase_if(m_sent, [frame](const Entry& e) { return e.sentAfter < frame; });
        } else if (refused && !m_sent.empty()) {
            m_sent.pop_front();
        }
    }
    void connectionReplaced() override { m_sent.clear(); }
    void countDown(float dt) override {
        for (Entry& e : m_sent) e.secondsLeft -= dt;
        std::erase_if(m_sent, [](const Entry& e) { return e.secondsLeft <= 0; });
    }
    bool inFlight() const override { return !m_sent.empty(); }
    uint64_t oldestWaiting() const override { return m_waiting.empty() ? 0 : m_waiting.front().number; }
    void sendWaiting() override {
        if (m_waiting.empty()) return;
        Entry next = std::move(m_waiting.front());
        m_waiting.pop_front();
        leave(std::move(next));
    }

private:
    struct Entry {
        Key key;
        std::function<void()> send;
        uint64_t number = 0;     // the order of asking, across every book
        uint64_t sentAfter = 0;  // the number of the last frame completed when it left
        float secondsLeft = kGiveUpAfter;
        bool forgotten = false;
    };

    void leave(Entry entry) {
        std::function<void()> send = std::move(entry.send);
        entry.send = nullptr;
        GameSession* session = GameSession::current();
        entry.sentAfter = session ? session->framesCompleted() : 0;
        m_sent.push_back(std::move(entry));
        if (send) send();
    }

    std::deque<Entry> m_sent;     // left and unanswered, oldest first
    std::deque<Entry> m_waiting;  // in turn: waiting for the message's turn, oldest first
};
