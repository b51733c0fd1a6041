/*
 * Builds and reads message bodies in big-endian order. The integer writers cut a value to its
 * unsigned width and hand it to put; the reader advances m_at through the same layout. A read that
 * would pass the end sets m_overrun, jumps to the end and gives zero or an empty string, so the
 * reads after it cannot pick up stray bytes.
 */
#include "sandbox/Body.h"

#include <cstring>

#include <fmt/format.h>

namespace sandbox {

Body& Body::put(uint64_t value, int width) {
    // Highest byte first: 0x1234 at width 2 shifts by 8, then by 0, and appends 12 34.
    for (int i = width - 1; i >= 0; --i) m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
}

Body& Body::i8(int value) {
    return put(static_cast<uint8_t>(value), 1);
}
Body& Body::i16(int value) {
    return put(static_cast<uint16_t>(value), 2);
}
Body& Body::i32(int32_t value) {
    return put(static_cast<uint32_t>(value), 4);
}
Body& Body::i64(int64_t value) {
    return put(static_cast<uint64_t>(value), 8);
}

Body& Body::f32(float value) {
    uint32_t bits;
    // Copies the bit pattern instead of converting the number, so 1.0f goes out as 3f 80 00 00.
    std::memcpy(&bits, &value, sizeof(bits));
    return put(bits, 4);
}

Body& Body::str(std::string_view text) {
    i16(static_cast<int>(text.size()));
    return raw(text);
}

Body& Body::raw(const Bytes& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

Body& Body::raw(std::string_view bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

uint64_t BodyReader::get(int width) {
    if (m_at + static_cast<std::size_t>(width) > m_bytes.size()) {
        m_overrun = true;
        m_at = m_bytes.size();
        return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | m_bytes[m_at++];
    return value;
}

std::string BodyReader::str() {
    int count = i16();
    // The sign is tested first, since a negative count cast to size_t would become huge and could
    // wrap the sum.
    if (count < 0 || m_at + static_cast<std::size_t>(count) > m_bytes.size()) {
        m_overrun = true;
        m_at = m_bytes.size();
        return {};
    }
    std::string text(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                     m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at) + count);
    m_at += static_cast<std::size_t>(count);
    return text;
}

std::ostream& operator<<(std::ostream& out, const Body& body) {
    out << "Body[" << body.size() << "]{";
    for (std::size_t i = 0; i < body.size(); ++i)
        out << (i ? " " : "") << fmt::format("{:02x}", body.bytes()[i]);
    return out << "}";
}

}  // namespace sandbox
