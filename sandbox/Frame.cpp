/*
 * Turns frames into reply bytes and cuts whole requests off the front of a receive buffer.
 * takeRequest judges the first bytes: a start of the preamble goes on to takePreamble, 0x20 0x12
 * to the length check, and anything else sets broken. A partial request returns nothing and leaves
 * the buffer as it was, so the caller can append more bytes and call again.
 */
#include "sandbox/Frame.h"

#include <algorithm>
#include <cstring>

namespace sandbox {

Bytes Frame::bytes() const {
    Body header;
    header.i16(0).i32(id).i8(code).i32(static_cast<int32_t>(body.size()));
    Bytes out = header.bytes();
    out.insert(out.end(), body.bytes().begin(), body.bytes().end());
    return out;
}

namespace {
// Checks no bounds: four bytes must exist from `at`. The read at 10 ends exactly with the 14-byte
// header.
int32_t readInt32(const Bytes& b, std::size_t at) {
    return static_cast<int32_t>((uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) |
                                (uint32_t{b[at + 2]} << 8) | b[at + 3]);
}

std::optional<Request> takePreamble(Bytes& buffer) {
    static constexpr std::string_view kEnd = "\r\n\r\n";
    auto end = std::search(buffer.begin(), buffer.end(), kEnd.begin(), kEnd.end());
    if (end == buffer.end()) return std::nullopt;
    auto stop = end + static_cast<std::ptrdiff_t>(kEnd.size());
    Request request{Request::kPreamble, Body(Bytes(buffer.begin(), stop)), 0, Bytes(buffer.begin(), stop)};
    buffer.erase(buffer.begin(), stop);
    return request;
}
}  // namespace

std::optional<Request> takeRequest(Bytes& buffer, bool& broken) {
    broken = false;
    if (buffer.empty()) return std::nullopt;
    if (buffer[0] == static_cast<uint8_t>(kPreambleStart[0])) {
        // Compares only what has arrived, so "vrx" alone passes and waits in takePreamble for the
        // blank line.
        std::size_t n = std::min(buffer.size(), kPreambleStart.size());
        if (std::memcmp(buffer.data(), kPreambleStart.data(), n) != 0) {
            broken = true;
            return std::nullopt;
        }
        return takePreamble(buffer);
    }
    if (buffer[0] != 0x20 || (buffer.size() > 1 && buffer[1] != 0x12)) {
        broken = true;
        return std::nullopt;
    }
    if (buffer.size() < kRequestHeaderSize) return std::nullopt;
    int32_t length = readInt32(buffer, 10);
    if (length < 0) {
        broken = true;
        return std::nullopt;
    }
    // A length of 5 needs 14 + 5 = 19 bytes; with 18 the request waits.
    std::size_t total = kRequestHeaderSize + static_cast<std::size_t>(length);
    if (buffer.size() < total) return std::nullopt;
    Request request{
        readInt32(buffer, 2),
        Body(Bytes(buffer.begin() + kRequestHeaderSize, buffer.begin() + static_cast<std::ptrdiff_t>(total))),
        0, Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(total))};
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(total));
    return request;
}

}  // namespace sandbox
