/*
 * Decodes the two reply layouts field by field; the reads must keep the wire order, or the values
 * after a moved one land in the wrong fields.
 */
#include "world/pawnshop/PawnShopMessages.h"

#include "base/InputMessage.h"

void readPawnShopState(PawnShopState& state, InputMessage* message) {
    state = {};
    // The read still matters: it moves on to the shakes left.
    message->getInt32();  // not used
    state.shakesLeft = message->getInt32();
    state.shakesPerDay = message->getInt32();
    state.coolDownMs = message->getInt64();
    state.shakeAllowed = message->getbool();
    state.exchangeCoins = message->getInt32();
    state.exchangeCost = message->getInt32();
}

void readPawnShopGain(PawnShopGain& gain, InputMessage* message) {
    gain = {};
    gain.copper = message->getInt32();
    gain.gold = message->getInt32();
    gain.legionDevote = message->getInt32();
    gain.spar = message->getInt32();
}
