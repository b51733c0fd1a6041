// The caravans' conversation with the server: message ids, the replies as plain records with one
// reader each, and what the caravan window and the start panel share (merchant portraits, the
// colours of questions, the column flags, the travel estimate).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/InputMessage.h"
#include "common/CoolDown.h"
#include "common/records/CaravanRecords.h"
#include "engine/core/Geometry.h"

namespace msg {
constexpr int kEscortList = 467001;      // {} -> EscortList
constexpr int kBuyQueue = 467002;        // {} -> {}
constexpr int kClearQuote = 467003;      // {int64 caravan} -> {int32 price}
constexpr int kClearCaravan = 467004;    // {int64 caravan} -> {}
constexpr int kBuyCars = 467005;         // {} -> {}
constexpr int kStartState = 467006;      // {int64 target} -> StartState
constexpr int kStartCaravan = 467007;    // {int64 target, int32 cars} -> {}
constexpr int kReceiveList = 467021;     // {int32 page} -> ReceiveList
constexpr int kReceiveCaravan = 467022;  // {int64 caravan} -> ReceiveAccepted
constexpr int kIgnoreCaravan = 467023;   // {int64 caravan} -> {}
constexpr int kRobList = 467041;         // {} -> RobList
constexpr int kRob = 467042;             // {int64 caravan} -> RobResult
constexpr int kBuyRobs = 467043;         // {} -> {}
constexpr int kRefreshRobList = 467044;  // {} -> {int64, bool}, neither shown
constexpr int kMerchants = 467061;       // {} -> MerchantList
constexpr int kOpenColumn = 467062;      // {int32 column 1..4} -> {}
}  // namespace msg

namespace caravan {

// The yellow of counts in questions (the price is orange, `cooldown::kPriceColor`).
constexpr int kCountColor = 0xFFFF00;
constexpr engine::Color3B kHeaderColor{220, 220, 150};
constexpr engine::Color3B kGrey{166, 166, 166};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr float kTextSize = 23.8f;
constexpr float kSmallSize = 19.8f;
constexpr const char* kBuyCarsQuestion =
    "您确定花费<font color='#%X'>%d元宝</font>,购买<font color='#%X'>%d</font>个镖队数量吗?";

// A purchase question "…%X…%d…%X…%d…" filled with the price and, in yellow, the count of what
// it buys as `count` holds it when asked (a member of the asking screen).
CoolDown::Question costAndCountQuestion(const char* format, const int* count);

// Portrait keys by merchant id; 0 is no merchant.
constexpr std::array<const char*, 10> merchantImageKeys = {
    "nonePeople",  "qianduoduo", "hulaosan",    "shenwansan", "luzhanggui",
    "baisanniang", "tangdafu",   "ouyangshang", "suxiaomei",  "mabangzhu"};
// The portrait key of a merchant id; an id outside the table gets none (the empty portrait).
std::string merchantImageKey(int npcId);

// "total - used" and the like, kept within int so that hostile counts cannot overflow.
int difference(int total, int used);

// The four extra merchant columns: a text of exactly seven characters carries the digits at 0, 2,
// 4 and 6 ("1" open); any other text counts every column as open.
std::array<bool, 4> columnsOpen(std::string_view flags);
// The flags after column `column` (1..4) opened: "1" at its digit when the text has one.
void markColumnOpen(std::string& flags, int column);

// A caravan's travel time in seconds and its profit, for `amount` cars out of `totalCars` owned.
// The double steps are those the server computes with, so both agree to the second.
struct Estimate {
    long long seconds = 0;
    int profit = 0;
};
Estimate estimate(int amount, int totalCars, int unitProfit, const CaravanNpcDto& merchant);
// The merchant whose skill shortens the road by its value in percent.
constexpr int kFastMerchant = 3;

}  // namespace caravan

struct EscortList {
    std::vector<CaravanItemDto> caravans;
    int usedCars = 0;
    int totalCars = 0;
    int openQueues = 0;
    int maxQueues = 0;
    bool canBuyQueue = false;
    int queuePrice = 0;
    int carsPerPurchase = 0;
    int carPrice = 0;
};
void readEscortList(EscortList& list, InputMessage* message);

struct ReceiveList {
    std::vector<CaravanItemDto> caravans;
    int receivedCount = 0;
    int receiveLimit = 0;
    int pageCount = 0;
};
void readReceiveList(ReceiveList& list, InputMessage* message);

struct ReceiveAccepted {
    long long remainingMs = 0;
    int receivedCount = 0;
    int receiveLimit = 0;
};
void readReceiveAccepted(ReceiveAccepted& accepted, InputMessage* message);

struct RobList {
    std::vector<CaravanItemDto> caravans;
    int robbedCount = 0;
    int robLimit = 0;
    long long robCooldownMs = 0;
    long long refreshCooldownMs = 0;
    int robsPerPurchase = 0;
    int robPrice = 0;
};
void readRobList(RobList& list, InputMessage* message);

struct RobResult {
    bool succeeded = false;
    int copper = 0;
};
void readRobResult(RobResult& result, InputMessage* message);

struct MerchantList {
    std::vector<CaravanNpcDto> merchants;
    std::string columnFlags;
    int columnPrice = 0;
};
void readMerchantList(MerchantList& list, InputMessage* message);

struct StartState {
    int usedCars = 0;
    int totalCars = 0;
    int unitProfit = 0;
    CaravanNpcDto merchant;
    int carsPerPurchase = 0;
    int carPrice = 0;
};
void readStartState(StartState& state, InputMessage* message);
