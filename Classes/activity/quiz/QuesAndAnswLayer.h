// The quiz event: one timed question with up to four answers. The player picks one and confirms;
// the answer, the end of the time and the close button all close the quiz, and the activity
// centre then asks for its events again, as the quiz may have ended.
#pragma once

#include <string_view>

#include "activity/quiz/QuizMessages.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/QuestionBoard.h"
#include "common/RequestBook.h"

class QuesAndAnswLayer : public GameDialogBase {
public:
    static QuesAndAnswLayer* create(std::string_view title);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void timeIsOverCallBack();

    // The question on show; null while the quiz is not on the screen.
    QuestionBoard* board() const { return m_board; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildContent();
    void onQuestion(InputMessage* message);
    void onAnswer(InputMessage* message);

    MessageHandlers m_handlers{this};
    // Built on entering and dropped on leaving, so the frame and its close button stay.
    QuestionBoard* m_board = nullptr;
    bool m_closed = false;
    // This quiz's answer: a quiz closed meanwhile leaves its late verdict to be told, not to close
    // the quiz opened since.
    RequestBook<int> m_answers{msg::kQuizAnswer};
};
