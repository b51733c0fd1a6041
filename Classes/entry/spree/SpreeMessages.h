// The first-recharge pack's conversation with the server: what the pack holds and the lines that
// describe it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kFirstRecharge = 680041;  // {} -> SpreeOffer
}  // namespace msg

// One description line: five numbers the server keeps for itself, and the line's rich text.
struct SpreeLine {
    std::array<int32_t, 5> values{};
    std::string text;
};
void readSpreeLine(SpreeLine& line, InputMessage* message);

struct SpreeOffer {
    // The pictures of the pack's items, one key each; empty keys are kept as the server wrote them.
    std::vector<std::string> itemKeys;
    std::vector<SpreeLine> lines;
};
void readSpreeOffer(SpreeOffer& offer, InputMessage* message);
