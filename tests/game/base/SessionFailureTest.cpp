// How the session ends: error replies, the kick, closes, broken headers, failed connects, and
// bytes that make no sense at all.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "base/LockLayer.h"
#include "base/SessionIds.h"
#include "common/GameDialog.h"
#include "engine/core/Clock.h"
#include "support/GameTest.h"
#include "tests/game/base/SessionProbe.h"

namespace game::test {
namespace {

// Each test compares events.lines, the log of connection callbacks, with exact text, so a missing,
// repeated or reordered report fails it. Time moves only through advance(), which is when the
// session does its work.
class SessionFailure : public GameTest {
protected:
    ProbeScreen* screenFor(std::initializer_list<int> ids) { return ProbeScreen::addTo(scene(), ids); }
    // Drops the "connect ..." lines that each new connection adds, so tests that connect once per
    // case can compare errors alone. Order and duplicates are kept: an error reported twice gives
    // two entries and fails the comparison.
    std::vector<std::string> errorLines() const {
        std::vector<std::string> out;
        for (const auto& line : events.lines) {
            if (line.starts_with("error")) out.push_back(line);
        }
        return out;
    }
};

TEST_F(SessionFailure, AnErrorReplyShowsTheServersTextAndReleasesItsLock) {
    connect();
    ProbeScreen* screen = screenFor({5});
    OutputMessage::CreateOutputMessage(5, 5)->Send();
    // In time although it follows Send(): that call only queues the frame, which a later tick
    // writes during advance().
    server.reply(5, sandbox::errorFrame(5, "银两不足"));
    advance(0.5);
    EXPECT_TRUE(screen->ids.empty()) << "an error reply reaches no handler";
    std::vector<GameDialog*> dialogs = findAll<GameDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->text(), "银两不足");
    EXPECT_EQ(dialogs[0]->title(), "提示");
    // A lock id of -1 means nothing is locked. The connection stays up, because an error reply
    // fails one request and not the session.
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_TRUE(session().isConnected());
}

TEST_F(SessionFailure, TheKickStopsAllTrafficAndIsReportedOnce) {
    connect();
    ProbeScreen* screen = screenFor({7});
    server.kick();
    // Follows directly behind the kick on the same connection, so it shows that a frame already on
    // its way is not dispatched once the kick has been handled.
    server.push(7);
    advance(0.5);
    OutputMessage::CreateOutputMessage(820001)->Send();
    advance(1);
    // Compares the whole log, so a second kick, or an error line for the ended connection, would
    // fail here.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"connect true 联接Ok", "kick"}));
    EXPECT_TRUE(screen->ids.empty());
    EXPECT_FALSE(session().isConnected());
    EXPECT_EQ(server.count(820001), 0);
}

TEST_F(SessionFailure, TheServerClosingIsReportedExactlyOnce) {
    struct Case {
        const char* name;
        // The frame below is 19 bytes, an 11-byte header and two 4-byte integers. Keeping 6 cuts
        // the header; keeping 13 leaves the header whole with 2 of the 8 body bytes. The report
        // tells the two apart as Recv1 and Recv2.
        std::size_t keep;  // bytes of a frame sent before the close
        const char* report;
    };
    const Case cases[] = {
        {"between frames", 0, "error 0 Recv1"},
        {"inside a header", 6, "error 0 Recv1"},
        {"inside a body", 13, "error 0 Recv2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.lines.clear();
        events.errors = 0;
        connect();
        ProbeScreen* screen = screenFor({7});
        // Taken before the close and never answered, since no case delivers a whole frame 7. The
        // hidden lock layer checked below is therefore the work of the session's end and not of a
        // reply.
        GameScene::lockMsg(7, true);
        Bytes part = sandbox::frame(7, Body().i32(1).i32(2)).bytes();
        part.resize(c.keep);
        if (!part.empty()) server.pushBytes(part);
        server.closeConnection();
        advance(1);
        // Sending on the ended session must neither reconnect nor add a second error line.
        OutputMessage::CreateOutputMessage(820001)->Send();
        advance(1);
        EXPECT_EQ(errorLines(), std::vector<std::string>{c.report});
        EXPECT_TRUE(screen->ids.empty());
        EXPECT_FALSE(session().isConnected());
        EXPECT_FALSE(session().lockLayer()->isVisible());
        screen->removeFromParent();
    }
}

TEST_F(SessionFailure, ABodyLengthOutOfBoundsEndsTheSession) {
    struct Case {
        int32_t length;
        const char* report;
    };
    const Case cases[] = {
        {-1, "error 74 Recv1"},
        {GameSession::kMaxBodyLength + 1, "error 74 Recv1"},
        {INT32_MIN, "error 74 Recv1"},
        // The largest body allowed is awaited: the close inside it is what ends the session.
        {GameSession::kMaxBodyLength, "error 0 Recv2"},
    };
    // The expected reports spell the errno value as digits, and EBADMSG differs between platforms.
    // This stops the build where 74 would be the wrong number.
    static_assert(EBADMSG == 74);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        events.lines.clear();
        connect();
        // A bare header of 2 + 4 + 1 + 4 = 11 bytes with the length last and no body behind it, so
        // the length alone decides the outcome.
        server.pushBytes(Body().i16(0).i32(7).i8(0).i32(c.length).bytes());
        advance(0.3);
        // In the first three cases the session has already ended, and this close must not add
        // another line. In the last one it arrives while the body is awaited, which gives Recv2.
        server.closeConnection();
        advance(0.3);
        EXPECT_EQ(errorLines(), std::vector<std::string>{c.report});
    }
}

TEST_F(SessionFailure, AFailedConnectIsReportedOnceOnALaterTick) {
    // Started and stopped just to learn a port number on which nothing listens any more, so
    // connecting to it is refused.
    sandbox::Server closed;
    ASSERT_TRUE(closed.start());
    uint16_t closedPort = closed.port();
    closed.stop();
    struct Case {
        const char* host;
        int port;
    };
    // Port 70000 does not fit in 16 bits: cut down to uint16_t it would become 4464 and could
    // reach some other service, so it has to fail as given.
    const Case cases[] = {{"127.0.0.1", closedPort}, {"", 8000}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host + std::string(":") + std::to_string(c.port));
        events.lines.clear();
        scene()->connect(c.host, c.port, &events);
        // Even a failure known at once must not call back from inside connect(); the caller hears
        // of it on a later tick.
        EXPECT_TRUE(events.lines.empty());
        advance(1);
        EXPECT_EQ(events.lines, std::vector<std::string>{"connect false 无法连接服务器,请检查网络!"});
        EXPECT_FALSE(session().isConnected());
        EXPECT_FALSE(session().isConnecting());
    }
}

TEST_F(SessionFailure, AConnectThatNeverCompletesTimesOutAfterSixtySeconds) {
    // A listener whose queue is full drops further handshakes, so a connect stays pending.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(at);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof(at)), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    // The address was bound with port 0, which lets the system pick a free one. This reads the
    // chosen port back into the address that the fillers and the session connect to.
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length), 0);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        // Non-blocking, it answers at once that the handshake is under way; it only fills the queue.
        (void)::connect(fillers.back(), reinterpret_cast<sockaddr*>(&at), sizeof(at));
    }
    scene()->connect("127.0.0.1", ntohs(at.sin_port), &events);
    // 59 seconds and then 1.5 more make 60.5, so the two checks bracket the sixty-second limit
    // from both sides.
    advance(59);
    EXPECT_TRUE(events.lines.empty());
    EXPECT_TRUE(session().isConnecting());
    advance(1.5);
    EXPECT_EQ(events.lines, std::vector<std::string>{"connect false 连接服务器超时,请检查网络!"});
    EXPECT_FALSE(session().isConnecting());
    for (int fd : fillers) ::close(fd);
    ::close(listener);
}

TEST_F(SessionFailure, ACallbackScreenThatDiedIsNotCalled) {
    struct CoverProbe : engine::Layer, GameSocketCallBack {
        void onSocketErr(int, std::string_view) override { ++calls; }
        void onConnectResult(bool, std::string_view) override { ++calls; }
        void onBeKick() override { ++calls; }
        void onReConnect() override { ++calls; }
        int calls = 0;
    };
    engine::RefPtr<CoverProbe> cover(engine::create<CoverProbe>());
    scene()->connect("127.0.0.1", server.port(), cover.get());
    // The probe was never added to the scene, so this reference was what kept it alive. The
    // connect is still pending and must finish without calling through the dead pointer.
    cover = nullptr;
    advance(0.5);  // the connect completes with nobody left to tell
    EXPECT_TRUE(session().isConnected());
}

TEST_F(SessionFailure, RandomBytesNeverCrashHangOrAllocateWithoutBound) {
    // The read callback below takes values without regard to the body's size, so reading past the
    // end is expected here.
    allowOverruns();
    engine::Random& random = engine::Random::instance();
    // A fixed seed repeats the same bytes on every run, so a failure can be reproduced. Adding or
    // reordering a draw changes all the input after it.
    random.seed(20240601);
    auto randomBytes = [&random](int count) {
        Bytes bytes(static_cast<std::size_t>(count));
        for (auto& b : bytes) b = static_cast<uint8_t>(random.between(0, 255));
        return bytes;
    };
    int handled = 0;
    for (int round = 0; round < 40; ++round) {
        // Reconnects only if the last round ended the session; otherwise the new pieces land
        // behind whatever half-read frame that round left.
        if (!session().isConnected()) connect();
        ProbeScreen* screen = screenFor({1, 2, 3, 5, msg::kKeepAlive});
        screen->read = [&handled](InputMessage* in) {
            ++handled;
            in->getUTF8String();
            in->getInt64();
            // The mask keeps the count between 0 and 7 whatever was read, even for negatives: -1 &
            // 7 is 7.
            for (int i = in->getInt32() & 7; i > 0; --i) in->getUTF8String();
            in->getFloat();
        };
        for (int piece = 0; piece < 6; ++piece) {
            if (random.between(0, 3) == 0) {
                server.pushBytes(randomBytes(random.between(1, 64)));
            } else {
                // A plausible header over a random body: ids the screen listens to, sometimes an
                // error code, sometimes a length that does not match.
                Bytes body = randomBytes(random.between(0, 40));
                int id = random.between(1, 6);
                // A wrong length puts the stream out of step. With 10 declared over a 30-byte
                // body, the last 20 bytes are read as the next header; with too large a length,
                // the following frames are swallowed as body.
                int32_t length =
                    random.between(0, 4) == 0 ? random.between(-5, 60) : static_cast<int32_t>(body.size());
                Body framed =
                    Body().i16(0).i32(id).i8(random.between(0, 3) == 0 ? 1 : 0).i32(length).raw(body);
                server.pushBytes(framed.bytes());
            }
        }
        advance(1);
        screen->removeFromParent();
        if (random.between(0, 4) == 0 && session().isConnected()) server.closeConnection();
        advance(0.2);
    }
    // Without this the test could pass with every frame rejected and no handler ever run.
    EXPECT_GT(handled, 0);
    // A new connection starts clean whatever the last one was left in the middle of.
    connect();
    ProbeScreen* screen = screenFor({9});
    server.push(9);
    advance(0.5);
    EXPECT_EQ(screen->ids, std::vector<int>{9});
}

}  // namespace
}  // namespace game::test
