// The sandbox game server: a real TCP server on a loopback port, on its own thread. It records
// every request (the gateway preamble too), answers from scripts that a test sets up or else from
// the sample replies, and can push frames, errors, the kick, raw or split bytes, or close the
// connection, each at once or after a delay.
//
// Time: a server for tests runs on the time that `sync` hands it (the game's hand-stepped clock),
// so delays are counted in game seconds, and it reads and writes only within a sync, so what the
// client writes in a frame is answered at that frame's end and never within it; the server behind
// `./run` uses the wall clock and answers at once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "sandbox/Frame.h"
#include "sandbox/SampleReplies.h"

namespace sandbox {

class Server {
public:
    enum class Time { Manual, Real };

    explicit Server(Time time = Time::Manual) : m_time(time) {}
    ~Server() { stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens on 127.0.0.1 at `port` (0: a free one). False when the port cannot be had.
    bool start(uint16_t port = 0);
    void stop();
    uint16_t port() const { return m_port; }

    int loadSamples(const std::string& folder);
    // What the server answers when no test scripted anything else.
    const SampleReplies& samples() const { return m_samples; }
    void addSample(int requestId, Frame reply);
    void clearSamples();

    // ---- Scripts ----
    // Answers the next request `requestId` once (replies queue up in order).
    void reply(int requestId, Body body) { reply(requestId, frame(requestId, std::move(body))); }
    void reply(int requestId, Frame reply);
    // Answers every request `requestId` (after any once-replies are used up).
    void replyAlways(int requestId, Body body) { replyAlways(requestId, frame(requestId, std::move(body))); }
    void replyAlways(int requestId, Frame reply);
    // Answers no request `requestId` at all, as a server that lost it (scripted once-replies
    // still go first).
    void neverReply(int requestId);
    // Goes back to the sample reply for `requestId` (undoes `replyAlways` and `neverReply`).
    void stopReplyingAlways(int requestId);
    // Answers the next request `requestId` once, `seconds` after it arrives.
    void replyAfter(int requestId, double seconds, Frame reply);
    // Sends a frame unasked, `delay` seconds from now.
    void push(const Frame& frame, double delay = 0);
    void push(int id, Body body = {}) { push(frame(id, std::move(body))); }
    void pushError(int id, std::string_view text) { push(errorFrame(id, text)); }
    // The take-over kick.
    void kick();
    // Any bytes: part of a frame, or garbage.
    void pushBytes(Bytes bytes, double delay = 0);
    // The bytes cut into pieces of the given sizes (the rest forms a last piece), one every `gap`
    // seconds.
    void pushInPieces(Bytes bytes, const std::vector<std::size_t>& sizes, double gap = 0.25);
    // Closes the current connection once what was pushed before has been written (nothing happens
    // when there is no connection by then).
    void closeConnection(double delay = 0);
    // While held, the server reads nothing, so the client's writes back up.
    void holdReading(bool hold);

    // ---- Records ----
    std::vector<Request> requests() const;
    // Forgets the requests read so far, for long runs that measure the process's memory.
    void forgetRequests();
    // The ids of the latest `n` requests, oldest first (the preamble included).
    std::vector<int> latestRequestIds(std::size_t n) const;
    // The body of the last request `id`, if one came.
    std::optional<Body> lastRequest(int id) const;
    int count(int id) const;
    // Accepted connections so far.
    int connections() const;

    // ---- Determinism for tests ----
    struct Settled {
        bool ok = false;
        int64_t sentToClient = 0;  // bytes written to the client's connection so far
    };
    // Sets the server's time to `now`, sends what has fallen due, and waits until the connection
    // whose client port is `clientPort` (0: none) has been accepted and `clientSent` bytes from it
    // have been read and answered; gives up after `limit`.
    Settled sync(double now, uint16_t clientPort, int64_t clientSent,
                 std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

private:
    struct Connection {
        int fd = -1;
        uint16_t peerPort = 0;
        int number = 0;
        Bytes in, out;
        int64_t received = 0, sent = 0;
        bool closeWhenFlushed = false;
    };
    struct Out {
        double due = 0;
        uint64_t order = 0;
        bool close = false;
        Bytes bytes;
    };
    struct Scripted {
        Frame reply;
        double delay = 0;
    };

    void run();
    double now() const;
    void schedule(Bytes bytes, double delay, bool close = false);
    void acceptAll();
    void readFrom(Connection& c);
    void answer(const Request& request);
    void flushDue();
    void writeTo(Connection& c);
    void closeConnection(Connection& c);
    bool idle() const;
    Connection* current();
    Connection* byPeerPort(uint16_t port);
    void checkSync();
    void wake();

    Time m_time;
    uint16_t m_port = 0;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    bool m_stopping = false;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();

    mutable std::mutex m_mutex;
    std::condition_variable m_synced;
    std::deque<Connection> m_connections;
    int m_current = -1;  // index into m_connections
    std::vector<Out> m_outs;
    uint64_t m_nextOrder = 0;
    std::map<int, std::deque<Scripted>> m_once;
    std::map<int, Frame> m_always;
    std::set<int> m_silent;
    SampleReplies m_samples;
    std::vector<Request> m_requests;
    bool m_holding = false;
    double m_manualNow = 0;
    uint64_t m_syncAsked = 0, m_syncDone = 0;
    uint16_t m_syncPort = 0;
    int64_t m_syncBytes = 0;
    Settled m_syncResult;
};

}  // namespace sandbox
