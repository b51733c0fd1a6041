// Where the tea room's guests sit: for each table of a page (1..4) and seat (1..6) the point on
// the room's picture, the way the guest faces and the order he is drawn in, and the places that
// take a tap on each table. Table 1 has six seats, tables 2 and 3 five, table 4 four.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Geometry.h"
#include "world/teahouse/TeaHouseMessages.h"

namespace teahouse {

constexpr int kNoDirection = 0;
constexpr int kOutsideZOrder = 5;
constexpr int kTableTargets = 7;

// The direction 1..4 a guest faces; 0 for a seat the table does not have.
int getTeaTableSetDirection(int table, int seat);
// The drawing order of a seat; 5 outside the tables and seats.
int getTeaTableSetZOrder(int table, int seat);
// The seat's point on the picture; nothing for a seat the table does not have.
std::optional<engine::Vec2> teaSeatPositions(int table, int seat);

// The tap targets, two for each of tables 1 to 3 and one for table 4; target k (0-based) belongs
// to table k / 2 + 1.
extern const std::array<engine::Vec2, kTableTargets> teaTablePositions;

}  // namespace teahouse
