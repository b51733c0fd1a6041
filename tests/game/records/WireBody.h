// Builds reply bodies byte by byte, big-endian, for feeding the record readers; deliberately
// independent of the client's own message writer.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "base/InputMessage.h"

struct ReleaseMessage {
    void operator()(InputMessage* message) const { message->release(); }
};
using MessagePtr = std::unique_ptr<InputMessage, ReleaseMessage>;

class WireBody {
public:
    WireBody& byte(uint8_t value) {
        m_bytes.push_back(value);
        return *this;
    }
    WireBody& b(bool value) { return byte(value ? 1 : 0); }
    WireBody& i16(int value) { return put(static_cast<uint16_t>(value), 2); }
    WireBody& i32(int value) { return put(static_cast<uint32_t>(value), 4); }
    WireBody& i64(long long value) { return put(static_cast<uint64_t>(value), 8); }
    WireBody& f32(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return put(bits, 4);
    }
    WireBody& str(std::string_view text) {
        i16(static_cast<int>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    WireBody& body(const WireBody& other) {
        m_bytes.insert(m_bytes.end(), other.m_bytes.begin(), other.m_bytes.end());
        return *this;
    }

    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    // A received message holding these bytes (or only the first `length` of them), read from the start.
    MessagePtr message(std::size_t length = SIZE_MAX) const {
        auto count = static_cast<int>(std::min(length, m_bytes.size()));
        MessagePtr message(InputMessage::CreateInputMessage(1, count, 0));
        message->put(reinterpret_cast<const char*>(m_bytes.data()), count);
        message->resetPoInt32();
        return message;
    }

private:
    WireBody& put(uint64_t value, int width) {
        for (int i = width - 1; i >= 0; --i) m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};
