// A thin wrapper of one BSD socket descriptor, switched to non-blocking mode at creation, so the
// session can poll it from the frame loop without ever waiting. `Connect` is called again and
// again while a connection is being made: 106 (already connected) means it is up, 114 and 115
// mean it is still under way, anything else is a failure. The error number of a failing call is
// kept at once, before any later call can overwrite the system's, and writing to a closed peer
// fails with an error instead of raising a signal.
#pragma once

#include <cstdint>
#include <string>

class ODSocket {
public:
    static constexpr int kConnected = 106;   // "already connected"
    static constexpr int kInProgress = 115;  // "operation now in progress"
    static constexpr int kAlready = 114;     // "operation already in progress"

    ODSocket() = default;
    ~ODSocket() { Close(); }
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    // Opens a socket (closing any previous one) in non-blocking mode; false on failure.
    bool Create(int family, int type, int protocol = 0);
    // Starts or continues connecting to a dotted-quad IPv4 address: `kConnected` once the
    // connection is up, otherwise the system's error number.
    int Connect(const char* ip, unsigned short port);
    // Writes until all `count` bytes are gone or a call fails; `sent` is what this call wrote.
    bool Send(const char* bytes, int count, int& sent, int flags = 0);
    // One receive: bytes read, 0 when the peer closed, -1 on failure (see `GetError`).
    int Recv(char* into, int count, int flags = 0);
    void Close();
    // The error number of the last call that failed (0 when none has).
    int GetError() const { return m_error; }

    // Reuses the address and binds to any local address on `port` (0: one the system picks).
    bool Bind(unsigned short port);
    bool Listen(int backlog = 5);
    // Takes one waiting connection into `client` (non-blocking too); `fromIp` gets its address.
    bool Accept(ODSocket& client, std::string* fromIp = nullptr);

    // Nothing to set up or tear down on this platform.
    static int Init() { return 0; }
    static int Clean() { return 0; }
    // The first IPv4 address of a host name (or a dotted quad itself); empty when unknown.
    static std::string DnsParse(const char* domain);

    bool isOpen() const { return m_fd >= 0; }
    // Bytes that have arrived and wait to be read.
    int pending() const;
    // The local port of the socket (0 when there is none).
    uint16_t localPort() const;

private:
    int fail();

    int m_fd = -1;
    int m_error = 0;
};
