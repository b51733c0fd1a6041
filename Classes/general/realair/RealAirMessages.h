// True qi's conversation with the server: the qi tree's messages and replies, and the messages of
// the meditation overlay.
#pragma once

#include "base/InputMessage.h"

namespace msg {
constexpr int kRealAirInfo = 82011;     // {} -> RealAirTree
constexpr int kRealAirRefresh = 82012;  // {} -> {int32 tree qi, float multiplier}
constexpr int kRealAirCollect = 82013;  // {} -> nothing read
constexpr int kRepairStart = 82001;     // {} -> not handled
constexpr int kRepairAsk = 82002;       // {} -> {int64 milliseconds, int32 qi so far}
constexpr int kRepairEnd = 82003;       // {} -> {int32 qi gained}
}  // namespace msg

// The qi tree as the server last reported it.
struct RealAirTree {
    int storedQi = 0;  // in the dantian store
    int treeQi = 0;    // waiting on the tree
    float multiplier = 1;
    int refreshCost = 0;  // gold for one multiplier refresh
};
void readRealAirTree(RealAirTree& tree, InputMessage* message);
// A refresh changes the tree's qi and the multiplier only.
void readRealAirRefresh(RealAirTree& tree, InputMessage* message);

// The bonus collecting adds: tree qi × (multiplier − 1), in single precision, toward zero.
int realAirBonus(const RealAirTree& tree);
