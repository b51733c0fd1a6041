// The imperial exam: a timed quiz of several questions. The server hands out one question at a
// time, each answered within 30 seconds (or with -1 when the time runs out); once it says there
// are no more, the dialog asks for the reward and shows it, and stays open until closed.
#pragma once

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/QuestionBoard.h"
#include "common/RequestBook.h"
#include "world/exam/ExamMessages.h"

namespace engine {
class Label;
}

class GameExamLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 694;
    static constexpr float kHeight = 518;
    static constexpr long long kSecondsToAnswer = 30;
    static constexpr int kTimedOut = -1;
    static constexpr int kRewardTag = 77;

    static GameExamLayer* create() { return engine::create<GameExamLayer>(); }
    bool init() override { return initWithConfig("科举", kWidth, kHeight, true); }
    bool isFull() override { return false; }

    void requestGetQuestion();
    void requestAnswerQuestion(int answerId);
    void requestGetReward();
    void timeIsOverCallBack();

    // The question on show; null while the dialog is not on the screen.
    QuestionBoard* board() const { return m_board; }
    int correctCount() const { return m_correctCount; }
    bool finished() const { return m_finished; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initQuestionAndAnswerLabel();
    void responeGetQuestion(InputMessage* message);
    void responeAnswerQuestion(InputMessage* message);
    void responeGetReward(InputMessage* message);

    MessageHandlers m_handlers{this};
    // Built on entering and dropped on leaving, so the frame and its close button stay.
    QuestionBoard* m_board = nullptr;
    engine::Label* m_correctLabel = nullptr;
    int m_correctCount = 0;
    bool m_finished = false;  // the server has no more questions
    // The answer awaiting its verdict: while it does, the question takes no second one, which the
    // server would judge as the next question's; a verdict never coming is given up in time.
    RequestBook<int> m_answers{msg::kExamAnswer};
};
