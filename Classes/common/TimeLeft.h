// A duration the server counted as of its reply. Replies carry what was left when they were sent,
// so a screen keeps the moment it received one and shows what is left now, never below zero.
#pragma once

#include <algorithm>

#include "base/util/TimeFunctions.h"

struct TimeLeft {
    long long leftMillis = 0;
    long long receivedAt = 0;  // millisecondNow() when the reply was read

    // A duration read from a reply just now.
    static TimeLeft received(long long leftMillis) { return {leftMillis, millisecondNow()}; }

    // Measured as time passed since the reply, so a hostile duration near the limit cannot overflow.
    long long millisLeft() const {
        long long passed = millisecondNow() - receivedAt;
        return leftMillis > passed ? leftMillis - passed : 0;
    }
    long long secondsLeft() const { return millisLeft() / 1000; }
    bool isOver() const { return millisLeft() == 0; }
};
