// Paying yuanbao to have something at once: a cool-down queue cleared, one more queue, energy,
// hours of protection. It always goes the same way: ask the server the price, put it to the player
// in a "提示" confirmation, check the purse (a short purse offers recharge and nothing is sent),
// then buy. A screen keeps one `CoolDown` for each thing it sells and says only what differs: its
// question, and what it does with the answers.
//
//     CoolDown m_clear{this, CoolDown::kQueueClear};
//     m_clear.setQuestion(CoolDown::costQuestion(kClearQuestion));
//     m_clear.setBought([this](InputMessage*) { requestState(); });
//     m_clear.listen();                                   // on entering the scene
//     m_clear.quote({cooldown::kTraining, 0});            // the clear button
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/MessageHandlers.h"
#include "common/RequestBook.h"

class GameLayer;
class InputMessage;

// Queue types of the shared cool-down service. Every fixed queue has index 0; talent queues are
// cleared by their own type and index; the all-queues clear sends -1 for both.
namespace cooldown {
enum QueueType : int32_t {
    kAllQueues = -1,
    kMoneyTree = 2,
    kMeridians = 3,  // meridians and formation share one queue
    kTraining = 6,
    kBookWriting = 11,
    kTempering = 19,
    kArena = 20,
};
// The orange of prices in questions.
constexpr int kPriceColor = 0xFF7F00;
}  // namespace cooldown

// One cool-down queue as the server reports it.
struct QueueDto {
    long long index = 0;      // the queue's number within its type
    int type = 0;             // `cooldown::QueueType`, or a talent queue's own type
    long long remaining = 0;  // milliseconds until the queue is free, as of the reply
    bool open = false;        // usable now even while time remains
};
void readQueueDto(QueueDto& queue, InputMessage* message);

// A "提示" confirmation that runs `yes` on OK and nothing when it is closed. The box keeps
// `owner` alive while it is up; `grow` lets the box grow with a long text.
void confirmThen(std::string_view text, GameLayer* owner, std::function<void()> yes, bool grow = false);

class CoolDown {
public:
    // The request that asks the price and the one that buys. Both carry the same int32 fields and
    // lock the screen until their reply; the price is the quote reply's first int32. A quote id
    // of 0: there is nothing to ask, the screen knows the price (`offer`).
    struct Ids {
        int quote = 0;
        int buy = 0;
    };
    static constexpr Ids kQueueClear{100602, 100603};   // {type, index} -> cost; clear
    static constexpr Ids kTalentQueue{870003, 870004};  // {} -> cost; buy one more talent queue
    static constexpr Ids kEnergy{83021, 83022};         // {purchases} -> cost, energy; buy energy

    // What to ask for a price: the text, and what OK does (empty: `buy`). An empty text asks
    // nothing and buys nothing (the screen has told the player itself, a toast for instance).
    struct Ask {
        std::string text;
        std::function<void()> yes;
    };
    // Called with the price and the quote reply, read past its price (null when the price was
    // known beforehand), so replies that say more than the price can be read on.
    using Question = std::function<Ask(int cost, InputMessage* quote)>;
    using Reply = std::function<void(InputMessage*)>;

    // `owner` is the asking window: it is checked for gold, and the replies reach this object
    // only while it lives. It is a member of the owner.
    CoolDown(GameLayer* owner, Ids ids);
    // For a part of a window that is no stack layer itself (a tab page): the purse check then
    // names no asking layer, since the one it names is popped when the player goes to recharge.
    CoolDown(engine::Ref* owner, Ids ids);
    CoolDown(const CoolDown&) = delete;
    CoolDown& operator=(const CoolDown&) = delete;

    // A question "…%X…%d…" filled with the price colour and the price (a literal of the screen).
    static Question costQuestion(std::string_view format);
    // The same for a screen that keeps the price in `price` and answers OK itself with `yes`.
    static Question costQuestion(std::string_view format, int* price, std::function<void()> yes);

    void setQuestion(Question question) { m_question = std::move(question); }
    // Runs once the purse allowed the purchase, just before the buy request goes.
    void setBuying(std::function<void()> buying) { m_buying = std::move(buying); }
    // The buy reply, whoever asked it: a clear is a clear, and the screen reloads what it shows.
    void setBought(Reply bought) { m_bought = std::move(bought); }
    // The buy reply of a purchase asked here only, for a screen that ends its own count-down on
    // it: the reply names no queue, and another screen's late clear would end this one's.
    void setBoughtHere(Reply bought) { m_boughtHere = std::move(bought); }
    // The purse is checked as soon as the price is known, before the question (and not again).
    void setCheckFirst(bool first) { m_checkFirst = first; }
    void setGrowingDialog(bool grow) { m_grow = grow; }

    // Both replies come here from now on; `stopListening` removes those registrations
    // that are still its own. Screens call them as they enter and leave the scene.
    void listen();
    void stopListening();

    // Asks the price of what `fields` name (the quote request); the buy request will carry the
    // same fields.
    void quote(std::vector<int32_t> fields);
    // The price is known: straight to the question.
    void offer(int cost, std::vector<int32_t> fields = {});
    // Checks the purse (unless that was done first) and, when enough, sends the buy request.
    // False when the purse was short.
    bool buy();
    // The same for a screen that keeps the quoted price itself and buys at it.
    bool buy(int cost);

    // Replies, for screens that route them here themselves.
    void onQuote(InputMessage* message);
    void onBuyReply(InputMessage* message);

    // Whether a price or a purchase asked here still awaits its answer: it is neither answered,
    // refused, nor given up as lost.
    bool awaiting() const { return m_quotes.awaiting() || m_buys.awaiting(); }
    // Whether the last price or purchase asked was refused by the server (an error frame), not
    // answered or given up: screens may keep waiting for their reload after a refusal, never
    // after a loss.
    bool refused() const { return m_quotes.refused() || m_buys.refused(); }

    const Ids& ids() const { return m_ids; }
    int cost() const { return m_cost; }
    const std::vector<int32_t>& fields() const { return m_fields; }

private:
    // The requests of one message, remembering whether the last one ended in a refusal.
    class Book : public RequestBook<std::vector<int32_t>> {
    public:
        using RequestBook::RequestBook;
        void ask(const std::vector<int32_t>& fields, int msgId);
        bool refused() const { return m_refused; }
        void frameHandled(uint64_t frame, bool refused) override;

    private:
        bool m_refused = false;
    };

    void ask(int cost, InputMessage* quote);
    static void send(int msgId, const std::vector<int32_t>& fields);

    GameLayer* m_owner;  // the owner holds this object
    Ids m_ids;
    MessageHandlers m_handlers;
    Question m_question;
    std::function<void()> m_buying;
    Reply m_bought;
    Reply m_boughtHere;
    std::vector<int32_t> m_fields;
    // What each price was asked for: the price of a queue the player has since left for another
    // is not put to him under the new one.
    Book m_quotes;
    // Each purchase, so that a lost one is told from one still on its way.
    Book m_buys;
    int m_cost = 0;
    bool m_checkFirst = false;
    bool m_grow = false;
};
