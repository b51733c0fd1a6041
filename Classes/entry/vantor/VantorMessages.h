// The publisher's paid membership: the window's state as the server tells it, and the two daily
// gifts a member may take.
#pragma once

#include <string>

#include "base/InputMessage.h"

namespace msg {
constexpr int kVantorState = 680095;  // {} -> VantorState
constexpr int kVantorGift1 = 680093;  // {} -> the reward block
constexpr int kVantorGift2 = 680094;  // {} -> the reward block
}  // namespace msg

struct VantorState {
    int level = 0;  // below 1: no membership
    bool gift1 = false;
    bool gift2 = false;
    std::string intro;
};
void readVantorState(VantorState& state, InputMessage* message);
