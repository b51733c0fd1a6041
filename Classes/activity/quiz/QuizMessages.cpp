/*
 * Reads the question's fields in the order they arrive; the two unused integers must still be
 * consumed, or the fields after them would be misread.
 */
#include "activity/quiz/QuizMessages.h"

#include "base/CountedList.h"

void readQuizQuestion(QuizQuestion& question, InputMessage* message) {
    question.hint = message->getUTF8String();
    question.timeLimitMs = message->getInt32();
    message->getInt32();  // unused
    question.question = message->getUTF8String();
    question.number = message->getInt32();
    message->getInt32();  // unused
    readCountedList(question.answers, message, readQuestionAnswer);
}
