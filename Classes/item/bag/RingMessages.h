// The ring dialog's conversation with the server: the offer that opens it (prices and points)
// and the answer to a re-roll (balances and the ring as it is now), each with one reader.
#pragma once

#include "base/InputMessage.h"
#include "common/records/ItemDtos.h"

namespace msg {
constexpr int kRingRoll = 840032;  // {ring id, pay mode} -> RingRoll
}  // namespace msg

// How one re-roll is paid.
enum RingPayMode { kPayWithPoints = 1, kPayWithGold = 2 };

// What a re-roll costs and what the player has to pay it with; the reply to the bag's request.
struct RingOffer {
    int pointsCost = 0;  // activity points a roll costs
    int goldCost = 0;    // yuanbao a roll costs
    int myPoints = 0;    // the player's activity points
};
void readRingOffer(RingOffer& offer, InputMessage* message);

// One roll's outcome.
struct RingRoll {
    int myPoints = 0;
    int myGold = 0;
    StoreItemDto ring;
};
void readRingRoll(RingRoll& roll, InputMessage* message);

// Asks for new properties of the ring, paid the chosen way.
void requestRingRoll(long long ringId, int payMode);
