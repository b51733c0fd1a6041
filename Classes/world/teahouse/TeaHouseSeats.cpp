/*
 * Answers seat lookups from one fixed grid with a row per table and a column per seat. The lookups
 * go through seatAt, which checks the range, so callers may pass numbers straight from a server
 * record. The tap points are a separate list.
 */
#include "world/teahouse/TeaHouseSeats.h"

namespace teahouse {
namespace {

// The defaults describe an absent seat, which is what the empty braces in the grid produce.
struct Seat {
    float x = 0, y = 0;
    int direction = kNoDirection;
    int order = 0;
};

// Rows by table, columns by seat; a seat with direction 0 is not there.
constexpr std::array<std::array<Seat, kSeatsPerTable>, kTablesPerPage> kSeats = {{
    {{{801.5f, 324.5f, 4, 2},
      {755.5f, 304.5f, 4, 3},
      {896.5f, 326.5f, 3, 4},
      {756.5f, 253.5f, 1, 6},
      {903.5f, 276.5f, 2, 7},
      {850.5f, 250.5f, 2, 8}}},
    {{{594.5f, 435.5f, 4, 2},
      {683.5f, 430.5f, 3, 3},
      {602.5f, 380.5f, 1, 6},
      {739.5f, 406.5f, 3, 4},
      {648.5f, 350.5f, 1, 7},
      {}}},
    {{{579.5f, 222.5f, 4, 2},
      {527.5f, 198.5f, 4, 3},
      {672.5f, 227.5f, 3, 4},
      {668.5f, 176.5f, 2, 6},
      {622.5f, 150.5f, 2, 7},
      {}}},
    {{{454.5f, 337.5f, 4, 2},
      {542.5f, 340.5f, 3, 3},
      {454.5f, 288.5f, 1, 6},
      {549.5f, 288.5f, 2, 7},
      {},
      {}}},
}};

// Takes 1-based numbers; null means outside the grid, not an absent seat.
const Seat* seatAt(int table, int seat) {
    if (table < 1 || table > kTablesPerPage || seat < 1 || seat > kSeatsPerTable) return nullptr;
    return &kSeats[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
}

}  // namespace

const std::array<engine::Vec2, kTableTargets> teaTablePositions = {{
    {852.5f, 295.5f},
    {808.5f, 274.5f},
    {647.5f, 396.5f},
    {691.5f, 376.5f},
    {627.5f, 194.5f},
    {582.5f, 173.5f},
    {504.5f, 308.5f},
}};

int getTeaTableSetDirection(int table, int seat) {
    const Seat* s = seatAt(table, seat);
    return s ? s->direction : kNoDirection;
}

// An absent seat inside the grid, such as table 4 seat 5, returns its stored 0; table 5 returns 5,
// which falls between the back seats (2 to 4) and the front ones (6 to 8).
int getTeaTableSetZOrder(int table, int seat) {
    const Seat* s = seatAt(table, seat);
    return s ? s->order : kOutsideZOrder;
}

// Absent seats are caught by their direction, as their stored point would be a plausible 0, 0.
std::optional<engine::Vec2> teaSeatPositions(int table, int seat) {
    const Seat* s = seatAt(table, seat);
    if (!s || s->direction == kNoDirection) return std::nullopt;
    return engine::Vec2{s->x, s->y};
}

}  // namespace teahouse
