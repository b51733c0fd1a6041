// The world map's records: one area as the server describes it, the fixed places of the area
// buildings on the map picture, and the replies that carry them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/InputMessage.h"

struct AreaDto {
    int id = 0;  // also the number the area screen is opened with
    std::string name;
    int reservedValue = 0;  // kept, never shown
    std::string description;
    int prosperity = 0;
    float friendliness = 0;  // a fraction; shown as a percentage
    int donateOpen = 0;
    int migrateOpen = 0;
    int enterOpen = 0;
    int isCurrent = 0;  // the player's home
    int specialityType = 0;
    int priceRate = 0;  // percent
};

void readAreaDto(AreaDto& area, InputMessage* message);

// The speciality's name; "" for a type the client does not know.
std::string_view specialityName(int type);

// One row of the map: kind 0 has no building; kinds 1-4 pick the building's picture.
struct WorldAreaSite {
    int id;
    int kind;
    float x, y;  // on the map picture, from its lower left corner
};
extern const std::array<WorldAreaSite, 33> worldAreaTable;

// The building picture of a kind.
std::string worldAreaPicture(int kind);

struct WorldAreaList {
    std::vector<AreaDto> areas;
    long long donateCooldownMs = 0;
    long long migrateCooldownMs = 0;
};
WorldAreaList readWorldAreaList(InputMessage* message);

// The donation options: cost and prestige of options 1 to 3, then the gold price of doubling.
using DonateValues = std::array<int, 7>;
// Empty when one of the three option blocks does not say it holds two numbers.
std::optional<DonateValues> readDonateValues(InputMessage* message);
