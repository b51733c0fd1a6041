/*
 * Builds an outgoing frame in one growing buffer and passes it to the current session. An ordinary
 * message starts with blank header bytes, the put methods append big-endian values behind them,
 * and sending fills the header in once the body length is final. The preamble message starts empty
 * and takes its text from the session when it is sent. The session pointer is a plain global that
 * is not owned here, and with none set, sending queues nothing.
 */
#include "base/OutputMessage.h"

#include <fmt/format.h>
#include <utf8.h>

#include <cstring>

#include "base/MessageSession.h"

namespace {
MessageSession* g_session = nullptr;
}

MessageSession* MessageSession::current() {
    return g_session;
}
void MessageSession::setCurrent(MessageSession* session) {
    g_session = session;
}

bool OutputMessage::init(int msgId) {
    m_msgId = msgId;
    m_data.reserve(static_cast<std::size_t>(m_capacity));
    // The header's place is reserved now, so that sending can overwrite it without moving the
    // body.
    m_data.assign(msgId == kPreambleId ? 0 : kHeaderSize, 0);
    return true;
}

OutputMessage* OutputMessage::CreateOutputMessage(int msgId) {
    return engine::create<OutputMessage>(msgId);
}

OutputMessage* OutputMessage::CreateOutputMessage(int msgId, int lockId) {
    OutputMessage* message = CreateOutputMessage(msgId);
    // The lock is armed at creation, not on sending, so create such a message only when Send will
    // follow.
    if (MessageSession* session = MessageSession::current()) session->lockMsg(lockId, false);
    return message;
}

std::string OutputMessage::preambleText(std::string_view host, int port) {
    // The gateway reads this line to pick the server behind it; no terminating zero is sent.
    return fmt::format("vrx_l7_forward\r\nHost:{}:{}\r\n\r\n", host, port);
}

OutputMessage* OutputMessage::CreateVrxOutputMessage() {
    return CreateOutputMessage(kPreambleId);
}

void OutputMessage::grow(int adding) {
    // Capacity grows in steps of 1024 and always keeps room for the value being added.
    int length = getDataLenght();
    // With 1022 bytes held and 4 to add, 1026 / 1024 + 1 is 2, so capacity becomes 2048. An exact
    // 1024 also gives 2048, leaving spare room.
    m_capacity = ((length + adding) / 1024 + 1) * 1024;
    m_data.reserve(static_cast<std::size_t>(m_capacity));
}

void OutputMessage::append(const void* bytes, std::size_t count) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    m_data.insert(m_data.end(), p, p + count);
}

void OutputMessage::putbool(bool value) {
    putByte(value ? 1 : 0);
}

// Grows only when the buffer is full, whereas the wider integers grow as soon as they would just
// fill it.
void OutputMessage::putByte(signed char value) {
    if (getDataLenght() >= m_capacity) grow(1);
    append(&value, 1);
}

void OutputMessage::putInt16(short value) {
    if (getDataLenght() + 2 >= m_capacity) grow(2);
    // Shifting the unsigned form gives the two's-complement bytes: -2 is sent as FF FE.
    auto v = static_cast<uint16_t>(value);
    uint8_t b[2] = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    append(b, 2);
}

void OutputMessage::putInt32(int value) {
    if (getDataLenght() + 4 >= m_capacity) grow(4);
    auto v = static_cast<uint32_t>(value);
    uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                    static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    append(b, 4);
}

void OutputMessage::putInt64(long long value) {
    if (getDataLenght() + 8 >= m_capacity) grow(8);
    auto v = static_cast<uint64_t>(value);
    uint8_t b[8];
    // The highest byte goes first: i = 0 shifts by 56, i = 7 by 0.
    for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(v >> (56 - 8 * i));
    append(b, 8);
}

void OutputMessage::putUTF8String(std::string_view text) {
    // Callers pass C strings: the text ends at its first zero byte.
    if (auto zero = text.find('\0'); zero != std::string_view::npos) text = text.substr(0, zero);
    if (text.size() > static_cast<std::size_t>(kMaxStringBytes)) {
        // Cut at the last character boundary that fits, never inside a character.
        std::size_t cut = kMaxStringBytes;
        while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80) --cut;
        // The loop looks at the first byte left out and steps back while it continues a character.
        // If a three-byte character starts at 32766, byte 32767 is a continuation, so the cut
        // moves to 32766 and the whole character is dropped.
        text = text.substr(0, cut);
    }
    // The limit of 32767 is the largest int16, so the count never turns negative. An empty text
    // sends just the count 0.
    putInt16(static_cast<short>(text.size()));
    putBytes(text.data(), static_cast<int>(text.size()));
}

void OutputMessage::putBytes(const char* bytes, int count) {
    // Null or an empty range adds nothing, not even a count; the receiver must know the length
    // some other way.
    if (!bytes || count <= 0) return;
    if (getDataLenght() + count > m_capacity) grow(count);
    append(bytes, static_cast<std::size_t>(count));
}

void OutputMessage::Send() {
    if (m_msgId != kPreambleId) {
        auto id = static_cast<uint32_t>(m_msgId);
        // The header's own 14 bytes are not counted in the length it carries.
        auto length = static_cast<uint32_t>(getDataLenght() - kHeaderSize);
        // Two fixed bytes, the id in bytes 2 to 5, four zeros, then the body length in bytes 10 to
        // 13, both highest byte first. Id 820000 with one int32 as body gives 00 0C 83 20 and 00
        // 00 00 04.
        uint8_t header[kHeaderSize] = {0x20,
                                       0x12,
                                       static_cast<uint8_t>(id >> 24),
                                       static_cast<uint8_t>(id >> 16),
                                       static_cast<uint8_t>(id >> 8),
                                       static_cast<uint8_t>(id),
                                       0,
                                       0,
                                       0,
                                       0,
                                       static_cast<uint8_t>(length >> 24),
                                       static_cast<uint8_t>(length >> 16),
                                       static_cast<uint8_t>(length >> 8),
                                       static_cast<uint8_t>(length)};
        std::memcpy(m_data.data(), header, kHeaderSize);
    }
    if (MessageSession* session = MessageSession::current()) session->Send(this);
}

void OutputMessage::SendVrx() {
    if (MessageSession* session = MessageSession::current()) {
        // Read at sending time, so the text matches the connection in use then, not the one at
        // creation.
        const std::string& text = session->preambleText();
        // Inserted in front of whatever the message holds, so a second call on the same message
        // would repeat the text.
        m_data.insert(m_data.begin(), text.begin(), text.end());
        session->Send(this);
    }
}
