/*
 * Decodes the caravan replies and does the arithmetic behind the trip estimate, the counts left
 * and the merchant column flags. Each list or state reader first resets its target, so a reused
 * record keeps nothing from an earlier reply, and then reads the fields in message order. The
 * arithmetic is held at the limits of its types, except for one product that wraps on purpose.
 */
#include "world/caravan/CaravanMessages.h"

#include <cmath>
#include <limits>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/TableIndex.h"

namespace caravan {
namespace {

int clampToInt(long long value) {
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

// Truncation toward zero, as the server's integer conversion; values beyond int end at its limits.
long long truncate(double value) {
    // Converting NaN or a value outside the range of long long is undefined, so both are caught
    // before the cast. The limit lies a little below the type's maximum of about 9.22e18.
    if (std::isnan(value)) return 0;
    constexpr double limit = 9.0e18;
    if (value >= limit) return static_cast<long long>(limit);
    if (value <= -limit) return -static_cast<long long>(limit);
    return static_cast<long long>(value);
}

// a x b, held at the limits of long long instead of overflowing.
long long timesSaturated(long long a, long long b) {
    long long product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflow means neither factor is 0, so the signs alone tell which limit applies.
    return (a < 0) != (b < 0) ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
}

}  // namespace

// The count is read through the pointer when the question is put, not when it is built, so it
// shows the current number. What it points to must therefore outlive the returned question; null
// shows 0. The format takes colour, cost, colour and count, in that order.
CoolDown::Question costAndCountQuestion(const char* format, const int* count) {
    return [format, count](int cost, InputMessage*) {
        return CoolDown::Ask{
            fmt::sprintf(format, cooldown::kPriceColor, cost, kCountColor, count ? *count : 0), {}};
    };
}

std::string merchantImageKey(int npcId) {
    return valueAt(merchantImageKeys, npcId, "");
}

int difference(int total, int used) {
    // Widened before subtracting, so extreme values can't overflow. More used than total gives a
    // negative result: 3 and 5 give -2.
    return clampToInt(static_cast<long long>(total) - used);
}

std::array<bool, 4> columnsOpen(std::string_view flags) {
    std::array<bool, 4> open{true, true, true, true};
    // The flags stand at every second character: "1,0,0,1" opens columns 1 and 4. Text of any
    // other length counts as all open.
    if (flags.size() != 7) return open;
    for (std::size_t i = 0; i < open.size(); ++i) open[i] = flags[i * 2] == '1';
    return open;
}

void markColumnOpen(std::string& flags, int column) {
    if (column < 1 || column > 4) return;
    // Columns count from 1, so column 3 is at index 4. The range check above keeps the conversion
    // from a negative number out.
    std::size_t at = static_cast<std::size_t>(column - 1) * 2;
    if (at < flags.size()) flags[at] = '1';
}

Estimate estimate(int amount, int totalCars, int unitProfit, const CaravanNpcDto& merchant) {
    Estimate result;
    // The factor grows with the share of cars used, up to 1.2: 5 of 10 cars give 0.8, so a unit
    // profit of 100 yields 500 x 0.8 = 400. With 0 cars in all, the division gives infinity, which
    // is capped, or NaN for an amount of 0, which truncate turns into 0.
    double factor = amount * 0.8 / totalCars + 0.4;
    if (factor > 1.2) factor = 1.2;
    // The product is the server's 32-bit one: it wraps rather than grows.
    auto product = static_cast<int32_t>(static_cast<uint32_t>(unitProfit) * static_cast<uint32_t>(amount));
    result.profit = clampToInt(truncate(static_cast<double>(product) * factor));
    long long bonus = merchant.npcId() == kFastMerchant ? merchant.skillValue() : 0;
    long long road = truncate(amount * (amount * 0.007 + 1.0));
    // The division by 100 drops the fraction before the step to seconds, so the result is whole
    // minutes. An amount of 10 gives a road of 10 and 600 seconds; a bonus of 20 makes it 80 x 10
    // / 100 = 8, so 480.
    result.seconds = timesSaturated(timesSaturated(100 - bonus, road) / 100, 60);
    return result;
}

}  // namespace caravan

void readEscortList(EscortList& list, InputMessage* message) {
    list = EscortList{};
    readCountedList(list.caravans, message, readCaravanItemDto);
    list.usedCars = message->getInt32();
    list.totalCars = message->getInt32();
    message->getInt32();  // not shown
    list.openQueues = message->getInt32();
    list.maxQueues = message->getInt32();
    list.canBuyQueue = message->getbool();
    list.queuePrice = message->getInt32();
    list.carsPerPurchase = message->getInt32();
    list.carPrice = message->getInt32();
}

void readReceiveList(ReceiveList& list, InputMessage* message) {
    list = ReceiveList{};
    readCountedList(list.caravans, message, readCaravanItemDto);
    list.receivedCount = message->getInt32();
    list.receiveLimit = message->getInt32();
    list.pageCount = message->getInt32();
}

void readReceiveAccepted(ReceiveAccepted& accepted, InputMessage* message) {
    accepted = ReceiveAccepted{};
    accepted.remainingMs = message->getInt64();
    accepted.receivedCount = message->getInt32();
    accepted.receiveLimit = message->getInt32();
}

void readRobList(RobList& list, InputMessage* message) {
    list = RobList{};
    readCountedList(list.caravans, message, readCaravanItemDto);
    list.robbedCount = message->getInt32();
    list.robLimit = message->getInt32();
    list.robCooldownMs = message->getInt64();
    list.refreshCooldownMs = message->getInt64();
    list.robsPerPurchase = message->getInt32();
    list.robPrice = message->getInt32();
}

void readRobResult(RobResult& result, InputMessage* message) {
    result = RobResult{};
    result.succeeded = message->getbool();
    result.copper = message->getInt32();
}

void readMerchantList(MerchantList& list, InputMessage* message) {
    list = MerchantList{};
    readCountedList(list.merchants, message, readCaravanNpcDto);
    list.columnFlags = message->getUTF8String();
    list.columnPrice = message->getInt32();
}

void readStartState(StartState& state, InputMessage* message) {
    state = StartState{};
    state.usedCars = message->getInt32();
    state.totalCars = message->getInt32();
    state.unitProfit = message->getInt32();
    // A single merchant without a count sits in the middle of the message; its reader must take
    // exactly its own fields or everything after it shifts.
    readCaravanNpcDto(state.merchant, message);
    message->getInt32();  // not shown
    state.carsPerPurchase = message->getInt32();
    state.carPrice = message->getInt32();
}
