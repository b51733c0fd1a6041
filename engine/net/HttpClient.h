// HTTP for the game's web services (customer service, uploads). Requests run on a few worker
// threads (so one slow server does not hold up the rest); each answer comes back on the main loop, and never
// to a target that has died in the meantime. URLs go straight to the transfer library (http and https only),
// never through a shell.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& instance();
    ~HttpClient();

    // The callback runs on the main loop once the answer (or the failure) is in.
    void send(HttpRequest request, Callback callback);
    // The same, but only while `target` lives; it is kept alive for the length of the callback.
    void send(HttpRequest request, Ref* target, Callback callback);
    // Blocks the calling thread until the exchange ends; for the rare call that cannot wait.
    static HttpResponse perform(const HttpRequest& request);

    // Requests sent and not yet answered on the main loop.
    std::size_t pending() const { return m_callbacks.size(); }
    // Drops queued requests, aborts the running one and stops the workers; callbacks not yet
    // run never run. The next `send` starts new workers.
    void shutdown();

private:
    HttpClient();
    struct Job {
        uint64_t id = 0;
        HttpRequest request;
    };
    struct Waiting {
        bool hasTarget;
        WeakRef<Ref> target;
        Callback callback;
    };

    void enqueue(HttpRequest request, Waiting waiting);
    void work();
    void deliver(uint64_t id, const HttpResponse& response);
    static HttpResponse perform(const HttpRequest& request, const std::atomic<bool>* abort);

    // Main thread only: the callbacks stay here so that nothing they hold is touched elsewhere.
    std::map<uint64_t, Waiting> m_callbacks;
    uint64_t m_nextId = 1;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_workers;
};

}  // namespace engine
