// The one clock and the one random generator. The director advances the clock each frame; tests
// step it by hand, so every timer, countdown and "time now" in the game moves with it.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Clock {
public:
    static Clock& instance();

    // Milliseconds since the epoch, as the game's "now".
    int64_t nowMillis() const { return m_nowMicros / 1000; }
    double nowSeconds() const { return m_nowMicros / 1e6; }
    // Moves time forward; the frame loop calls it with the real elapsed time.
    void advance(double seconds) { m_nowMicros += static_cast<int64_t>(seconds * 1e6); }
    void setNowMillis(int64_t millis) { m_nowMicros = millis * 1000; }
    // Whether the frame loop follows the wall clock (the game) or only explicit steps (tests).
    bool manual() const { return m_manual; }
    void setManual(bool manual) { m_manual = manual; }

private:
    Clock();
    int64_t m_nowMicros = 0;
    bool m_manual = false;
};

class Random {
public:
    static Random& instance();
    void seed(uint32_t value) { m_engine.seed(value); }
    // Uniform integer in [low, high].
    int between(int low, int high);
    // Uniform real in [0, 1).
    float unit();

private:
    std::mt19937 m_engine{5489u};
};

}  // namespace engine
