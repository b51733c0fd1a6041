// The quiz's conversation with the server: one question and the verdict on the answer.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/QuestionAnswer.h"

namespace msg {
constexpr int kQuizQuestion = 680231;  // {} -> QuizQuestion
constexpr int kQuizAnswer = 680232;    // {answer id} -> bool right, then the reward block when right
}  // namespace msg

struct QuizQuestion {
    std::string hint;
    int timeLimitMs = 0;
    std::string question;
    int number = 0;  // 0-based
    std::vector<QuestionAnswer> answers;
};
void readQuizQuestion(QuizQuestion& question, InputMessage* message);
