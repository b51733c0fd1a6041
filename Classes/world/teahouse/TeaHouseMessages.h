// Messages and records of the tea house: a page of tables with their seated guests, one table's
// seats and effects, one seat's guest, and the anecdotes bought at a seat.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kTeaPage = 480001;     // {int32 page} -> the page's guests
constexpr int kTeaTable = 480002;    // {int32 global table} -> its effects and seats
constexpr int kTeaSeat = 480003;     // {int32 global table, int32 seat} -> the seat's guest
constexpr int kTeaSitDown = 480004;  // {int32 global table, int32 seat} -> {}, a fight follows
constexpr int kTeaToast = 480005;    // {int32 global table, int32 seat} -> {int32 health restored}
constexpr int kTeaLeave = 480006;    // {int32 global table, int32 seat} -> {}
constexpr int kTeaEvent = 480007;    // {int32 global table, int32 seat} -> an anecdote
constexpr int kTeaChoose = 480008;   // {int32 choice id} -> the rewards
}  // namespace msg

namespace teahouse {
constexpr int kTablesPerPage = 4;
constexpr int kSeatsPerTable = 6;

// Tells the tea house to ask its page again when it next shows; does nothing once it is gone.
using Reload = std::function<void()>;

// The number the server knows a table of a page by, and back; 0 for a table not on the page.
int globalTable(int page, int table);
int tableOfPage(int page, int globalTable);
}  // namespace teahouse

// One seated guest of a page.
struct TeaTableDto {
    int roleId = 0;  // the guest's role model
    int64_t playerId = 0;
    std::string playerName;
    int tableNo = 0;  // on the wire the global table; kept as the table 1..4 of the page
    int seatNo = 0;   // 1..6
};
void readTeaTable(TeaTableDto& guest, InputMessage* message);

// Reply 480001. Guests whose table is not on `page` are left out.
struct TeaPage {
    std::string titlePrefix;
    int pageCount = 1;  // at least 1
    std::vector<TeaTableDto> tables;
};
TeaPage readTeaPage(InputMessage* message, int page);

// Reply 480002: a table's two effects and its taken seats.
struct TeaSeatDto {
    int seat = 0;  // 1..6
    std::string name;
    int roleId = 0;
};
struct TeaTableInfo {
    int highlighted = 0;  // the 1-based effect in force
    std::vector<std::string> effects;
    std::vector<TeaSeatDto> seats;
};
TeaTableInfo readTeaTableInfo(InputMessage* message);

// Reply 480003: who sits at a seat, and what the viewer may do there.
struct TeaSeatInfo {
    std::string guestName;
    int level = 0;
    std::string levelNote;
    int cultivation = 0;     // cultivation every 20 minutes
    long long remainMs = 0;  // time left at the seat, as of receipt
    long long unused = 0;
    bool canToast = false;
    bool ownSeat = false;
    int inquirePrice = 0;  // yuanbao for an anecdote
};
TeaSeatInfo readTeaSeatInfo(InputMessage* message);

// Reply 480007: an anecdote and its two choices.
struct TeaEventDto {
    int eventId = 0;
    std::string title;
    std::string text;
    int unused1 = 0, unused2 = 0;
    int choice1 = 0;
    std::string choice1Text;
    int choice2 = 0;
    std::string choice2Text;
};
TeaEventDto readTeaEvent(InputMessage* message);

// Reply 480008: what the chosen ending gave.
struct TeaEventReward {
    int horns = 0;
    int snowLotus = 0;
    int gold = 0;
    int prestige = 0;
    int cultivation = 0;
    int copper = 0;

    // "获得奖励:" and the parts given, or "没有任何奖励".
    std::string text() const;
};
TeaEventReward readTeaEventReward(InputMessage* message);
