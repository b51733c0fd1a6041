/*
 * Turns the configured port text into a number, refusing trailing characters ("8080x") and values
 * outside 1 to 65535.
 */
#include "base/GameConfig.h"

#include <charconv>

int GameConfig::homePort() const {
    int port = 0;
    const char* end = g_port.data() + g_port.size();
    auto [at, error] = std::from_chars(g_port.data(), end, port);
    if (error != std::errc{} || at != end || port <= 0 || port > 65535) return 0;
    return port;
}
