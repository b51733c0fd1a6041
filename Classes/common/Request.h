// A request in one line: the message id, whether the reply locks the screen, then the values in
// the order the server reads them.
//
//     sendLocked(kBagSell, item.m_uid, count);     // 820001 {int64, int32}, waits for 820001
//     sendUnlocked(kBuySlot);                       // 820003 {}, no wait
//
// Each value is written by its C++ type: bool as a byte, int as int32, long long / int64_t as
// int64, short as int16, signed char as a byte, any text as a string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/OutputMessage.h"

namespace request {

inline void put(OutputMessage* m, bool v) {
    m->putbool(v);
}
inline void put(OutputMessage* m, signed char v) {
    m->putByte(v);
}
inline void put(OutputMessage* m, short v) {
    m->putInt16(v);
}
inline void put(OutputMessage* m, int v) {
    m->putInt32(v);
}
inline void put(OutputMessage* m, long v) {
    m->putInt64(v);
}
inline void put(OutputMessage* m, long long v) {
    m->putInt64(v);
}
inline void put(OutputMessage* m, std::string_view v) {
    m->putUTF8String(v);
}
inline void put(OutputMessage* m, const std::string& v) {
    m->putUTF8String(v);
}
inline void put(OutputMessage* m, const char* v) {
    m->putUTF8String(v ? std::string_view(v) : std::string_view());
}

template <class... Fields>
void send(OutputMessage* message, const Fields&... fields) {
    (put(message, fields), ...);
    message->Send();
}

}  // namespace request

// Sends `msgId` with the fields and waits for the reply of the same id (the screen takes no
// touches meanwhile; a spinner shows after 3 s).
template <class... Fields>
void sendLocked(int msgId, const Fields&... fields) {
    request::send(OutputMessage::CreateOutputMessage(msgId, msgId), fields...);
}

// Sends `msgId` with the fields and does not wait.
template <class... Fields>
void sendUnlocked(int msgId, const Fields&... fields) {
    request::send(OutputMessage::CreateOutputMessage(msgId), fields...);
}
