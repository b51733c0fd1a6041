/*
 * Decodes the offer in wire order: the item-key string, then a counted list of lines, each five
 * integers followed by its text.
 */
#include "entry/spree/SpreeMessages.h"

#include "base/CountedList.h"
#include "base/util/TextFunctions.h"

void readSpreeLine(SpreeLine& line, InputMessage* message) {
    for (int32_t& value : line.values) value = message->getInt32();
    line.text = message->getUTF8String();
}

void readSpreeOffer(SpreeOffer& offer, InputMessage* message) {
    offer.itemKeys = getSubStringFromString(message->getUTF8String());
    readCountedList(offer.lines, message, readSpreeLine);
}
