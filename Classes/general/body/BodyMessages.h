// Body cultivation's conversation with the server: message ids, the state reply as a plain record
// with its reader, the attribute maxima of every stage, and the count the player types.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kBodyInfo = 100010;       // {} -> BodyState
constexpr int kBodyTakePills = 100020;  // {mode, count} -> str result
constexpr int kBodyBreak = 100040;      // {mode, count} -> str result
constexpr int kBodyScripture = 100060;  // {mode} -> str result
}  // namespace msg

namespace body {
constexpr int kStageCount = 8;
constexpr int kAttributeCount = 7;
constexpr int kLastStage = kStageCount - 1;
// The scripture opens past this stage.
constexpr int kScriptureAfterStage = 2;
// The mode a request carries: gold helps (check box on) or not.
constexpr int kModeGold = 2, kModePlain = 1;

extern const std::array<const char*, kStageCount> kStageNames;
extern const std::array<const char*, kStageCount - 1> kRateWords;
extern const std::array<const char*, kAttributeCount> kAttributeLabels;
}  // namespace body

struct BodyAttribute {
    int value = 0;
    int maximum = 0;
    int bonus = 0;
    bool full() const { return value == maximum; }
};

struct BodyState {
    int gatheringPills = 0;  // 聚气丹
    int marrowPills = 0;     // 洗髓丹
    int boundlessPills = 0;  // 无极丹
    std::vector<BodyAttribute> attributes;
    int stage = 0;
    int pillsPerTake = 0;
    int marrowPerBreak = 0;
    int boundlessPerUpgrade = 0;
    int rate = 0;  // index into the rate words
    int scriptureLevel = 0;
    int blessing = 0;
    int blessingMax = 0;
    std::string maxima;
    int marrowPerUpgrade = 0;

    // Attribute i, or an empty one when the reply had fewer.
    BodyAttribute attribute(int i) const;
};
void readBodyState(BodyState& state, InputMessage* message);

// The attribute maxima of every stage, as the server last sent them.
using BodyMaxima = std::array<std::array<int, body::kAttributeCount>, body::kStageCount>;
// Fills `table` from "n|n|...|" (stage 0's seven, then stage 1's ...); false and nothing changed
// when the text holds fewer than all of them.
bool parseBodyMaxima(std::string_view text, BodyMaxima& table);
