/*
 * Turns liveness replies into records and works out the bonus points of a claim. The readers take
 * fields strictly in wire order, so moving one line shifts the meaning of what follows it.
 */
#include "activity/liveness/LivenessMessages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/CountedList.h"

void readLivenessTask(TaskDtoList& task, InputMessage* message) {
    task.taskId = message->getInt32();
    task.name = message->getUTF8String();
    task.extraText = message->getUTF8String();
    task.baseScore = message->getInt32();
    task.progressDone = message->getInt32();
    task.progressTotal = message->getInt32();
    task.completed = message->getbool();
    task.claimed = message->getbool();
}

// The two completion flags, score, multiplier and cost lie between the two counted lists, so the
// task list must be read in full before any of them.
void readLivenessState(LivenessState& state, InputMessage* message) {
    readCountedList(state.tasks, message, readLivenessTask);
    state.allCompleted = message->getbool();
    state.allClaimed = message->getbool();
    state.score = message->getInt32();
    state.factor = message->getFloat();
    state.refreshCost = message->getInt32();
    readCountedList(state.rings, message, readGoodsDto);
}

void readFactorRefresh(FactorRefresh& refresh, InputMessage* message) {
    refresh.factor = message->getFloat();
    refresh.refreshCost = message->getInt32();
}

int livenessBonus(int baseScore, float factor) {
    float base = static_cast<float>(baseScore);
    float product = base * factor;
    float bonus = product - base;
    // A hostile factor (huge, infinite or not a number) must not overflow the conversion.
    if (!std::isfinite(bonus)) return 0;
    // Half the int range, which becomes 2^30 as a float and fits an int; the full maximum would
    // round up to 2^31 and not fit. Within the limit, 5 at 0.5 gives -2.5 and returns -2.
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::trunc(std::clamp(bonus, -kMax, kMax)));
}
