// The pavilion tower's conversation with the server: the pyramid, a task, a storey's reward and
// the claims.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kTowerPyramid = 100061;      // {} -> TowerPyramid
constexpr int kTowerTask = 100062;         // {task id} -> title, description, reward text
constexpr int kClaimTowerTask = 100063;    // {task id} -> bool success
constexpr int kTowerStorey = 100064;       // {storey} -> title, reward text, reward state
constexpr int kClaimTowerStorey = 100065;  // {storey} -> bool success
}  // namespace msg

// One task as the pyramid carries it (state before id on the wire).
struct QJGTaskDto {
    int taskId = 0;
    int state = 0;     // 0 locked, 1 open, 2 reward to claim, 3 claimed
    std::string icon;  // picture "activity/qianjige/%s.png"
};

struct TowerPyramid {
    std::vector<QJGTaskDto> tasks;
    int nextRewardStorey = 0;
};
void readTowerPyramid(TowerPyramid& pyramid, InputMessage* message);

constexpr int kTowerSlots = 25;
constexpr int kFirstSlotTag = 100;
