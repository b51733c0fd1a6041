/*
 * Wraps one IPv4 socket descriptor for a client or a listener, with calls that report failure by
 * return value and keep the error number aside. A client resolves a host name to an address,
 * creates the socket, repeats the connect until it is up, then sends and receives. A listener
 * creates, binds, listens and accepts into a second object. An interrupted connect, send or
 * receive is simply tried again.
 */
#include "base/ODSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

// The header spells these numbers out; a platform with other values must fail to build rather than
// misread a connect in progress.
static_assert(ODSocket::kConnected == EISCONN && ODSocket::kInProgress == EINPROGRESS &&
              ODSocket::kAlready == EALREADY);

namespace {
bool makeNonBlocking(int fd) {
    int flags = fcntl(fd, F_GETFL, 0);
    // The descriptor is also marked to close when the process executes another program.
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}
}  // namespace

// Must run directly after the failing call, before another system call can change errno.
int ODSocket::fail() {
    m_error = errno;
    return m_error;
}

bool ODSocket::Create(int family, int type, int protocol) {
    Close();
    m_error = 0;
    m_fd = ::socket(family, type, protocol);
    if (m_fd < 0) {
        fail();
        return false;
    }
    if (!makeNonBlocking(m_fd)) {
        fail();
        // Closed only after the error is saved, since closing may overwrite errno.
        Close();
        return false;
    }
    return true;
}

int ODSocket::Connect(const char* ip, unsigned short port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    // Host names are not resolved here; pass them through DnsParse first.
    if (!ip || inet_pton(AF_INET, ip, &to.sin_addr) != 1) return m_error = EDESTADDRREQ;
    if (m_fd < 0) return m_error = EBADF;
    int result;
    do {
        result = ::connect(m_fd, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    } while (result != 0 && errno == EINTR);
    // A repeated call on a connection that has come up succeeds (or says "already connected").
    if (result == 0) return kConnected;
    // "Already connected" arrives here as an error and equals kConnected, so after a connect
    // GetError may hold 106, 114 or 115 without a real failure.
    return fail();
}

bool ODSocket::Send(const char* bytes, int count, int& sent, int flags) {
    sent = 0;
    if (m_fd < 0) {
        m_error = EBADF;
        return false;
    }
    while (sent < count) {
        // When the system's buffer is full, the non-blocking call fails with EAGAIN and the result
        // is false, yet sent keeps what was taken. If 600 of 1000 bytes went out, sent is 600 and
        // the caller resumes from there.
        ssize_t n = ::send(m_fd, bytes + sent, static_cast<std::size_t>(count - sent), flags | MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail();
            return false;
        }
        sent += static_cast<int>(n);
    }
    return true;
}

int ODSocket::Recv(char* into, int count, int flags) {
    if (m_fd < 0) {
        m_error = EBADF;
        return -1;
    }
    ssize_t n;
    do {
        n = ::recv(m_fd, into, static_cast<std::size_t>(count), flags);
    } while (n < 0 && errno == EINTR);
    // Having no data yet also ends here, as -1 with EAGAIN, and must be told apart from a lost
    // connection.
    if (n < 0) fail();
    return static_cast<int>(n);
}

void ODSocket::Close() {
    if (m_fd >= 0) ::close(m_fd);
    // Forgetting the number makes a second Close harmless; the system may already have given it to
    // another descriptor.
    m_fd = -1;
}

bool ODSocket::Bind(unsigned short port) {
    if (m_fd < 0) {
        m_error = EBADF;
        return false;
    }
    int reuse = 1;
    // Lets a restarted listener bind while old connections on the port are still timing out.
    if (setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse)) != 0) {
        fail();
        return false;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(port);
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0) {
        fail();
        return false;
    }
    return true;
}

bool ODSocket::Listen(int backlog) {
    if (m_fd >= 0 && ::listen(m_fd, backlog) == 0) return true;
    if (m_fd < 0) {
        m_error = EBADF;
    } else {
        fail();
    }
    return false;
}

bool ODSocket::Accept(ODSocket& client, std::string* fromIp) {
    sockaddr_in peer{};
    socklen_t length = sizeof(peer);
    int fd = m_fd < 0 ? -1 : ::accept(m_fd, reinterpret_cast<sockaddr*>(&peer), &length);
    if (fd < 0) {
        if (m_fd < 0) {
            m_error = EBADF;
        } else {
            fail();
        }
        return false;
    }
    // Reached only after a successful accept, so a failed one leaves the client's earlier
    // connection alone.
    client.Close();
    client.m_fd = fd;
    client.m_error = 0;
    // On Linux an accepted socket does not inherit non-blocking mode from the listener, so it is
    // set again.
    if (!makeNonBlocking(fd)) {
        client.fail();
        client.Close();
        return false;
    }
    if (fromIp) {
        char text[INET_ADDRSTRLEN] = {};
        *fromIp = inet_ntop(AF_INET, &peer.sin_addr, text, sizeof(text)) ? text : "";
    }
    return true;
}

std::string ODSocket::DnsParse(const char* domain) {
    if (!domain || !*domain) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Unlike the calls on a non-blocking socket, this lookup can wait for the resolver.
    if (getaddrinfo(domain, nullptr, &hints, &found) != 0 || !found) return {};
    std::string dotted;
    for (addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) dotted = text;
        break;
    }
    freeaddrinfo(found);
    return dotted;
}

int ODSocket::pending() const {
    int available = 0;
    // A closed socket or a failed query looks the same as no waiting data: 0.
    if (m_fd < 0 || ioctl(m_fd, FIONREAD, &available) != 0) return 0;
    return available;
}

uint16_t ODSocket::localPort() const {
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    if (m_fd < 0 || getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
    // The system reports the port in network byte order.
    return ntohs(local.sin_port);
}
