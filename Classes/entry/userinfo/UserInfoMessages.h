// The personal-info window's conversation with the server: message ids and the state reply as a
// plain record with its reader.
#pragma once

#include <string>

#include "base/InputMessage.h"
#include "common/TimeLeft.h"

namespace msg {
constexpr int kUserInfo = 83001;       // {} -> UserInfo
constexpr int kCollectSalary = 83002;  // {} -> int32 copper gained
constexpr int kDonate = 83003;         // {} -> int32 prestige gained
constexpr int kPeaceMode = 83004;      // {} -> empty
constexpr int kRename = 81033;         // {new nickname} -> empty
}  // namespace msg

// An official title and what it brings.
struct OfficialTitle {
    std::string name;
    int prestige = 0;
    int salary = 0;  // copper a day
    int attack = 0;
    int defence = 0;
    int dailyLoss = 0;  // prestige lost each day while holding it
};

struct UserInfo {
    int peaceCost = 0;  // yuanbao; below 1 the next eight hours are free
    int vipLevel = 0;
    int copper = 0;
    int cultivation = 0;
    OfficialTitle current;
    OfficialTitle next;
    bool salaryCollected = false;
    bool canDonate = false;
    TimeLeft donateWait;  // until the next donation
    int donateCultivation = 0;
    int donatePrestige = 0;
    TimeLeft protection;  // left of the protection from attacks
};
void readUserInfo(UserInfo& info, InputMessage* message);
