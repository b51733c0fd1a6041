// The training tab's conversation with the server: training modes, star levels, the state of
// the seats and the generals in and out of training.
#pragma once

#include <string>
#include <vector>

#include "common/records/GeneralDto.h"

class InputMessage;

namespace msg {
constexpr int kMasteryData = 520001;       // {} -> MasteryData
constexpr int kMasteryBegin = 520002;      // {general id, mode id} -> the general now training
constexpr int kMasteryEnd = 520003;        // {general id} -> the general now idle
constexpr int kMasteryStimulate = 520004;  // {general id, kind} -> MasteryStimulate
constexpr int kMasteryStarRoll = 520005;   // {} -> int32 new star level
constexpr int kMasteryAddSeat = 520006;    // {} -> int32 seats owned, int32 next seat price
}  // namespace msg

// One training mode: a duration and its price.
struct TimeModelDto {
    int id = 0;
    int amount = 0;
    std::string name;  // shown after the amount
    int copper = 0;
    int gold = 0;
    std::string costText;  // "%d铜钱" and/or "%d元宝"
};
void readTimeModelDto(TimeModelDto& model, InputMessage* message);

// One star level: an experience multiplier.
struct TrainModelDto {
    int id = 0;
    std::string name;
    float rate = 0;
};
void readTrainModelDto(TrainModelDto& model, InputMessage* message);

struct MasteryData {
    int lotusCount = 0;  // 天山雪莲 owned
    int seatCount = 0;
    int seatCost = 0;  // yuanbao for the next seat; 0 or less: all open
    long long stimulateCd = 0;
    bool stimulateWhileCd = false;
    int goldStimulateCost = 0;
    int starLevel = 0;
    int starRefreshCost = 0;
    bool unused = false;
    int expBonus = 0;  // extra experience, percent
    std::vector<TimeModelDto> timeModels;
    std::vector<TrainModelDto> trainModels;
    std::vector<GeneralDto> generals;
};
void readMasteryData(MasteryData& data, InputMessage* message);

struct MasteryStimulate {
    int lotusCount = 0;
    long long stimulateCd = 0;
    bool stimulateWhileCd = false;
    GeneralDto general;
};
void readMasteryStimulate(MasteryStimulate& reply, InputMessage* message);
