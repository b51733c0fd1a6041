/*
 * Holds a message body and decodes big-endian values from it through a moving read position. The
 * body gets its full size at creation, is filled by copying or directly, and is read from the
 * start once the position is rewound. The typed readers get their bytes through one bounds check,
 * which alone decides whether a read may go ahead. The first failed read of a message marks it for
 * good and adds one to a counter shared by all messages.
 */
#include "base/InputMessage.h"

#include <cstring>

namespace {
int g_overruns = 0;
}

int getInt32(const char* bytes, int offset) {
    // Read as unsigned bytes; a negative char would otherwise spread its sign over the higher
    // bits.
    const auto* p = reinterpret_cast<const uint8_t*>(bytes) + offset;
    return static_cast<int>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
}

unsigned long long htonl64(unsigned long long value) {
    unsigned long long out = 0;
    // The byte at bit 8*i moves to bit 56 - 8*i: for i = 0 the lowest byte goes to the top, so 1
    // becomes 0x0100000000000000.
    for (int i = 0; i < 8; ++i) out |= ((value >> (8 * i)) & 0xFF) << (56 - 8 * i);
    return out;
}

int InputMessage::overrunCount() {
    return g_overruns;
}
void InputMessage::resetOverrunCount() {
    g_overruns = 0;
}

InputMessage* InputMessage::CreateInputMessage(int msgId, int length, char code) {
    auto* message = new InputMessage();
    if (!message->init(msgId, length, code)) {
        message->release();
        return nullptr;
    }
    return message;
}

bool InputMessage::init(int msgId, int length, char code) {
    // A negative length gives no message at all, while zero gives a valid one with an empty body.
    if (length < 0) return false;
    m_msgId = msgId;
    m_code = code;
    m_body.assign(static_cast<std::size_t>(length), 0);
    return true;
}

void InputMessage::put(const char* bytes, int count) {
    if (count <= 0) return;
    // Bytes beyond the body's end are dropped without marking the message.
    int room = std::min(count, remaining());
    std::memcpy(m_body.data() + m_pos, bytes, static_cast<std::size_t>(room));
    m_pos += room;
}

const uint8_t* InputMessage::take(int count) {
    if (count < 0 || count > remaining()) {
        // Counted once per message, however many of its reads fail.
        if (!m_overrun) ++g_overruns;
        m_overrun = true;
        // Moving to the end makes every later read of at least one byte fail too, rather than
        // decode from the wrong place. With 3 bytes left, a failed getInt32 leaves nothing for a
        // following getByte.
        m_pos = getLeng();
        return nullptr;
    }
    const uint8_t* p = m_body.data() + m_pos;
    m_pos += count;
    return p;
}

bool InputMessage::getbool() {
    return getByte() != 0;
}

signed char InputMessage::getByte() {
    const uint8_t* p = take(1);
    return p ? static_cast<signed char>(p[0]) : 0;
}

short InputMessage::getInt16() {
    const uint8_t* p = take(2);
    return p ? static_cast<short>((p[0] << 8) | p[1]) : 0;
}

int InputMessage::getInt32() {
    const uint8_t* p = take(4);
    return p ? ::getInt32(reinterpret_cast<const char*>(p), 0) : 0;
}

long long InputMessage::getInt64() {
    const uint8_t* p = take(8);
    if (!p) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return static_cast<long long>(v);
}

float InputMessage::getFloat() {
    auto bits = static_cast<uint32_t>(getInt32());
    float f;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}

std::string InputMessage::getUTF8String() {
    short count = getInt16();
    if (count < 0) {
        take(-1);  // marks the message: a negative count is malformed
        return {};
    }
    const uint8_t* p = take(count);
    if (!p) return {};
    const char* text = reinterpret_cast<const char*>(p);
    // The count may cover padding after a zero byte: count 5 over "ab", a zero and two more bytes
    // gives "ab".
    return std::string(text, strnlen(text, static_cast<std::size_t>(count)));
}

void InputMessage::getBytes(char* destination, int count) {
    if (count == 0) return;
    const uint8_t* p = take(count);
    if (p) {
        std::memcpy(destination, p, static_cast<std::size_t>(count));
    } else if (destination && count > 0) {
        // A failed read still leaves the destination defined, filled with zeros.
        std::memset(destination, 0, static_cast<std::size_t>(count));
    }
}
