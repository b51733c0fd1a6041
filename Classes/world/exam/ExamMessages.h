// The exam's conversation with the server: one question at a time, the verdict on an answer and
// the reward at the end. The main screen's entry asks to enter; its reply opens the dialog.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/QuestionAnswer.h"

namespace msg {
constexpr int kExamQuestion = 660002;  // {} -> ExamQuestion
constexpr int kExamAnswer = 660003;    // {int32 answer id, -1 when the time ran out} -> ExamVerdict
constexpr int kExamReward = 660004;    // {} -> ExamReward
}  // namespace msg

struct ExamQuestion {
    std::string text;
    int number = 0;
    int correctCount = 0;
    std::vector<QuestionAnswer> answers;
};
void readExamQuestion(ExamQuestion& question, InputMessage* message);

struct ExamVerdict {
    bool correct = false;
    bool moreQuestions = false;
};
void readExamVerdict(ExamVerdict& verdict, InputMessage* message);

struct ExamReward {
    int copper = 0;
    int energy = 0;
    int cultivation = 0;
};
void readExamReward(ExamReward& reward, InputMessage* message);
