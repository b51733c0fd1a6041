// A non-blocking IPv4 TCP connection: started, polled until it is up, then written and read
// without ever waiting. Every failing call reports its system error number at once, before any
// other call can overwrite it, and writing to a closed peer fails instead of raising a signal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Socket {
public:
    enum class ConnectState { Connected, Pending, Failed };
    // The result of one read or write: bytes moved (0 on a read means the peer closed) and the
    // system error number of a failed call (0 when none).
    struct Io {
        int bytes = 0;
        int error = 0;
    };

    Socket() = default;
    ~Socket() { close(); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // The first IPv4 address of a host name or dotted quad, as a dotted quad; empty when unknown.
    static std::string resolve(std::string_view host);

    // Opens a new non-blocking socket (closing any previous one) and starts connecting.
    ConnectState connect(const std::string& address, uint16_t port);
    // Whether the connection started by `connect` is up yet; never waits.
    ConnectState pollConnect();
    // The error number of the last failed connect step.
    int connectError() const { return m_connectError; }

    // Writes as much of `bytes` as the system takes now. A full send buffer is not an error: the
    // result then has fewer bytes and the would-block error number.
    Io send(const char* bytes, int count);
    // One read of at most `count` bytes.
    Io recv(char* into, int count);
    // Bytes that have arrived and wait to be read.
    int pending() const;
    // The local port of the connection (0 when there is none).
    uint16_t localPort() const;

    void close();
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    int m_connectError = 0;
};

}  // namespace engine
