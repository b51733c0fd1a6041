/*
 * Runs one quiz from question to close. Entering registers the handlers, builds the board and asks
 * for the question; the board then reports either a chosen answer, which goes to the server, or
 * the end of the time. Verdict, timeout and close button all end in closeButtonEvent, which acts
 * once and has the activity centre refresh its events.
 */
#include "activity/quiz/QuesAndAnswLayer.h"

#include <fmt/format.h>

#include "activity/centre/GameHotActivityLayer.h"
#include "base/BindWeak.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"

namespace {
constexpr float kText = 19.8f;
}  // namespace

QuesAndAnswLayer* QuesAndAnswLayer::create(std::string_view title) {
    auto* layer = engine::create<QuesAndAnswLayer>();
    if (!layer || !layer->initWithConfig(title, 694, 518, true)) return nullptr;
    return layer;
}

void QuesAndAnswLayer::onEnter() {
    GameDialogBase::onEnter();
    m_handlers.on(msg::kQuizQuestion, &QuesAndAnswLayer::onQuestion);
    m_handlers.on(msg::kQuizAnswer, &QuesAndAnswLayer::onAnswer);
    buildContent();
    sendLocked(msg::kQuizQuestion);
}

void QuesAndAnswLayer::onExit() {
    m_handlers.off(msg::kQuizQuestion);
    m_handlers.off(msg::kQuizAnswer);
    if (m_board) m_board->removeFromParent(true);
    m_board = nullptr;
    GameDialogBase::onExit();
}

void QuesAndAnswLayer::buildContent() {
    // The board's callback holds the dialog weakly, so a call after the dialog is gone does
    // nothing.
    m_board = QuestionBoard::create([weak = engine::WeakRef<QuesAndAnswLayer>(this)](int answerId) {
        QuesAndAnswLayer* self = weak.get();
        if (!self) return;
        // Answered: a slow verdict must not let the time run out on the question meanwhile.
        if (self->m_board) self->m_board->stopCountDown();
        // The id is both booked and sent; onAnswer later uses the booking to tell this quiz's
        // verdict from an older one.
        self->m_answers.askLocked(answerId, answerId);
    });
    addChild(m_board, 2);
}

void QuesAndAnswLayer::onQuestion(InputMessage* message) {
    QuizQuestion question;
    readQuizQuestion(question, message);
    if (!m_board) return;
    m_board->setNote(question.hint, engine::colors::kWhite);
    // Whole seconds, rounded down: 1500 ms gives 1, 999 ms gives 0.
    long long seconds = question.timeLimitMs / 1000;
    // The number is 0-based, so 0 is shown as "1."; widening it before the addition keeps the
    // largest int from overflowing.
    m_board->showQuestion(
        fmt::format("{}.{}", static_cast<long long>(question.number) + 1, question.question),
        question.answers, seconds, bindWeak(this, &QuesAndAnswLayer::timeIsOverCallBack));
    // A limit under a second is over already; it ends the quiz once the question is drawn, so
    // nothing of the closed dialog is touched after it.
    if (seconds <= 0) timeIsOverCallBack();
}

void QuesAndAnswLayer::onAnswer(InputMessage* message) {
    if (message->getbool()) {
        GameScene::readRewardMsg(message);
    } else {
        GameScene::popMessage("回答错误", kText);
    }
    // The verdict has been shown by now whichever quiz it belongs to; only the closing depends on
    // the booking.
    if (m_answers.answer()) closeButtonEvent(nullptr, 0);
}

void QuesAndAnswLayer::timeIsOverCallBack() {
    GameScene::popMessage("时间已到", kText);
    closeButtonEvent(nullptr, 0);
}

void QuesAndAnswLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // A timeout and a verdict can both arrive here; the flag lets only the first one remove the
    // layer and refresh the centre.
    if (m_closed) return;
    m_closed = true;
    // Removing the layer may release its last outside reference; this one keeps the object alive
    // until the function returns.
    engine::RefPtr<QuesAndAnswLayer> keep(this);
    GameLayerManager::removeLayer(this, false);
    if (GameHotActivityLayer* centre = GameHotActivityLayer::shareInstance())
        centre->requestOpenHotActivities();
}
