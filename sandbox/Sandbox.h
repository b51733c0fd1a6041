// The sandbox as the desktop host starts it when no home server is given: one server for the
// whole process, answering from the sample replies with the wall clock.
#pragma once

#include <cstdint>
#include <string>

namespace sandbox {

// The folder of the sample replies in this source tree.
std::string samplesFolder();
// Starts the process's sandbox on `port` (0: a free one) and returns its port, or 0 when it
// could not listen. Later calls return the running server's port.
uint16_t startSandbox(uint16_t port = 0);
void stopSandbox();

}  // namespace sandbox
