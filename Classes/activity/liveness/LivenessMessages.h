// Liveness's conversation with the server: message ids and the replies as plain records, each
// with one reader.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
// A ring is bought with the workshop's purchase (kWorkshopBuy), kind 4, unlocked.
#include "common/records/ItemDtos.h"
#include "item/workshop/WorkshopMessages.h"

namespace msg {
constexpr int kOpenLiveness = 650001;     // {} -> LivenessState
constexpr int kRefreshFactor = 650002;    // {} -> {float factor, int32 cost}
constexpr int kClaimTaskPoints = 650003;  // {task id} -> int32, not read
constexpr int kClaimAllPoints = 650004;   // {} -> int32, not read
}  // namespace msg

// The shop kind the rings are sold under.
constexpr int kRingShopKind = 4;

// One liveness task.
struct TaskDtoList {
    int taskId = 0;
    std::string name;
    std::string extraText;  // kept, not shown
    int baseScore = 0;      // points before the multiplier
    int progressDone = 0;
    int progressTotal = 0;
    bool completed = false;
    bool claimed = false;
};
void readLivenessTask(TaskDtoList& task, InputMessage* message);

struct LivenessState {
    std::vector<TaskDtoList> tasks;
    bool allCompleted = false;
    bool allClaimed = false;
    int score = 0;
    float factor = 1.0f;
    int refreshCost = 0;
    std::vector<GoodsDto> rings;
};
void readLivenessState(LivenessState& state, InputMessage* message);

struct FactorRefresh {
    float factor = 1.0f;
    int refreshCost = 0;
};
void readFactorRefresh(FactorRefresh& refresh, InputMessage* message);

// The points a claim adds to the base at the multiplier: the product is taken in single precision
// and so rounds before the base is subtracted (10 at 1.3 gives 3), then truncated toward zero.
int livenessBonus(int baseScore, float factor);
