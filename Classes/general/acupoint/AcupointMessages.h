// The acupoints tab's conversation with the server: a general's seven acupoints and their
// upgrade; and where the items the upgrades consume are found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records/PlayerDto.h"

class InputMessage;

namespace msg {
constexpr int kAcupointData = 560001;     // {general id} -> AcupointData
constexpr int kAcupointUpgrade = 560002;  // {general id, acupoint id, certain, rate} -> string
}  // namespace msg

struct AcupointDto {
    int id = 0;
    long long unused64 = 0;
    std::string name;
    std::string effect;
    int unused32 = 0;
    int level = 0;  // 重
    int qiCost = 0;
    bool qiOk = false;
    SimplePropDto item;  // no name: no item needed
    bool itemOk = false;
    int levelSumNeed = 0;
    bool levelSumOk = false;
    int thisEffect = 0;
    int nextEffect = 0;
};
void readAcupointDto(AcupointDto& acupoint, InputMessage* message);

struct AcupointData {
    long long generalId = 0;
    int trueQi = 0;
    int perfectCost = 0;  // yuanbao for certain success
    int successRate = 0;  // percent
    int rateTrend = 0;    // 1 or more: rising
    int unused = 0;
    std::vector<AcupointDto> acupoints;
};
void readAcupointData(AcupointData& data, InputMessage* message);

// Where an upgrade item ("太冲一阶" … "冲阳四阶") drops; empty for a name not among them.
std::string_view acupointItemSource(std::string_view itemName);
