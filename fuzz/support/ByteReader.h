// Takes a fuzzer's input apart from the front, so that a seed written by hand or by the seed
// maker reads the way it was written; past the end every value is zero and every run empty.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

class ByteReader {
public:
    ByteReader(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_at >= m_size; }
    std::size_t left() const { return m_size - m_at; }
    uint8_t u8() { return empty() ? 0 : m_data[m_at++]; }
    uint16_t u16() {
        uint16_t high = u8();
        return static_cast<uint16_t>(high << 8 | u8());
    }
    // Up to `count` bytes, fewer at the end.
    std::vector<uint8_t> bytes(std::size_t count) {
        count = std::min(count, left());
        std::vector<uint8_t> run(m_data + m_at, m_data + m_at + count);
        m_at += count;
        return run;
    }
    std::vector<uint8_t> rest() { return bytes(left()); }
    std::string text(std::size_t count) {
        std::vector<uint8_t> run = bytes(count);
        return std::string(run.begin(), run.end());
    }
    std::string restText() { return text(left()); }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The writer's side, for the seed maker: what ByteReader takes apart.
class ByteWriter {
public:
    ByteWriter& u8(unsigned value) {
        m_bytes.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    ByteWriter& u16(unsigned value) { return u8(value >> 8 & 0xFF).u8(value & 0xFF); }
    ByteWriter& bytes(const std::vector<uint8_t>& run) {
        m_bytes.insert(m_bytes.end(), run.begin(), run.end());
        return *this;
    }
    ByteWriter& text(const std::string& run) {
        m_bytes.insert(m_bytes.end(), run.begin(), run.end());
        return *this;
    }
    const std::vector<uint8_t>& result() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace fuzz
