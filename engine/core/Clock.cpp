/*
 * Holds the process-wide clock and random generator, each built on first use.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {

Clock::Clock() {
    using namespace std::chrono;
    // Starts at wall time; later calls never read the system clock again.
    m_nowMicros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

Random& Random::instance() {
    static Random random;
    return random;
}

int Random::between(int low, int high) {
    // An inverted range breaks the distribution's precondition, so between(5, 2) returns 5 without
    // drawing.
    if (high < low) return low;
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}

float Random::unit() {
    return std::uniform_real_distribution<float>(0.f, 1.f)(m_engine);
}

}  // namespace engine
