// Message ids and the record of the master-and-apprentice tab.
#pragma once

#include <string>

// Rebelling against a master is the world area's challenge (kAreaChallenge).
#include "world/area/AreaMessages.h"

class InputMessage;

namespace msg {
constexpr int kVassalList = 890001;
constexpr int kVassalTribute = 890002;  // collect an apprentice's tribute
constexpr int kVassalProtect = 890004;  // protect every apprentice for gold
constexpr int kVassalQuote = 890005;    // the price of transmitting or paying tribute
constexpr int kVassalPay = 890006;      // transmit skill or pay tribute
constexpr int kVassalGiveUp = 890007;   // give up an apprentice
}  // namespace msg

namespace vassal {
constexpr int kShownRows = 6;
constexpr int kProtectionCost = 50;
enum Kind : int { kMaster = 1, kApprentice = 2 };
}  // namespace vassal

// A master or an apprentice of the player, and what the relation gives each side.
struct PlayerVassalDto {
    long long playerId = 0;
    std::string playerName;
    bool isApprentice = false;
    int intimacyLevel = 0;
    int intimacy = 0;
    int intimacyMax = 0;
    int unshownInt1 = 0;
    bool tributeFlag1 = false;
    int unshownInt2 = 0;
    bool tributeFlag2 = false;
    std::string location;
    int unshownInt3 = 0;
    std::string legionName;
    std::string unshownText;
    int playerLevel = 0;
    std::string headImage;
    bool unshownFlag = false;
    float masterMoneyShare = 0;
    float masterEnergyShare = 0;
    // The wire carries cultivation before attack; the card shows attack first.
    float apprenticeCultivationBonus = 0;
    float apprenticeAttackBonus = 0;
    long long challengeId = 0;
};
void readPlayerVassalDto(PlayerVassalDto& entry, InputMessage* message);
