/*
 * Runs a purchase from price to reply. `quote` sends the price request and `onQuote` receives its
 * answer, while `offer` starts with a known price; both paths meet in the private `ask`, which
 * puts the question, and OK normally leads to `buy`. The fields and the price stay in members
 * between these steps, so the buy request names what was last quoted or offered.
 */
#include "common/CoolDown.h"

#include <fmt/printf.h>

#include "base/InputMessage.h"
#include "base/OutputMessage.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"

void readQueueDto(QueueDto& queue, InputMessage* message) {
    queue.index = message->getInt64();
    queue.type = message->getInt32();
    queue.remaining = message->getInt64();
    queue.open = message->getbool();
}

void confirmThen(std::string_view text, GameLayer* owner, std::function<void()> yes, bool grow) {
    GameDialog::create(
        text, owner,
        [yes = std::move(yes)](bool ok) {
            if (ok && yes) yes();
        },
        grow);
}

CoolDown::CoolDown(GameLayer* owner, Ids ids)
    : m_owner(owner), m_ids(ids), m_handlers(owner), m_quotes(ids.quote), m_buys(ids.buy) {}

// The handlers are still tied to the real owner; only m_owner stays null, and that null is what
// the purse check and the dialog receive.
CoolDown::CoolDown(engine::Ref* owner, Ids ids)
    : m_owner(nullptr), m_ids(ids), m_handlers(owner), m_quotes(ids.quote), m_buys(ids.buy) {}

// A new request wipes the earlier refusal. The closure holds its own copy of the fields, so it
// does not depend on the caller's vector.
void CoolDown::Book::ask(const std::vector<int32_t>& fields, int msgId) {
    m_refused = false;
    RequestBook::ask(fields, [msgId, fields] { CoolDown::send(msgId, fields); });
}

void CoolDown::Book::frameHandled(uint64_t frame, bool refused) {
    // An answer heard here has already left the book; a refusal reaches no handler, so the
    // request it ends is still in flight.
    if (refused && inFlight()) m_refused = true;
    // The base class goes last: it may end the refused request, and the test above would then no
    // longer find it in flight.
    RequestBook::frameHandled(frame, refused);
}

CoolDown::Question CoolDown::costQuestion(std::string_view format) {
    // The closure outlives this call, so it keeps a string of its own instead of the view.
    std::string text(format);
    return [text](int cost, InputMessage*) {
        return Ask{fmt::sprintf(text, cooldown::kPriceColor, cost), {}};
    };
}

CoolDown::Question CoolDown::costQuestion(std::string_view format, int* price, std::function<void()> yes) {
    std::string text(format);
    return [text, price, yes = std::move(yes)](int cost, InputMessage*) {
        // Stored before the question is shown, so `yes` can read it. The pointer must stay valid
        // as long as the question is in use.
        if (price) *price = cost;
        return Ask{fmt::sprintf(text, cooldown::kPriceColor, cost), yes};
    };
}

void CoolDown::listen() {
    if (m_ids.quote) m_handlers.on(m_ids.quote, [this](InputMessage* m) { onQuote(m); });
    if (m_ids.buy) m_handlers.on(m_ids.buy, [this](InputMessage* m) { onBuyReply(m); });
}

void CoolDown::stopListening() {
    m_handlers.clear();
}

void CoolDown::quote(std::vector<int32_t> fields) {
    m_fields = std::move(fields);
    if (!m_ids.quote) return;
    m_quotes.ask(m_fields, m_ids.quote);
}

void CoolDown::offer(int cost, std::vector<int32_t> fields) {
    m_fields = std::move(fields);
    ask(cost, nullptr);
}

// Drops a reply that was not asked for here or whose fields are no longer current: if {6, 0} was
// asked and m_fields is {19, 0} by now, nothing is read or shown.
void CoolDown::onQuote(InputMessage* message) {
    std::optional<std::vector<int32_t>> asked = m_quotes.answer();
    if (!asked || *asked != m_fields) return;
    int cost = message->getInt32();
    ask(cost, message);
}

void CoolDown::ask(int cost, InputMessage* quote) {
    m_cost = cost;
    if (m_checkFirst && !GameLayerManager::checkGold(m_owner, m_cost)) return;
    // With no question set the text stays empty, and the purchase ends here without a dialog.
    Ask question = m_question ? m_question(m_cost, quote) : Ask{};
    if (question.text.empty()) return;
    std::function<void()> yes = question.yes ? std::move(question.yes) : [this] { buy(); };
    confirmThen(question.text, m_owner, std::move(yes), m_grow);
}

bool CoolDown::buy() {
    return buy(m_cost);
}

// Checks the purse only when `ask` has not done so, so each setting of m_checkFirst leads to one
// check. A short purse returns before m_buying runs or anything is sent.
bool CoolDown::buy(int cost) {
    m_cost = cost;
    if (!m_checkFirst && !GameLayerManager::checkGold(m_owner, m_cost)) return false;
    if (m_buying) m_buying();
    if (m_ids.buy) m_buys.ask(m_fields, m_ids.buy);
    return true;
}

void CoolDown::onBuyReply(InputMessage* message) {
    // The book is settled before the callbacks run, so a callback that looks at `awaiting` or buys
    // again does not meet the finished purchase.
    bool askedHere = m_buys.answer().has_value();
    if (m_bought) m_bought(message);
    if (askedHere && m_boughtHere) m_boughtHere(message);
}

void CoolDown::send(int msgId, const std::vector<int32_t>& fields) {
    OutputMessage* message = OutputMessage::CreateOutputMessage(msgId, msgId);
    for (int32_t field : fields) message->putInt32(field);
    message->Send();
}
