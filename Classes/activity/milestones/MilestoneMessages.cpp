/*
 * Decodes the milestone dialogs' replies field by field, so the order of the reads is the wire
 * format and must not change. Both tier replies end with the same two id lists, claimed before
 * claimable.
 */
#include "activity/milestones/MilestoneMessages.h"

#include <fmt/format.h>

#include "base/CountedList.h"

namespace {

void readStates(TierStates& states, InputMessage* message) {
    readCountedList(states.claimed, message, readInt32Value);
    readCountedList(states.claimable, message, readInt32Value);
}

void readRechargeTier(RechargeTier& tier, InputMessage* message) {
    tier.tierId = message->getInt32();
    tier.goldAmount = message->getInt32();
    tier.tierText = message->getUTF8String();
    readMerchandiseDto(tier.item, message);
}

void readReputationTier(ReputationTier& tier, InputMessage* message) {
    tier.tierId = message->getInt32();
    tier.reputationNeeded = message->getInt32();
    tier.goldReward = message->getInt32();
}

}  // namespace

void readRechargeTiers(RechargeTiers& tiers, InputMessage* message) {
    tiers.goldPurchased = message->getInt32();
    readCountedList(tiers.tiers, message, readRechargeTier);
    readStates(tiers.states, message);
}

void readReputationTiers(ReputationTiers& tiers, InputMessage* message) {
    readCountedList(tiers.tiers, message, readReputationTier);
    readStates(tiers.states, message);
}

std::string reputationRewardText(InputMessage* message) {
    std::string parts;
    // A zero amount is still read off the message and only left out of the text, so the later
    // names keep their own numbers: amounts 10, 0, 5 and four zeros give "获得 元宝×10 喇叭×5".
    for (const char* name : kReputationRewardNames) {
        int amount = message->getInt32();
        if (amount != 0) parts += fmt::format(" {}×{}", name, amount);
    }
    return parts.empty() ? std::string() : "获得" + parts;
}
