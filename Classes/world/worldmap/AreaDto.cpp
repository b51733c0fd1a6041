/*
 * Reads the world map's replies and holds the fixed data that goes with them. An area is read
 * field by field in wire order, and the area list reuses that reader for each element before
 * taking the two cool-downs that follow. Speciality names and building pictures are looked up from
 * the numbers in those records and in the site table.
 */
#include "world/worldmap/AreaDto.h"

#include <fmt/format.h>

#include "base/CountedList.h"
#include "base/TableIndex.h"

void readAreaDto(AreaDto& area, InputMessage* message) {
    area = AreaDto{};
    area.id = message->getInt32();
    area.name = message->getUTF8String();
    area.reservedValue = message->getInt32();
    area.description = message->getUTF8String();
    area.prosperity = message->getInt32();
    area.friendliness = message->getFloat();
    area.donateOpen = message->getInt32();
    area.migrateOpen = message->getInt32();
    area.enterOpen = message->getInt32();
    area.isCurrent = message->getInt32();
    area.specialityType = message->getInt32();
    area.priceRate = message->getInt32();
}

// The speciality names, by `specialityType`.
constexpr std::array<std::string_view, 6> type_name{"普通",     "武林圣地", "战争圣地",
                                                    "修炼圣地", "桃源圣地", "贸易圣地"};

std::string_view specialityName(int type) {
    return valueAt(type_name, type, std::string_view());
}

// clang-format off
const std::array<WorldAreaSite, 33> worldAreaTable{{
    {1, 0, 0, 0},          {2, 2, 328.5f, 119.5f}, {3, 3, 764.5f, 483.0f}, {4, 3, 251.5f, 228.0f},
    {5, 3, 752.5f, 143.0f}, {6, 3, 628.5f, 499.0f}, {7, 3, 177.5f, 314.0f}, {8, 3, 580.5f, 49.0f},
    {9, 4, 826.5f, 389.0f}, {10, 4, 167.5f, 473.0f}, {11, 4, 690.5f, 221.0f}, {12, 4, 546.0f, 430.5f},
    {13, 4, 340.5f, 449.0f}, {14, 4, 625.5f, 142.0f}, {15, 4, 661.5f, 399.0f}, {16, 4, 446.5f, 491.0f},
    {17, 4, 418.5f, 72.0f}, {18, 4, 626.5f, 299.0f}, {19, 4, 260.5f, 378.0f}, {20, 4, 793.5f, 295.0f},
    {21, 0, 0, 0},         {22, 1, 397.0f, 219.5f}, {23, 1, 493.0f, 145.5f}, {24, 0, 0, 0},
    {25, 0, 0, 0},         {26, 0, 0, 0},          {27, 0, 0, 0},          {28, 1, 362.0f, 317.5f},
    {29, 1, 554.0f, 229.5f}, {30, 1, 502.0f, 310.5f}, {31, 0, 0, 0},        {32, 0, 0, 0},
    {33, 1, 441.0f, 387.5f},
}};
// clang-format on

std::string worldAreaPicture(int kind) {
    // The zero is part of the pattern, so kind 2 gives "world/dt_sj_jz02.png"; this suits
    // single-digit kinds only.
    return fmt::format("world/dt_sj_jz0{}.png", kind);
}

WorldAreaList readWorldAreaList(InputMessage* message) {
    WorldAreaList list;
    readCountedList(list.areas, message, readAreaDto);
    list.donateCooldownMs = message->getInt64();
    list.migrateCooldownMs = message->getInt64();
    return list;
}

std::optional<DonateValues> readDonateValues(InputMessage* message) {
    constexpr int kPairSize = 2;
    DonateValues values{};
    for (std::size_t option = 0; option < 3; ++option) {
        // Each block starts with its own length. Any other length stops the reading at once,
        // leaving the rest of the message unread, since the numbers after it could not be matched
        // to options.
        if (message->getInt32() != kPairSize) return std::nullopt;
        // Pairs lie side by side: the second option (index 1) fills slots 2 and 3, the third fills
        // 4 and 5, which leaves slot 6 for the doubling price.
        values[option * 2] = message->getInt32();
        values[option * 2 + 1] = message->getInt32();
    }
    values[6] = message->getInt32();
    return values;
}
