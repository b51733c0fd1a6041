/*
 * Decodes the exam's replies into plain records. The fields have no names in the message, so the
 * reads must keep their order, and an unused value is still read to reach the next one.
 */
#include "world/exam/ExamMessages.h"

#include "base/CountedList.h"

void readExamQuestion(ExamQuestion& question, InputMessage* message) {
    // Resets a reused record, so nothing of an earlier question survives.
    question = {};
    message->getInt32();  // unused
    question.text = message->getUTF8String();
    question.number = message->getInt32();
    question.correctCount = message->getInt32();
    readCountedList(question.answers, message, readQuestionAnswer);
}

void readExamVerdict(ExamVerdict& verdict, InputMessage* message) {
    verdict.correct = message->getbool();
    message->getInt32();  // unused
    verdict.moreQuestions = message->getbool();
}

void readExamReward(ExamReward& reward, InputMessage* message) {
    reward.copper = message->getInt32();
    reward.energy = message->getInt32();
    reward.cultivation = message->getInt32();
}
