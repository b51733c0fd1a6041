// Messages and records of the martial world and its record window.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/GeneralDto.h"
#include "common/records/ItemDtos.h"

namespace msg {
constexpr int kWulingForces = 100000;   // {} -> the forces and their states
constexpr int kWulingRecord = 470001;   // {int32 map} -> the record of a map
constexpr int kWulingReward = 470002;   // {int32 map} -> {}, the map reward taken
constexpr int kWulingGoToMap = 100001;  // {int32 map} -> {}, the experience map may be entered
}  // namespace msg

// One force's state, reply 100000.
struct ExpiditionDto {
    int forceId = 0;  // 1-19, never 14
    int state = 0;    // 1 conquered, 2 can be challenged
    int requiredPrestige = 0;
};
void readExpidition(ExpiditionDto& force, InputMessage* message);
std::vector<ExpiditionDto> readExpiditions(InputMessage* message);
