/*
 * Sends each line to standard error, if enabled, and then to the observer, if set.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {
std::function<void(std::string_view)> g_observer;
bool g_toStderr = true;
}  // namespace

void logLine(std::string_view text) {
    // The explicit length is needed because a string_view need not end in a null.
    if (g_toStderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    if (g_observer) g_observer(text);
}

void setLogObserver(std::function<void(std::string_view)> observer) {
    g_observer = std::move(observer);
}
void setLogToStderr(bool enabled) {
    g_toStderr = enabled;
}

}  // namespace engine
