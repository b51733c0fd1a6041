#include "activity/quiz/QuizMessages.h"

#include "common/CountedList.h"

namespace {
void readAnswer(QuizAnswer& answer, InputMessage* message) {
    answer.answerId = message->getInt32();
    answer.text = message->getUTF8String();
}
}  // namespace

void readQuizQuestion(QuizQuestion& question, InputMessage* message) {
    question.hint = message->getUTF8String();
    question.timeLimitMs = message->getInt32();
    message->getInt32();  // unused
    question.question = message->getUTF8String();
    question.number = message->getInt32();
    message->getInt32();  // unused
    readCountedList(question.answers, message, readAnswer);
}
