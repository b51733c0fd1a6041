// Frames as the game server writes and reads them. Replies: 2 bytes the client ignores, the id,
// an error byte (0 for a normal reply) and the body length, then the body. Requests: 0x20 0x12,
// the id, 4 reserved bytes and the body length, then the body; the gateway preamble is a line of
// text with no header.
#pragma once

#include <optional>

#include "sandbox/Body.h"

namespace sandbox {

struct Frame {
    int id = 0;
    Body body;
    uint8_t code = 0;  // non-zero: an error whose body is a text for the player
    Bytes bytes() const;
};

inline Frame frame(int id, Body body = {}) {
    return Frame{id, std::move(body), 0};
}
// An error reply: the server's text for the player.
inline Frame errorFrame(int id, std::string_view text, uint8_t code = 1) {
    return Frame{id, Body().str(text), code};
}

// A request as the server received it. The preamble is recorded with id -1 and its text as body.
struct Request {
    static constexpr int kPreamble = -1;
    int id = 0;
    Body body;
    int connection = 0;  // which accepted connection, counted from 1
    Bytes raw;           // the whole request as it came, header included
};

// The start of the preamble: a request that begins with it is the gateway line.
inline constexpr std::string_view kPreambleStart = "vrx_l7_forward";
inline constexpr int kRequestHeaderSize = 14;

// Takes one whole request off the front of `buffer`, if one is there. Sets `broken` when the
// bytes cannot be a request at all.
std::optional<Request> takeRequest(Bytes& buffer, bool& broken);

}  // namespace sandbox
