/*
 * Reads the two ring replies and sends the re-roll request; the order of the get calls and of the
 * sent arguments is the message layout itself.
 */
#include "item/bag/RingMessages.h"

#include "common/Request.h"

void readRingOffer(RingOffer& offer, InputMessage* message) {
    offer.pointsCost = message->getInt32();
    offer.goldCost = message->getInt32();
    offer.myPoints = message->getInt32();
}

void readRingRoll(RingRoll& roll, InputMessage* message) {
    roll.myPoints = message->getInt32();
    roll.myGold = message->getInt32();
    readStoreItemDto(roll.ring, message);
}

void requestRingRoll(long long ringId, int payMode) {
    sendLocked(msg::kRingRoll, ringId, payMode);
}
