// A duration the server counted as of its reply. Replies carry what was left when they were sent,
// so a screen keeps the moment it received one and shows what is left now, never below zero.
#pragma once

#include <algorithm>

#include "common/util/TimeFunctions.h"

struct TimeLeft {
    long long leftMillis = 0;
    long long receivedAt = 0;  // millisecondNow() when the reply was read

    // A duration read from a reply just now.
    static TimeLeft received(long long leftMillis) { return {leftMillis, millisecondNow()}; }

    long long millisLeft() const { return std::max(0LL, leftMillis + receivedAt - millisecondNow()); }
    long long secondsLeft() const { return millisLeft() / 1000; }
    bool isOver() const { return millisLeft() == 0; }
};
