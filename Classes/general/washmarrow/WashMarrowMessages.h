// The marrow-washing dialog's conversation with the server: a general's bonus points rolled again.
#pragma once

#include <string>
#include <vector>

class InputMessage;

namespace msg {
constexpr int kWashLoad = 570001;    // {general id} -> RefreshGeneralDto, modes
constexpr int kWashRoll = 570002;    // {general id, mode id} -> three new bonuses
constexpr int kWashDecide = 570003;  // {general id, replace} -> nothing read
}  // namespace msg

struct RefreshGeneralDto {
    long long generalId = 0;
    int forceBase = 0, innerBase = 0, spiritBase = 0;
    int forceBonus = 0, innerBonus = 0, spiritBonus = 0;
    int newForce = 0, newInner = 0, newSpirit = 0;  // 0: none waiting

    bool pending() const { return newForce > 0 || newInner > 0 || newSpirit > 0; }
};
void readRefreshGeneralDto(RefreshGeneralDto& general, InputMessage* message);

struct XiModelDto {
    int id = 0;
    std::string name;
    int gold = 0;
    int cultivation = 0;
    std::string costText;  // "%d元宝", else "%d修为", else empty
};
void readXiModelDto(XiModelDto& mode, InputMessage* message);
