/*
 * Decodes the area replies field by field, so the order of the reads is the message format and
 * must not change alone. Page counts are raised to at least 1, and lists hand each element to a
 * small reader. A city's details are stamped with the local clock, from which the protection left
 * is worked out later without asking again.
 */
#include "world/area/AreaMessages.h"

#include <algorithm>

#include "base/CountedList.h"
#include "base/util/TimeFunctions.h"

AreaEntry readAreaEntry(InputMessage* message) {
    AreaEntry entry;
    entry.areaId = message->getInt32();
    entry.areaName = message->getUTF8String();
    entry.currentPage = std::max(1, message->getInt32());
    entry.pageCount = std::max(1, message->getInt32());
    entry.unused = message->getUTF8String();
    return entry;
}

void readAreaCity(AreaCityDto& city, InputMessage* message) {
    city.slot = message->getInt32();
    city.playerId = message->getInt64();
    city.name = message->getUTF8String();
    city.relation = message->getInt32();
}

AreaPage readAreaPage(InputMessage* message) {
    AreaPage page;
    page.pageCount = std::max(1, message->getInt32());
    readCountedList(page.cities, message, readAreaCity);
    return page;
}

// The reply does not say which city it describes: areaId, page and slot stay 0 here and the caller
// has to fill them.
CityInfoDto readCityInfo(InputMessage* message) {
    CityInfoDto info;
    info.ownerName = message->getUTF8String();
    info.level = message->getInt32();
    info.description = message->getUTF8String();
    info.title = message->getUTF8String();
    info.legionName = message->getUTF8String();
    info.relationText = message->getUTF8String();
    info.protectionMs = message->getInt32();
    info.playerId = message->getInt64();
    info.masterName = message->getUTF8String();
    readCountedList(info.apprentices, message, [](std::string& name, InputMessage* m) {
        // Read only to move past it to the name.
        m->getInt64();
        name = m->getUTF8String();
    });
    info.isAlly = message->getbool();
    info.canMail = message->getbool();
    info.isSelf = message->getbool();
    info.canChallenge = message->getbool();
    info.canEscort = message->getbool();
    info.canAttack = message->getbool();
    info.receivedAtMs = millisecondNow();
    return info;
}

// 90,500 ms of protection received 30,000 ms ago leave 60,500, so 60 seconds. Part seconds are
// dropped, so the last 999 ms already count as 0.
long long CityInfoDto::protectionSecondsLeft() const {
    long long passed = millisecondNow() - receivedAtMs;
    long long left = protectionMs > passed ? protectionMs - passed : 0;
    return left / 1000;
}
