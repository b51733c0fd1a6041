// Messages and records of the world area screen: an area's pages of player cities and a city's
// details.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kAreaEnter = 430001;      // {int32 area} -> the area, its name and pages
constexpr int kAreaPage = 430002;       // {int32 area, int32 page} -> the page's cities
constexpr int kAreaCityInfo = 430003;   // {int32 area, int32 page, int32 slot} -> a city's details
constexpr int kAreaAttack = 430004;     // {int64 player, int32 0}; answered by the battle
constexpr int kAreaChallenge = 430005;  // {int64 player}; answered by the battle
constexpr int kAreaSign = 430007;       // {string signature} -> {}
}  // namespace msg

// The area that the player's own city stands in, as the server chooses it.
constexpr int kOwnArea = -2;

// Reply 430001.
struct AreaEntry {
    int areaId = 0;
    std::string areaName;
    int currentPage = 1;  // at least 1
    int pageCount = 1;    // at least 1
    std::string unused;
};
AreaEntry readAreaEntry(InputMessage* message);

// One city of a page.
struct AreaCityDto {
    int slot = 0;  // 1-16, its place on the map
    int64_t playerId = 0;
    std::string name;
    int relation = 0;  // the viewer's relation to the owner, 1-8
};
void readAreaCity(AreaCityDto& city, InputMessage* message);

// Reply 430002.
struct AreaPage {
    int pageCount = 1;  // at least 1
    std::vector<AreaCityDto> cities;
};
AreaPage readAreaPage(InputMessage* message);

// A city's details, reply 430003, and where it was tapped.
struct CityInfoDto {
    std::string ownerName;
    int level = 0;
    std::string description;
    std::string title;
    std::string legionName;
    std::string relationText;
    long long protectionMs = 0;  // protection left against attacks, as of receipt
    int64_t playerId = 0;
    std::string masterName;
    std::vector<std::string> apprentices;
    bool isAlly = false;
    bool canMail = false;
    bool isSelf = false;
    bool canChallenge = false;
    bool canEscort = false;
    bool canAttack = false;
    // Filled by the client.
    int areaId = 0, page = 0, slot = 0;
    long long receivedAtMs = 0;

    // Whole seconds of protection left now, never below zero.
    long long protectionSecondsLeft() const;
};
CityInfoDto readCityInfo(InputMessage* message);
