/*
 * Turns the two travel replies into plain records. Each read takes the next value off the message,
 * so the order of the statements is the wire order, and values nobody keeps are still read so that
 * later fields line up. Both public readers clear their record first, which lets the caller fill
 * the same one again without leftovers.
 */
#include "world/tour/TourMessages.h"

#include "base/CountedList.h"

namespace {

void readCombination(TourCombination& combination, InputMessage* message) {
    combination.places = message->getUTF8String();
    combination.rewardName = message->getUTF8String();
    combination.rewardQuality = message->getInt32();
    message->getUTF8String();  // unused
    message->getUTF8String();  // unused
}

void readItemReward(TourItemReward& reward, InputMessage* message) {
    reward.name = message->getUTF8String();
    reward.icon = message->getUTF8String();
    reward.quality = message->getInt32();
}

}  // namespace

void readTourState(TourState& state, InputMessage* message) {
    state = {};
    readCountedList(state.combinations, message, readCombination);
    state.placeIds = message->getUTF8String();
    message->getUTF8String();  // unused
    message->getUTF8String();  // unused
    state.energyCosts = message->getUTF8String();
    state.touredPictures = message->getUTF8String();
    state.freeTours = message->getInt32();
    message->getbool();  // unused
    state.refreshCost = message->getInt32();
}

void readTourResult(TourResult& result, InputMessage* message) {
    result = {};
    message->getInt32();  // unused
    readCountedList(result.items, message, readItemReward);
    // This reward is on the wire even when blank, so it is read before it is judged; skipping the
    // read would shift gold and everything after it.
    TourItemReward extra;
    readItemReward(extra, message);
    // Only a completed combination names its equipment.
    if (!extra.name.empty() && !extra.icon.empty()) result.items.push_back(std::move(extra));
    result.gold = message->getInt32();
    result.copper = message->getInt32();
    result.energy = message->getInt32();
    result.cultivation = message->getInt32();
    result.snowLotus = message->getInt32();
}
