// An X display of the benchmarks' own, for a peer that cannot draw without one (SFML opens its
// windows through X): a virtual frame buffer server started on first use and stopped at exit, so
// that one command runs every peer on any machine with Xvfb and the same software Mesa.
#pragma once

#include <string>

namespace bench {

// The display's name (":N"), starting the server the first time; empty, with the reason in
// `why`, when none can be had.
const std::string& virtualDisplay(std::string& why);

// Points DISPLAY at a display while it lives and puts the old value back after, so the peers that
// draw without X (our engine and SDL's renderer through EGL) see the same environment as before.
class DisplayScope {
public:
    explicit DisplayScope(const std::string& name);
    ~DisplayScope();
    DisplayScope(const DisplayScope&) = delete;
    DisplayScope& operator=(const DisplayScope&) = delete;

private:
    bool m_had = false;
    std::string m_old;
};

}  // namespace bench
