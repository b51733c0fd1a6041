// The rebirth dialog's conversation with the server: a general's aptitude rolled again.
#pragma once

#include <string>
#include <vector>

#include "common/records/GeneralDto.h"

class InputMessage;

namespace msg {
constexpr int kRebirthLoad = 580001;    // {general id} -> RebirthData
constexpr int kRebirthRoll = 580002;    // {general id, mode id, buy missing pills} -> string
constexpr int kRebirthGiveUp = 580003;  // {general id} -> nothing read
constexpr int kRebirthKeep = 580004;    // {general id} -> nothing read (the new values replace the old)
}  // namespace msg

struct ResetModelDto {
    int id = 0;
    std::string name;
    int kind = 0;  // 0: restore pills; otherwise rebirth pills
    std::string itemName;
    int itemCount = 0;  // pills the mode needs

    bool usesRestorePills() const { return kind == 0; }
};
void readResetModelDto(ResetModelDto& mode, InputMessage* message);

// The load reply.
struct RebirthData {
    GeneralDto general;
    int restorePills = 0;
    int restorePillPrice = 0;  // yuanbao a pill
    int rebirthPills = 0;
    std::vector<ResetModelDto> modes;
    // The roll waiting for a decision; none while the aptitude is 0.
    int newAptitude = 0, newQuality = 0, newForce = 0, newInner = 0, newSpirit = 0;
};
void readRebirthData(RebirthData& data, InputMessage* message);
