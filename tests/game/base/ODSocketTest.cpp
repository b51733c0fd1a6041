// The socket wrapper against itself over loopback: a listening socket, a client that connects by
// calling Connect again until it says "already connected", bytes both ways, and the failures the
// session depends on (refusal, a peer that closed, writing to a closed peer without a signal).
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "base/ODSocket.h"

namespace {

struct Listener {
    ODSocket socket;
    uint16_t port = 0;
    Listener() {
        EXPECT_TRUE(socket.Create(AF_INET, SOCK_STREAM, 0));
        EXPECT_TRUE(socket.Bind(0));
        EXPECT_TRUE(socket.Listen());
        port = socket.localPort();
    }
};

// Polls `step` until it returns true, for at most two seconds.
template <typename Step>
bool eventually(Step step) {
    for (int i = 0; i < 200; ++i) {
        if (step()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

int connectUntilSettled(ODSocket& client, uint16_t port) {
    int result = client.Connect("127.0.0.1", port);
    eventually([&] {
        if (result != ODSocket::kInProgress && result != ODSocket::kAlready) return true;
        result = client.Connect("127.0.0.1", port);
        return false;
    });
    return result;
}

TEST(ODSocket, ConnectsByRepeatedCallsAndCarriesBytesBothWays) {
    Listener listener;
    ODSocket client;
    ASSERT_TRUE(client.Create(AF_INET, SOCK_STREAM, 0));
    EXPECT_EQ(connectUntilSettled(client, listener.port), ODSocket::kConnected);
    // Once up, asking again still says connected.
    EXPECT_EQ(client.Connect("127.0.0.1", listener.port), ODSocket::kConnected);

    ODSocket server;
    std::string from;
    ASSERT_TRUE(eventually([&] { return listener.socket.Accept(server, &from); }));
    EXPECT_EQ(from, "127.0.0.1");

    const std::string text = std::string("江湖") + '\0' + '\1', reply = "ok";
    int sent = -1;
    EXPECT_TRUE(client.Send(text.data(), static_cast<int>(text.size()), sent, 0));
    EXPECT_EQ(sent, static_cast<int>(text.size()));
    char buffer[16] = {};
    int got = 0;
    ASSERT_TRUE(eventually([&] { return (got = server.Recv(buffer, sizeof(buffer), 0)) > 0; }));
    EXPECT_EQ(std::string(buffer, got), text);

    // Nothing more to read is "would block", not a failure of the connection.
    EXPECT_EQ(server.Recv(buffer, sizeof(buffer), 0), -1);
    EXPECT_EQ(server.GetError(), EAGAIN);
    EXPECT_TRUE(server.Send(reply.data(), 2, sent, 0));
    ASSERT_TRUE(eventually([&] { return client.pending() == 2; }));
}

TEST(ODSocket, ClosedPeerReadsAsZeroAndWritingToItFailsWithoutASignal) {
    Listener listener;
    ODSocket client, server;
    ASSERT_TRUE(client.Create(AF_INET, SOCK_STREAM, 0));
    ASSERT_EQ(connectUntilSettled(client, listener.port), ODSocket::kConnected);
    ASSERT_TRUE(eventually([&] { return listener.socket.Accept(server); }));
    server.Close();

    char byte = 0;
    ASSERT_TRUE(eventually([&] { return client.Recv(&byte, 1, 0) == 0; }));
    const std::string chunk(std::size_t{64} * 1024, 'x');
    int sent = 0;
    bool failed =
        eventually([&] { return !client.Send(chunk.data(), static_cast<int>(chunk.size()), sent, 0); });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(client.GetError() == EPIPE || client.GetError() == ECONNRESET) << client.GetError();
}

TEST(ODSocket, RefusedOrUnknownAddressIsAFailureNumber) {
    uint16_t closedPort;
    {
        Listener gone;
        closedPort = gone.port;
    }
    ODSocket client;
    ASSERT_TRUE(client.Create(AF_INET, SOCK_STREAM, 0));
    EXPECT_EQ(connectUntilSettled(client, closedPort), ECONNREFUSED);

    ODSocket other;
    ASSERT_TRUE(other.Create(AF_INET, SOCK_STREAM, 0));
    EXPECT_EQ(other.Connect("", 80), EDESTADDRREQ);
    EXPECT_EQ(other.Connect("not.an.address", 80), EDESTADDRREQ);
}

TEST(ODSocket, DnsParseGivesADottedQuadOrNothing) {
    EXPECT_EQ(ODSocket::DnsParse("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(ODSocket::DnsParse("localhost"), "127.0.0.1");
    EXPECT_EQ(ODSocket::DnsParse(""), "");
    EXPECT_EQ(ODSocket::DnsParse(nullptr), "");
    EXPECT_EQ(ODSocket::DnsParse("no-such-host.invalid"), "");
    EXPECT_EQ(ODSocket::Init(), 0);
    EXPECT_EQ(ODSocket::Clean(), 0);
}

}  // namespace
