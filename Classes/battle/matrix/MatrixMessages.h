// Message ids of the formation screen, and its records apart from drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kMatrixList = 810000;     // {} -> n formations, bool queue open, int64 time left
constexpr int kMatrixUse = 810001;      // {int32 formation}
constexpr int kMatrixClear = 810002;    // {int32 formation}: every general off
constexpr int kMatrixPlace = 810003;    // {int32 formation, int32 slot 1-9, int64 general or -1}
constexpr int kMatrixUpgrade = 810004;  // {int32 formation} -> bool open, int64 time left, one formation
}  // namespace msg

namespace formation {
constexpr int kSlots = 9;
constexpr long long kClosed = -1;  // a slot not yet open
constexpr long long kEmpty = 0;
constexpr long long kTakeOff = -1;  // what 810003 sends to empty a slot
}  // namespace formation

// One formation of the player.
struct matrix {
    int m_id = 0;  // 9 to 16
    bool m_learned = false;
    bool m_inUse = false;
    int m_meridianLevel = 0;  // what the next upgrade, or learning, needs of the meridians
    bool m_meridianMet = false;
    int m_level = 0;
    int m_cost = 0;  // cultivation of the next upgrade
    std::string m_name;
    std::string m_description;
    // Slot 1 first: -1 closed, 0 open and empty, else the general placed there. A formation with
    // fewer ids has its remaining slots closed.
    std::array<long long, formation::kSlots> m_slots{-1, -1, -1, -1, -1, -1, -1, -1, -1};
};
matrix getMatrixsDataFromMsg(InputMessage& in);

// The formation queue as a reply leaves it.
struct MatrixQueue {
    bool open = false;
    long long timeLeft = 0;  // milliseconds at receipt
};

struct MatrixList {
    std::vector<matrix> formations;
    MatrixQueue queue;
};
MatrixList readMatrixList(InputMessage& in);

struct MatrixUpgrade {
    MatrixQueue queue;
    matrix formation;
};
MatrixUpgrade readMatrixUpgrade(InputMessage& in);
