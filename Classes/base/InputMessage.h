// One message from the game server: id, error byte and body, read value by value in the order the
// server wrote them. A read past the end of the body, or a negative string count, yields zero or an
// empty text and marks the message as overrun instead of reading outside the body.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class InputMessage : public engine::Ref {
public:
    // Not yet in the frame's pool: the session hands it over when the body is complete.
    static InputMessage* CreateInputMessage(int msgId, int length, char code);

    // Copies arriving body bytes at the read position (the session rewinds afterwards).
    void put(const char* bytes, int count);
    // The body's bytes, for the session to receive into directly.
    char* bodyBytes() { return reinterpret_cast<char*>(m_body.data()); }
    void resetPoInt32() { m_pos = 0; }
    int getPoInt32() const { return m_pos; }
    int getLeng() const { return static_cast<int>(m_body.size()); }
    int getMsgId() const { return m_msgId; }
    char isCode() const { return m_code; }
    // Bytes not yet read.
    int remaining() const { return getLeng() - m_pos; }
    // Whether any read ran past the end of the body.
    bool overrun() const { return m_overrun; }
    // Counts overruns of every message (tests fail on any).
    static int overrunCount();
    static void resetOverrunCount();

    bool getbool();
    signed char getByte();
    short getInt16();
    int getInt32();
    long long getInt64();
    float getFloat();
    // The text up to its first zero byte; the position moves past the whole count.
    std::string getUTF8String();
    void getBytes(char* destination, int count);

    bool init(int msgId, int length, char code);

private:
    // The next `count` bytes, or null (and the message marked) when fewer are left.
    const uint8_t* take(int count);

    std::vector<uint8_t> m_body;
    int m_msgId = 0;
    int m_pos = 0;
    char m_code = 0;
    bool m_overrun = false;
};

// Reads a big-endian int32 at `offset` of `bytes`.
int getInt32(const char* bytes, int offset);
// Reverses the byte order of a 64-bit value.
unsigned long long htonl64(unsigned long long value);
