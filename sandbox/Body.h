// The sandbox's own encoding of message bodies, written independently of the client so that a
// fault in one cannot hide the same fault in the other: big-endian integers, strings as an int16
// byte count and their bytes.
//
//     Body().i32(7).str("金创药").i64(-1)
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

using Bytes = std::vector<uint8_t>;

class Body {
public:
    Body() = default;
    explicit Body(Bytes bytes) : m_bytes(std::move(bytes)) {}

    Body& boolean(bool value) { return i8(value ? 1 : 0); }
    Body& i8(int value);
    Body& i16(int value);
    Body& i32(int32_t value);
    Body& i64(int64_t value);
    Body& f32(float value);
    // Count as int16, then the bytes (no terminator).
    Body& str(std::string_view text);
    // Bytes as they are, with no count.
    Body& raw(const Bytes& bytes);
    Body& raw(std::string_view bytes);
    // Another body's values, in place.
    Body& append(const Body& other) { return raw(other.m_bytes); }

    const Bytes& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }
    bool operator==(const Body&) const = default;

private:
    Body& put(uint64_t value, int width);
    Bytes m_bytes;
};

// Reads a body value by value, for tests that look inside a request. Reads past the end give
// zero or an empty text and set `overrun`.
class BodyReader {
public:
    explicit BodyReader(const Body& body) : m_bytes(body.bytes()) {}
    explicit BodyReader(const Bytes& bytes) : m_bytes(bytes) {}
    bool boolean() { return i8() != 0; }
    int i8() { return static_cast<int8_t>(get(1)); }
    int i16() { return static_cast<int16_t>(get(2)); }
    int32_t i32() { return static_cast<int32_t>(get(4)); }
    int64_t i64() { return static_cast<int64_t>(get(8)); }
    std::string str();
    bool atEnd() const { return m_at >= m_bytes.size(); }
    bool overrun() const { return m_overrun; }

private:
    uint64_t get(int width);
    const Bytes& m_bytes;
    std::size_t m_at = 0;
    bool m_overrun = false;
};

// Prints bytes in hex, so that a failed comparison shows where two bodies differ.
std::ostream& operator<<(std::ostream& out, const Body& body);

}  // namespace sandbox
