/*
 * Reads one mine's details in wire order, stamps them with the time of receipt, and later works
 * out the time left from that stamp.
 */
#include "world/forest/ForestMessages.h"

#include "base/util/TimeFunctions.h"

AreaForestDto readForestInfo(InputMessage* message) {
    AreaForestDto mine;
    mine.ownerName = message->getUTF8String();
    if (mine.ownerName.empty()) mine.ownerName = "无";
    mine.income = message->getInt32();
    mine.remainMs = message->getInt32();
    mine.isMine = message->getbool();
    mine.canOccupy = message->getbool();
    mine.canAnonymous = message->getbool();
    mine.receivedAtMs = millisecondNow();
    return mine;
}

long long AreaForestDto::secondsLeft() const {
    if (remainMs <= 0) return remainMs;
    long long passed = millisecondNow() - receivedAtMs;
    // With 5500 ms at receipt and 2000 passed, 3500 / 1000 gives 3; an expired holding gives 0,
    // never a negative.
    return remainMs > passed ? (remainMs - passed) / 1000 : 0;
}
