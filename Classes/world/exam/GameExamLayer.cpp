#include "world/exam/GameExamLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/BindWeak.h"
#include "base/GameFadebox.h"
#include "base/GameScene.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/Scale9Sprite.h"
#include "world/exam/ExamMessages.h"

namespace {
constexpr float kText = 19.8f;
constexpr float kExplanationWidth = 366;
constexpr const char* kExplanation =
    "说明：每天中午12:00~12:30举行乡试。乡试答对满6题者可于下午18:00~18:"
    "30参加殿试。回答题目正确数量越多奖励价值越大;";

// " 铜钱200", or a single space when nothing of it was won.
std::string rewardPart(const char* name, int amount) {
    return amount < 1 ? std::string(" ") : fmt::sprintf(" %s%d", name, amount);
}
}  // namespace

void GameExamLayer::onEnter() {
    GameDialogBase::onEnter();
    m_handlers.on(msg::kExamQuestion, [this](InputMessage* m) { responeGetQuestion(m); });
    m_handlers.on(msg::kExamAnswer, [this](InputMessage* m) { responeAnswerQuestion(m); });
    m_handlers.on(msg::kExamReward, [this](InputMessage* m) { responeGetReward(m); });
    initQuestionAndAnswerLabel();
    // Once the server said there are no more questions, coming back (from under a battle, a
    // window) shows the finished exam again rather than asking for a question it has not got.
    if (!m_finished) requestGetQuestion();
}

void GameExamLayer::onExit() {
    m_handlers.clear();
    if (m_board) m_board->removeFromParent(true);
    m_board = nullptr;
    m_correctLabel = nullptr;
    GameDialogBase::onExit();
}

void GameExamLayer::initQuestionAndAnswerLabel() {
    if (m_board) m_board->removeFromParent(true);
    m_board = QuestionBoard::create([weak = engine::WeakRef<GameExamLayer>(this)](int answerId) {
        if (GameExamLayer* self = weak.get()) self->requestAnswerQuestion(answerId);
    });
    addChild(m_board, 2);
    m_board->setNote(kExplanation, engine::colors::kWhite);
    // The long rules need the room up to the frame's border to fit in three lines.
    if (engine::Label* note = m_board->note()) note->setDimensions({kExplanationWidth, 70});
    place::label(m_board, "答对题数:", kText, {.position = {60, 370}, .anchor = {0, 0}},
                 QuestionBoard::kCaptionColor);
    auto* countBox = engine::Scale9Sprite::create("ui/UI_16.png");
    countBox->setPreferredSize({141, 27});
    countBox->setAnchorPoint({0, 0});
    countBox->setPosition(150, 368);
    m_board->addChild(countBox, 1);
    m_correctLabel = place::label(countBox, fmt::format("{}", m_correctCount), kText,
                                  {.position = {141.0f / 2, 27.0f / 2}});
}

void GameExamLayer::requestGetQuestion() {
    sendLocked(msg::kExamQuestion);
}

void GameExamLayer::requestAnswerQuestion(int answerId) {
    // One answer a question: a slow verdict must not let the count-down answer it again.
    if (m_board) m_board->stopCountDown();
    if (m_answers.awaiting()) return;
    m_answers.askLocked(answerId, answerId);
}

void GameExamLayer::requestGetReward() {
    sendLocked(msg::kExamReward);
}

void GameExamLayer::timeIsOverCallBack() {
    requestAnswerQuestion(kTimedOut);
}

void GameExamLayer::responeGetQuestion(InputMessage* message) {
    ExamQuestion question;
    readExamQuestion(question, message);
    if (!m_board) return;
    m_correctCount = question.correctCount;
    m_correctLabel->setString(fmt::format("{}", m_correctCount));
    m_board->showQuestion(fmt::format("{}.{}", question.number, question.text), question.answers,
                          kSecondsToAnswer, bindWeak(this, &GameExamLayer::timeIsOverCallBack));
}

void GameExamLayer::responeAnswerQuestion(InputMessage* message) {
    // Whichever dialog asked, the verdict moves the one exam the server runs on.
    m_answers.answer();
    ExamVerdict verdict;
    readExamVerdict(verdict, message);
    if (verdict.correct) m_correctCount += 1;
    GameScene::popMessage(verdict.correct ? "回答正确" : "回答错误", kText);
    if (m_correctLabel) m_correctLabel->setString(fmt::format("{}", m_correctCount));
    if (verdict.moreQuestions) {
        requestGetQuestion();
        return;
    }
    m_finished = true;
    if (m_board) m_board->clear();
    requestGetReward();
}

void GameExamLayer::responeGetReward(InputMessage* message) {
    ExamReward reward;
    readExamReward(reward, message);
    if (reward.copper == 0 && reward.energy == 0 && reward.cultivation == 0) return;
    std::string text = "获得" + rewardPart("铜钱", reward.copper) + rewardPart("精力", reward.energy) +
                       rewardPart("修为", reward.cultivation);
    GameFadebox* box = GameFadebox::create(text, "Helvetica", 31.8f);
    if (!box) return;
    box->setPosition(kWidth / 2, kHeight / 2 - 40);
    addChild(box, 2, kRewardTag);
}
