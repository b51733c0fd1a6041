// Message ids and records of the rankings and of a ranked general's detail.
#pragma once

#include <string>

class InputMessage;

namespace msg {
constexpr int kRankGenerals = 640001;
constexpr int kRankReputation = 640002;
constexpr int kRankLegions = 640003;
constexpr int kRankGeneralDetail = 640004;
}  // namespace msg

namespace rank {
constexpr int kPerPage = 5;
// A ranking the client believes in; more would be millions of empty rows.
constexpr int kMaxPages = 200;
}  // namespace rank

struct MyrmidonInfoDto {
    long long generalId = 0;
    std::string generalName;
    long long ownerId = 0;
    std::string ownerName;
    int rank = 0;
    int combatPower = 0;
    int generalLevel = 0;
};

struct ReputationDto {
    std::string playerName;
    int playerLevel = 0;
    std::string forceName;
    std::string legionName;
    int reputation = 0;
    std::string unshownText;
    int rank = 0;
};

struct FactionDto {
    long long legionId = 0;
    std::string legionName;
    int legionLevel = 0;
    int rank = 0;
    std::string forceName;
    int memberCount = 0;
    int unshownInt1 = 0;
    int unshownInt2 = 0;
    std::string banner;
};

void readMyrmidonInfoDto(MyrmidonInfoDto& entry, InputMessage* message);
void readReputationDto(ReputationDto& entry, InputMessage* message);
void readFactionDto(FactionDto& entry, InputMessage* message);
