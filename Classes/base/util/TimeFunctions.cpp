/*
 * Formats durations and reads the engine clock in milliseconds or whole seconds.
 */
#include "base/util/TimeFunctions.h"

#include <fmt/printf.h>

#include "engine/core/Clock.h"

std::string formatTimeToString(long long seconds, std::string_view format) {
    // Only minutes and seconds wrap at 60: 90061 seconds give 25, 1 and 1.
    auto hours = static_cast<int>(seconds / 3600);
    auto minutes = static_cast<int>(seconds / 60 % 60);
    auto rest = static_cast<int>(seconds % 60);
    try {
        return fmt::sprintf(format, hours, minutes, rest);
    } catch (const fmt::format_error&) {
        return {};
    }
}

long long millisecondNow() {
    return engine::Clock::instance().nowMillis();
}

long long secondsNow() {
    return millisecondNow() / 1000;
}
