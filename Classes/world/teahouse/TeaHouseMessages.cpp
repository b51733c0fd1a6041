/*
 * Turns tea house replies into records by taking fields off the message one after another, so each
 * reader must keep the order in which the server writes them. Lists go through readCountedList,
 * which calls a reader for each entry. Table numbers arrive counted across all pages and are
 * converted here to the numbers 1 to 4 that a page uses. Reward amounts are also turned into a
 * line of text for the player.
 */
#include "world/teahouse/TeaHouseMessages.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/CountedList.h"

namespace teahouse {

// Tables are numbered on through the pages, from page 1 and table 1. Page 3, table 2 gives 3 * 4 -
// 4 + 2 = 10.
int globalTable(int page, int table) {
    return page * kTablesPerPage - kTablesPerPage + table;
}

// Inverse of globalTable: on page 3, global table 10 gives 10 - 8 = 2, while 13 gives 5 and so
// returns 0.
int tableOfPage(int page, int global) {
    // Widened before multiplying, so that an extreme page or table number from outside can't
    // overflow int; the cast back happens after the range check.
    long long table =
        static_cast<long long>(global) - (static_cast<long long>(page) * kTablesPerPage - kTablesPerPage);
    return table >= 1 && table <= kTablesPerPage ? static_cast<int>(table) : 0;
}

}  // namespace teahouse

void readTeaTable(TeaTableDto& guest, InputMessage* message) {
    guest.roleId = message->getInt32();
    guest.playerId = message->getInt64();
    guest.playerName = message->getUTF8String();
    guest.tableNo = message->getInt32();
    guest.seatNo = message->getInt32();
}

// The page must be the one the request named, since the reply's global table numbers are converted
// against it.
TeaPage readTeaPage(InputMessage* message, int page) {
    TeaPage reply;
    reply.titlePrefix = message->getUTF8String();
    reply.pageCount = std::max(1, message->getInt32());
    readCountedList(reply.tables, message, readTeaTable);
    for (TeaTableDto& guest : reply.tables) guest.tableNo = teahouse::tableOfPage(page, guest.tableNo);
    // Runs after the conversion, because 0 is the mark tableOfPage leaves on guests of other
    // pages.
    std::erase_if(reply.tables, [](const TeaTableDto& guest) { return guest.tableNo == 0; });
    return reply;
}

TeaTableInfo readTeaTableInfo(InputMessage* message) {
    TeaTableInfo info;
    info.highlighted = message->getInt32();
    readCountedList(info.effects, message,
                    [](std::string& text, InputMessage* m) { text = m->getUTF8String(); });
    readCountedList(info.seats, message, [](TeaSeatDto& seat, InputMessage* m) {
        seat.seat = m->getInt32();
        seat.name = m->getUTF8String();
        seat.roleId = m->getInt32();
    });
    return info;
}

TeaSeatInfo readTeaSeatInfo(InputMessage* message) {
    TeaSeatInfo info;
    info.guestName = message->getUTF8String();
    info.level = message->getInt32();
    info.levelNote = message->getUTF8String();
    info.cultivation = message->getInt32();
    info.remainMs = message->getInt64();
    info.unused = message->getInt64();
    info.canToast = message->getbool();
    info.ownSeat = message->getbool();
    info.inquirePrice = message->getInt32();
    return info;
}

TeaEventDto readTeaEvent(InputMessage* message) {
    TeaEventDto event;
    event.eventId = message->getInt32();
    event.title = message->getUTF8String();
    event.text = message->getUTF8String();
    event.unused1 = message->getInt32();
    event.unused2 = message->getInt32();
    event.choice1 = message->getInt32();
    event.choice1Text = message->getUTF8String();
    event.choice2 = message->getInt32();
    event.choice2Text = message->getUTF8String();
    return event;
}

TeaEventReward readTeaEventReward(InputMessage* message) {
    TeaEventReward reward;
    reward.horns = message->getInt32();
    reward.snowLotus = message->getInt32();
    reward.gold = message->getInt32();
    reward.prestige = message->getInt32();
    reward.cultivation = message->getInt32();
    reward.copper = message->getInt32();
    return reward;
}

// Zero and negative amounts are left out. Two horns and 500 copper give "获得奖励:喇叭2,铜钱500".
std::string TeaEventReward::text() const {
    std::string parts;
    // The comma goes in front of every part but the first, so the text never ends in one.
    auto add = [&parts](const char* format, int amount) {
        if (!parts.empty()) parts += ",";
        parts += fmt::sprintf(format, amount);
    };
    if (horns >= 1) add("喇叭%d", horns);
    if (snowLotus > 0) add("天山雪莲%d", snowLotus);
    if (gold > 0) add("元宝%d", gold);
    if (prestige > 0) add("声望%d", prestige);
    if (cultivation > 0) add("修为%d", cultivation);
    if (copper > 0) add("铜钱%d", copper);
    return parts.empty() ? "没有任何奖励" : "获得奖励:" + parts;
}
