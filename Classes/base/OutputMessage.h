// One request to the game server: a frame built in place, 14-byte header first, then the values
// put in the order the server expects. `Send` queues it on the session; it leaves on a later tick.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

class OutputMessage : public engine::Ref {
public:
    static constexpr int kHeaderSize = 14;
    static constexpr int kPreambleId = -1;
    static constexpr int kMaxStringBytes = 32767;

    // A message with room for the header.
    static OutputMessage* CreateOutputMessage(int msgId);
    // The same, and arms the reply lock for `lockId` at once (spinner after 3 s).
    static OutputMessage* CreateOutputMessage(int msgId, int lockId);
    // The headerless gateway preamble.
    static OutputMessage* CreateVrxOutputMessage();
    // The preamble's text for a connection to `host` (the name as given, not its address).
    static std::string preambleText(std::string_view host, int port);

    void putbool(bool value);
    void putByte(signed char value);
    void putInt16(short value);
    void putInt32(int value);
    void putInt64(long long value);
    // The text's byte count as int16, then its bytes. A text longer than the wire allows is cut at
    // the last whole UTF-8 character that fits.
    void putUTF8String(std::string_view text);
    void putBytes(const char* bytes, int count);

    // Writes the header and queues the frame. The caller keeps no pointer afterwards.
    void Send();
    // Copies the session's current preamble text into the message and queues it.
    void SendVrx();

    int getMsgId() const { return m_msgId; }
    // Bytes in the frame, header included.
    int getDataLenght() const { return static_cast<int>(m_data.size()); }
    int getMegLenght() const { return getDataLenght() - (m_msgId == kPreambleId ? 0 : kHeaderSize); }
    const char* toByteArray() const { return reinterpret_cast<const char*>(m_data.data()); }
    int getSendLeng() const { return m_sent; }
    void addSendLeng(int count) { m_sent += count; }
    // Starts the frame over, as after a reconnect: nothing of it has reached the socket yet.
    void resetSendLeng() { m_sent = 0; }
    int capacity() const { return m_capacity; }

    bool init(int msgId);

private:
    void grow(int adding);
    void append(const void* bytes, std::size_t count);

    int m_msgId = 0;
    std::vector<uint8_t> m_data;
    int m_capacity = 1024;
    int m_sent = 0;
};
