/*
 * Wraps one non-blocking TCP descriptor on the POSIX socket calls. A host name is first resolved
 * to a dotted address, because connecting accepts nothing else; a connection that does not finish
 * at once is then polled until it is up or has failed. Reads and writes report their own error
 * with each result, while connection errors stay in a field that closing leaves intact. A
 * descriptor of -1 means closed, and each operation checks for it.
 */
#include "engine/net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

std::string Socket::resolve(std::string_view host) {
    if (host.empty()) return {};
    std::string name(host);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) return {};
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

Socket::ConnectState Socket::connect(const std::string& address, uint16_t port) {
    close();
    m_connectError = 0;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    if (address.empty() || inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) {
        m_connectError = EDESTADDRREQ;
        return ConnectState::Failed;
    }
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        m_connectError = errno;
        return ConnectState::Failed;
    }
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0)
        return ConnectState::Connected;
    int error = errno;
    // An interrupted connect carries on in the background just like one in progress, so it is
    // polled and not started again.
    if (error == EINPROGRESS || error == EALREADY || error == EINTR) return ConnectState::Pending;
    // The error was saved before this close, which may change `errno` itself.
    m_connectError = error;
    close();
    return ConnectState::Failed;
}

Socket::ConnectState Socket::pollConnect() {
    if (m_fd < 0) {
        // Polling again after a failure keeps the first error; "not connected" is reported just
        // when no error was recorded.
        if (m_connectError == 0) m_connectError = ENOTCONN;
        return ConnectState::Failed;
    }
    pollfd p{m_fd, POLLOUT, 0};
    int ready = ::poll(&p, 1, 0);
    if (ready == 0 || (ready < 0 && errno == EINTR)) return ConnectState::Pending;
    int error = 0;
    socklen_t length = sizeof(error);
    if (ready < 0) {
        error = errno;
    } else if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        error = errno;
    }
    if (error == 0) return ConnectState::Connected;
    m_connectError = error;
    close();
    return ConnectState::Failed;
}

// Repeats until everything is taken or an error stops it, so a result can hold both: with 1000
// bytes to send and room for 600, it has 600 bytes and the would-block error. The caller resends
// from there.
Socket::Io Socket::send(const char* bytes, int count) {
    Io io;
    if (m_fd < 0) {
        io.error = ENOTCONN;
        return io;
    }
    while (io.bytes < count) {
        ssize_t n = ::send(m_fd, bytes + io.bytes, static_cast<std::size_t>(count - io.bytes), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            io.error = errno;
            break;
        }
        io.bytes += static_cast<int>(n);
    }
    return io;
}

Socket::Io Socket::recv(char* into, int count) {
    Io io;
    if (m_fd < 0) {
        io.error = ENOTCONN;
        // Not 0, which would read as the peer having closed the connection.
        io.bytes = -1;
        return io;
    }
    ssize_t n;
    do {
        n = ::recv(m_fd, into, static_cast<std::size_t>(count), 0);
    } while (n < 0 && errno == EINTR);
    io.bytes = static_cast<int>(n);
    if (n < 0) io.error = errno;
    return io;
}

int Socket::pending() const {
    int available = 0;
    if (m_fd < 0 || ioctl(m_fd, FIONREAD, &available) != 0) return 0;
    return available;
}

uint16_t Socket::localPort() const {
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    if (m_fd < 0 || getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
    return ntohs(local.sin_port);
}

void Socket::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

}  // namespace engine
