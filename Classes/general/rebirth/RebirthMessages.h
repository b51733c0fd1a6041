// The rebirth dialog's conversation with the server: a general's aptitude rolled again.
#pragma once

#include <string>

class InputMessage;

namespace msg {
constexpr int kRebirthLoad = 580001;    // {general id} -> the general, pills, modes, pending roll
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
