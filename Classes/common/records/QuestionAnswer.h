// One answer of a timed question on the wire: {int32 id, string text}.
#pragma once

#include <string>

#include "base/InputMessage.h"

struct QuestionAnswer {
    int answerId = 0;
    std::string text;
};

inline void readQuestionAnswer(QuestionAnswer& answer, InputMessage* message) {
    answer.answerId = message->getInt32();
    answer.text = message->getUTF8String();
}
