// Lists on the wire: an int32 count followed by that many records. One reader for all of them, so
// that a hostile count can neither allocate much nor loop long.
#pragma once

#include <utility>
#include <vector>

#include "base/InputMessage.h"

// Replaces `list` with the records that follow at the read position, each read by
// `readOne(record, message)`. A negative count is an empty list. Reading stops at the first record
// that runs past the end of the body (that record is dropped and the message stays marked), so a
// count larger than the body can hold costs no more than the bytes that are really there.
template <class T, class ReadOne>
void readCountedList(std::vector<T>& list, InputMessage* message, ReadOne&& readOne) {
    list.clear();
    int count = message->getInt32();
    for (int i = 0; i < count && !message->overrun(); ++i) {
        int before = message->getPoInt32();
        T record{};
        readOne(record, message);
        if (message->overrun()) break;
        list.push_back(std::move(record));
        // A record that took no bytes would let the count alone decide how long this runs.
        if (message->getPoInt32() == before) break;
    }
}

// The same, returning the list.
template <class T, class ReadOne>
std::vector<T> readCountedList(InputMessage* message, ReadOne&& readOne) {
    std::vector<T> list;
    readCountedList(list, message, std::forward<ReadOne>(readOne));
    return list;
}

// Reader of one int32, for lists of plain numbers.
inline void readInt32Value(int& value, InputMessage* message) {
    value = message->getInt32();
}
