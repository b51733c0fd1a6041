// The engine's log: one line per call, to standard error and to an optional observer (tests).
#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

void logLine(std::string_view text);
// Replaces the observer that sees every line; an empty function removes it.
void setLogObserver(std::function<void(std::string_view)> observer);
// Whether lines also go to standard error (tests turn this off to keep their output readable).
void setLogToStderr(bool enabled);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
