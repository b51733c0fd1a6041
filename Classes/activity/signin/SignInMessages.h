// The weekly sign-in's conversation with the server.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kSignInStatus = 680011;  // {} -> SignInStatus
constexpr int kSignToday = 680012;     // {} -> reward block
constexpr int kClaimWeek = 680013;     // {} -> reward block
constexpr int kMakeUpDay = 680014;     // {day index} -> reward block
}  // namespace msg

struct SignInStatus {
    std::vector<int> signedDays;  // day indexes, 1 = Monday .. 7 = Sunday
    int today = 0;
    bool weeklyClaimable = false;
    bool weeklyClaimed = false;
    std::string dailyIcons, dailyCounts;    // comma-separated, one count an icon
    std::string weeklyIcons, weeklyCounts;  // the same for the week's bonus
    int makeUpCost = 0;                     // gold for one make-up signature

    bool isSigned(int day) const;
};
SignInStatus readSignInStatus(InputMessage* message);
