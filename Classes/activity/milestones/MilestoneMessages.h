// The milestone dialogs' conversation with the server: the recharge and reputation tiers, which
// of them are claimed or claimable, and what a claim gave.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/ItemDtos.h"

namespace msg {
constexpr int kRechargeTiers = 680021;        // {} -> RechargeTiers
constexpr int kClaimRechargeTier = 680022;    // {tier id} -> GoodsDto
constexpr int kReputationTiers = 680031;      // {} -> ReputationTiers
constexpr int kClaimReputationTier = 680032;  // {tier id} -> 7 x int32 amounts
}  // namespace msg

struct RechargeTier {
    int tierId = 0;
    int goldAmount = 0;
    std::string tierText;  // mark-up
    MerchandiseDto item;
};

struct ReputationTier {
    int tierId = 0;
    int reputationNeeded = 0;
    int goldReward = 0;
};

struct TierStates {
    std::vector<int> claimed;
    std::vector<int> claimable;
};

struct RechargeTiers {
    int goldPurchased = 0;
    std::vector<RechargeTier> tiers;
    TierStates states;
};
void readRechargeTiers(RechargeTiers& tiers, InputMessage* message);

struct ReputationTiers {
    std::vector<ReputationTier> tiers;
    TierStates states;
};
void readReputationTiers(ReputationTiers& tiers, InputMessage* message);

// The reputation reward: amounts of 元宝, 铜钱, 喇叭, 修为, 真气, 活跃积分, 天山雪莲.
constexpr std::array<const char*, 7> kReputationRewardNames{"元宝", "铜钱",     "喇叭",    "修为",
                                                            "真气", "活跃积分", "天山雪莲"};
// "获得 元宝×10 ..." of the amounts that are not 0; empty when all are.
std::string reputationRewardText(InputMessage* message);
