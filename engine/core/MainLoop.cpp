/*
 * Collects tasks under a mutex and runs them in queue order.
 */
#include "engine/core/MainLoop.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_tasks;
}  // namespace

void runOnMainLoop(std::function<void()> task) {
    std::lock_guard lock(g_mutex);
    g_tasks.push_back(std::move(task));
}

void drainMainLoopTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(g_mutex);
        tasks.swap(g_tasks);
    }
    // Runs unlocked, so a task may queue another without deadlocking; that one waits for the next
    // drain.
    for (auto& task : tasks) task();
}

}  // namespace engine
