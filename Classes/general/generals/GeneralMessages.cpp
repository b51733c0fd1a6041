/*
 * Reads the general records and then three numbers; the calls must keep the message's own field
 * order.
 */
#include "general/generals/GeneralMessages.h"

#include "base/CountedList.h"
#include "base/InputMessage.h"

void readGeneralList(GeneralList& list, InputMessage* message) {
    readCountedList(list.generals, message, readSimpleGeneralDto);
    list.reserved = message->getInt32();
    list.seatCount = message->getInt32();
    list.nextSeatPrestige = message->getInt32();
}
