// The talent window's conversation with the server, and the fixed texts of the 25 talents.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/CoolDown.h"

class InputMessage;

namespace msg {
constexpr int kTalentData = 870001;     // {} -> TalentData
constexpr int kTalentUpgrade = 870002;  // {talent id} -> nothing read
}  // namespace msg

struct TalentDto {
    int id = 0;
    int level = 0;
    int maxLevel = 0;
    int needMainLevel = 0;  // level of talent 1 required
    int needTalentId = 0;
    int needTalentLevel = 0;
    bool talentCondOk = false;
    bool mainCondOk = false;
    int cdMinutes = 0;
    int copperCost = 0;
    bool open = false;
    std::string condText;  // talent 1's condition
    int position = 0;      // 1-based place in the reply: picks the tree node and the icon

    bool upgradable() const { return open && talentCondOk && mainCondOk && level < maxLevel; }
};
void readTalentDto(TalentDto& talent, InputMessage* message);

struct TalentData {
    std::vector<TalentDto> talents;
    std::vector<QueueDto> queues;
};
void readTalentData(TalentData& data, InputMessage* message);

constexpr int kTalentCount = 25;
// The talent's fixed texts by id; empty for an id outside 1 … 25.
std::string_view talentName(int id);
std::string_view talentFunction(int id);
std::string_view talentDescription(int id);
