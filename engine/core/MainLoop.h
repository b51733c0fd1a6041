// Work handed to the main loop from any thread (HTTP answers, calls from the Java side).
#pragma once

#include <functional>

namespace engine {

// Thread-safe: queues `task` to run on the main thread at the start of the next frame.
void runOnMainLoop(std::function<void()> task);
// Runs what has been queued so far; called by the director once a frame on the main thread.
void drainMainLoopTasks();

}  // namespace engine
