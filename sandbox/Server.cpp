/*
 * Runs a small TCP server on one background thread, while other threads script its answers, queue
 * output and read its records. Each round of `run` accepts clients, reads and answers requests,
 * moves due output to the newest connection, writes it and then settles a waiting `sync`. Answers
 * and pushes take the same path: `schedule` sorts them into `m_outs` by due time, and `flushDue`
 * takes them from there. The loop holds `m_mutex` for the whole round but not while it polls, and
 * a byte in the `m_wake` pipe ends that poll early. On the manual clock, queued output stays put
 * until the next `sync`.
 */
#include "sandbox/Server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace sandbox {

namespace {
constexpr int kKickId = 79999;
constexpr std::size_t kReadChunk = std::size_t{64} * 1024;
}  // namespace

bool Server::start(uint16_t port) {
    // A running server keeps its port: a second start succeeds without looking at `port`.
    if (m_thread.joinable()) return true;
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listen < 0) return false;
    int yes = 1;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(at);
    // `getsockname` writes the bound address back into `at`, which is how port 0 turns into the
    // port the system picked. `pipe2` comes last in the chain, so when any of these fails the
    // listening socket is the one thing to close.
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&at), sizeof(at)) != 0 || ::listen(m_listen, 8) != 0 ||
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&at), &length) != 0 ||
        pipe2(m_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return false;
    }
    m_port = ntohs(at.sin_port);
    m_samples.setOwnPort(m_port);
    m_stopping = false;
    // The thread starts last, since its loop uses the sockets, the pipe and `m_stopping` set
    // above.
    m_thread = std::thread([this] { run(); });
    return true;
}

// The flag is set under the lock, then the wake-up ends a poll that may have no time limit.
// Sockets are closed after the join, when the loop can no longer use them. The connection entries
// stay, with `fd` at -1, so `connections()` and the recorded requests still answer afterwards.
void Server::stop() {
    if (!m_thread.joinable()) return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    wake();
    m_thread.join();
    for (auto& c : m_connections) {
        if (c.fd >= 0) ::close(c.fd);
        c.fd = -1;
    }
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listen = m_wake[0] = m_wake[1] = -1;
}

void Server::wake() {
    char byte = 1;
    // A full pipe already wakes the thread: a failed write loses nothing.
    if (m_wake[1] >= 0 && ::write(m_wake[1], &byte, 1) < 0) return;
}

// Seconds on the server's clock. Manual time is the latest value that `sync` handed over, so
// callers hold `m_mutex`; real time counts from the making of the object.
double Server::now() const {
    if (m_time == Time::Manual) return m_manualNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
}

// ---- Scripts (any thread) ----

int Server::loadSamples(const std::string& folder) {
    std::lock_guard lock(m_mutex);
    return m_samples.loadFolder(folder);
}

void Server::addSample(int requestId, Frame reply) {
    std::lock_guard lock(m_mutex);
    m_samples.add(requestId, std::move(reply));
}

void Server::clearSamples() {
    std::lock_guard lock(m_mutex);
    m_samples.clear();
}

void Server::reply(int requestId, Frame reply) {
    std::lock_guard lock(m_mutex);
    // Queues behind earlier once-replies for this id, delayed ones included: they are used up in
    // the order of the calls, one per request.
    m_once[requestId].push_back({std::move(reply), 0});
}

// Once-replies still queued in `m_once` stay and go first.
void Server::stopReplyingAlways(int requestId) {
    std::lock_guard lock(m_mutex);
    m_always.erase(requestId);
    m_silent.erase(requestId);
}

// `answer` looks at `m_silent` before `m_always`, so this wins over `replyAlways` for the same id,
// whichever was called first.
void Server::neverReply(int requestId) {
    std::lock_guard lock(m_mutex);
    m_silent.insert(requestId);
}

void Server::replyAlways(int requestId, Frame reply) {
    std::lock_guard lock(m_mutex);
    m_always[requestId] = std::move(reply);
}

void Server::replyAfter(int requestId, double seconds, Frame reply) {
    std::lock_guard lock(m_mutex);
    // The delay is stored, not a due time: it starts to count when `answer` schedules the reply.
    m_once[requestId].push_back({std::move(reply), seconds});
}

void Server::push(const Frame& frame, double delay) {
    pushBytes(frame.bytes(), delay);
}

void Server::kick() {
    push(frame(kKickId));
}

void Server::pushBytes(Bytes bytes, double delay) {
    {
        std::lock_guard lock(m_mutex);
        schedule(std::move(bytes), delay);
    }
    // The wake-up makes the loop work out its poll timeout again, as the new entry may be due
    // before the one it was waiting for.
    wake();
}

void Server::pushInPieces(Bytes bytes, const std::vector<std::size_t>& sizes, double gap) {
    {
        std::lock_guard lock(m_mutex);
        std::size_t at = 0;
        double delay = 0;
        // Ten bytes with sizes {3, 4} and a gap of 0.25 give bytes 0-2 at once, 3-6 after 0.25 s
        // and the last three after 0.5 s. A size that reaches past the end is cut to what is left.
        for (std::size_t size : sizes) {
            std::size_t end = std::min(bytes.size(), at + size);
            schedule(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(end)),
                     delay);
            at = end;
            delay += gap;
        }
        if (at < bytes.size())
            schedule(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end()), delay);
    }
    wake();
}

void Server::closeConnection(double delay) {
    {
        std::lock_guard lock(m_mutex);
        // The close is an entry in the same queue as the bytes, so it takes its turn behind output
        // that is due earlier or was queued earlier for the same time.
        schedule({}, delay, true);
    }
    wake();
}

void Server::holdReading(bool hold) {
    {
        std::lock_guard lock(m_mutex);
        m_holding = hold;
    }
    // Holding changes which events the loop polls for, so it must build its list anew.
    wake();
}

// Expects `m_mutex` to be held. Keeps `m_outs` sorted by due time and then by order of scheduling:
// delays 0.5, 0, 0.5 given at the same moment go out as second, first, third.
void Server::schedule(Bytes bytes, double delay, bool close) {
    Out out{now() + delay, m_nextOrder++, close, std::move(bytes)};
    auto at = std::upper_bound(m_outs.begin(), m_outs.end(), out, [](const Out& a, const Out& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    m_outs.insert(at, std::move(out));
}

// ---- Records ----

std::vector<Request> Server::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void Server::forgetRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
    // `clear` alone keeps the vector's capacity, which would still count as used memory.
    m_requests.shrink_to_fit();
}

std::vector<int> Server::latestRequestIds(std::size_t n) const {
    std::lock_guard lock(m_mutex);
    std::vector<int> ids;
    // The test before the subtraction keeps the unsigned index from wrapping: of 10 requests the
    // latest 4 start at index 6, while asking for 5 of 3 starts at 0.
    for (std::size_t i = m_requests.size() > n ? m_requests.size() - n : 0; i < m_requests.size(); ++i)
        ids.push_back(m_requests[i].id);
    return ids;
}

std::optional<Body> Server::lastRequest(int id) const {
    std::lock_guard lock(m_mutex);
    for (auto it = m_requests.rbegin(); it != m_requests.rend(); ++it) {
        if (it->id == id) return it->body;
    }
    return std::nullopt;
}

int Server::count(int id) const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(
        std::count_if(m_requests.begin(), m_requests.end(), [id](const Request& r) { return r.id == id; }));
}

int Server::connections() const {
    std::lock_guard lock(m_mutex);
    // Closed connections are never taken out of the list, so its size counts every accepted one.
    return static_cast<int>(m_connections.size());
}

// ---- Sync ----

Server::Settled Server::sync(double now, uint16_t clientPort, int64_t clientSent,
                             std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    if (!m_thread.joinable()) return {};
    // Manual time never runs backwards; an older `now` leaves it where it is.
    if (m_time == Time::Manual) m_manualNow = std::max(m_manualNow, now);
    // Each call takes a ticket. The loop marks the newest ticket as done, which also settles the
    // older ones.
    uint64_t ticket = ++m_syncAsked;
    m_syncPort = clientPort;
    m_syncBytes = clientSent;
    lock.unlock();
    wake();
    lock.lock();
    bool done = m_synced.wait_for(lock, limit, [&] { return m_syncDone >= ticket; });
    // After a timeout the byte count is still that of the last settled sync, and `ok` is false.
    Settled result = m_syncResult;
    result.ok = done;
    return result;
}

// Called under the lock at the end of a round, when reading, answering and writing are done, so a
// settled sync covers the answers that were due. Returning early leaves the sync waiting, and the
// loop looks again after a millisecond.
void Server::checkSync() {
    if (m_syncDone >= m_syncAsked) return;
    Connection* client = m_syncPort ? byPeerPort(m_syncPort) : nullptr;
    // A held server reads nothing, so waiting for the client's bytes would only run into the time
    // limit.
    if (m_syncPort && !m_holding) {
        if (!client) return;  // connected on the client's side, not accepted yet
        // With 120 bytes sent and 80 received the sync goes on waiting. A closed connection brings
        // no more bytes and is not waited for.
        if (client->fd >= 0 && client->received < m_syncBytes) return;
    }
    m_syncResult.sentToClient = client ? client->sent : 0;
    m_syncDone = m_syncAsked;
    m_synced.notify_all();
}

// ---- The server's thread ----

bool Server::idle() const {
    // On the game's clock the server touches its sockets only while a sync waits, that is between
    // two frames: what the client wrote in a frame is read, answered and written at that frame's
    // end, however long the frame took in real time. Were it answered at once, a reply could be
    // read in the very tick that wrote its request or in the next one, as the threads happened to
    // run, and a busy machine would shift every later timer of the game by a tick. Reading late
    // also dates a delayed answer from the frame that asked, not from the one before.
    return m_time == Time::Manual && m_syncDone >= m_syncAsked;
}

// The newest connection, or null once it is closed or about to close. Older connections are never
// picked again, even when they are still open.
Server::Connection* Server::current() {
    if (m_current < 0) return nullptr;
    Connection& c = m_connections[static_cast<std::size_t>(m_current)];
    return c.fd >= 0 && !c.closeWhenFlushed ? &c : nullptr;
}

Server::Connection* Server::byPeerPort(uint16_t port) {
    // Searches from the newest, because closed entries stay in the list and a later client may
    // have the same port.
    for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it) {
        if (it->peerPort == port) return &*it;
    }
    return nullptr;
}

void Server::run() {
    std::vector<pollfd> fds;
    for (;;) {
        int timeout = -1;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) return;
            fds.clear();
            fds.push_back({m_wake[0], POLLIN, 0});
            // Idle, only a sync or a stop wakes the thread.
            bool idle = this->idle();
            if (!idle) fds.push_back({m_listen, POLLIN, 0});
            for (auto& c : m_connections) {
                if (c.fd < 0 || idle) continue;
                short events = m_holding ? 0 : POLLIN;
                // A socket can nearly always be written to, so asking for `POLLOUT` with nothing
                // to send would end every poll at once.
                if (!c.out.empty()) events |= POLLOUT;
                // A held connection that the client closed would report its hang-up forever.
                if (events != 0) fds.push_back({c.fd, events, 0});
            }
            // A sync that waits for bytes in flight looks again soon.
            if (m_syncDone < m_syncAsked) timeout = 1;
            if (m_time == Time::Real && !m_outs.empty()) {
                double wait = m_outs.front().due - now();
                // The conversion cuts off fractions, so one millisecond is added: 12.4 ms becomes
                // 13, and the thread does not wake just before the entry is due. A negative value
                // would make `poll` wait without limit, hence the floor of 0.
                int ms = std::max(0, static_cast<int>(wait * 1000) + 1);
                timeout = timeout < 0 ? ms : std::min(timeout, ms);
            }
        }
        ::poll(fds.data(), fds.size(), timeout);
        char drain[64];
        // Empties the pipe, or the next poll would return at once. Several wake-ups thus fold into
        // one round.
        while (::read(m_wake[0], drain, sizeof(drain)) > 0) {
        }
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        if (idle()) continue;
        // The order lets a request be read, answered without delay and written in a single round,
        // before `checkSync` reports it as settled.
        acceptAll();
        for (std::size_t i = 0; i < m_connections.size(); ++i) {
            if (!m_holding && m_connections[i].fd >= 0) readFrom(m_connections[i]);
        }
        flushDue();
        for (auto& c : m_connections) {
            if (c.fd >= 0) writeTo(c);
        }
        checkSync();
    }
}

void Server::acceptAll() {
    for (;;) {
        sockaddr_in peer{};
        socklen_t length = sizeof(peer);
        int fd =
            ::accept4(m_listen, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        Connection c;
        c.fd = fd;
        c.peerPort = ntohs(peer.sin_port);
        // Numbers start at 1 and never repeat, as entries are not removed.
        c.number = static_cast<int>(m_connections.size()) + 1;
        m_connections.push_back(std::move(c));
        // From here on output goes to this connection, including entries that were waiting for a
        // client.
        m_current = static_cast<int>(m_connections.size()) - 1;
    }
}

void Server::readFrom(Connection& c) {
    uint8_t chunk[kReadChunk];
    for (;;) {
        ssize_t n = ::recv(c.fd, chunk, sizeof(chunk), 0);
        if (n > 0) {
            c.in.insert(c.in.end(), chunk, chunk + n);
            c.received += n;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0 && errno == EINTR) continue;
        closeConnection(c);  // the client closed or the connection broke
        break;
    }
    // Runs after a hang-up too, so whole requests that came just before the close are still
    // recorded. One read may bring several requests or part of one; the rest waits in `c.in`.
    for (;;) {
        bool broken = false;
        std::optional<Request> request = takeRequest(c.in, broken);
        if (broken) {
            std::fprintf(stderr, "sandbox: connection %d sent bytes that are no request; closing it\n",
                         c.number);
            closeConnection(c);
            return;
        }
        if (!request) return;
        request->connection = c.number;
        m_requests.push_back(*request);
        answer(*request);
    }
}

// Order of choice: a queued once-reply, silence, the standing reply, then the samples. The
// preamble is recorded by `readFrom` but gets no answer.
void Server::answer(const Request& request) {
    if (request.id == Request::kPreamble) return;
    auto once = m_once.find(request.id);
    // A used-up queue stays in the map, so finding the id does not mean that a reply is left.
    if (once != m_once.end() && !once->second.empty()) {
        Scripted next = std::move(once->second.front());
        once->second.pop_front();
        schedule(next.reply.bytes(), next.delay);
        return;
    }
    if (m_silent.count(request.id)) return;
    if (auto always = m_always.find(request.id); always != m_always.end()) {
        schedule(always->second.bytes(), 0);
        return;
    }
    for (const Frame& sample : m_samples.repliesTo(request.id, request.body.bytes()))
        schedule(sample.bytes(), 0);
}

void Server::flushDue() {
    double time = now();
    while (!m_outs.empty() && m_outs.front().due <= time) {
        // Looked up anew for each entry: after a close entry there is no current connection, and
        // bytes queued behind it wait for the next client.
        Connection* c = current();
        Out& out = m_outs.front();
        if (!c && !out.close) return;  // kept until a client connects
        if (!c) {
            // Nothing to close: the connection has gone already.
        } else if (out.close) {
            // Marks the connection only; `writeTo` closes it once the bytes before the close are
            // out.
            c->closeWhenFlushed = true;
        } else {
            c->out.insert(c->out.end(), out.bytes.begin(), out.bytes.end());
        }
        m_outs.erase(m_outs.begin());
    }
}

void Server::writeTo(Connection& c) {
    while (!c.out.empty()) {
        // `MSG_NOSIGNAL` turns a write to a vanished client into an error, where the default
        // signal would end the process.
        ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            c.out.erase(c.out.begin(), c.out.begin() + n);
            c.sent += n;
            continue;
        }
        // The socket's buffer is full: the rest stays in `c.out`, and `run` polls for room.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n < 0 && errno == EINTR) continue;
        closeConnection(c);
        return;
    }
    if (c.closeWhenFlushed) closeConnection(c);
}

// Closes at once, unlike the overload that takes a delay. The entry stays in place, which keeps
// `m_current` a valid index, and `c.in` is kept for `readFrom` to finish.
void Server::closeConnection(Connection& c) {
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
    c.out.clear();
}

}  // namespace sandbox
