// Frames both ways over a real loopback connection: byte-exact, in pieces, and in order.
#include <gtest/gtest.h>

#include "base/SessionIds.h"
#include "engine/core/Clock.h"
#include "support/GameTest.h"
#include "tests/game/base/SessionProbe.h"

namespace game::test {
namespace {

// The sizes in these tests follow from two headers: a request carries 14 bytes before its body, a
// frame from the server 11.
class SessionFrames : public GameTest {
protected:
    ProbeScreen* screenFor(std::initializer_list<int> ids) { return ProbeScreen::addTo(scene(), ids); }
};

TEST_F(SessionFrames, RequestAndReplyAreByteExact) {
    connect();
    OutputMessage* out = OutputMessage::CreateOutputMessage(820001);
    out->putbool(true);
    out->putByte(-2);
    out->putInt16(-2);
    out->putInt32(123456789);
    out->putInt64(-1);
    out->putUTF8String("金创药");
    out->putUTF8String("");
    out->Send();
    advance(0.3);
    Body expected = Body().boolean(true).i8(-2).i16(-2).i32(123456789).i64(-1).str("金创药").str("");
    EXPECT_EQ(server.lastRequest(820001), expected);
    Bytes raw = server.requests().back().raw;
    Bytes header(raw.begin(), raw.begin() + 14);
    // Numbers are big-endian: 00 0C 83 21 is 820001, and the last four bytes are the body length.
    // Writing that length as a single byte works only while the body stays under 256 bytes.
    EXPECT_EQ(header,
              (Bytes{0x20, 0x12, 0x00, 0x0C, 0x83, 0x21, 0, 0, 0, 0, 0, 0, 0, uint8_t(expected.size())}));

    ProbeScreen* screen = screenFor({7});
    screen->read = [](InputMessage* in) {
        EXPECT_EQ(in->getInt32(), 7);
        EXPECT_EQ(in->getUTF8String(), "金创药");
        EXPECT_EQ(in->getInt64(), 0x0102030405060708LL);
        EXPECT_EQ(in->getFloat(), 100.0f);
        EXPECT_TRUE(in->getbool());
        EXPECT_EQ(in->getInt16(), -2);
        EXPECT_EQ(in->getUTF8String(), "a");  // cut at its zero byte, the rest skipped
        EXPECT_EQ(in->getByte(), -1);
        // Zero left means each getter consumed just what was written. Had the string stopped right
        // after its zero byte, getByte() would have returned 'b', 98, and not -1.
        EXPECT_EQ(in->remaining(), 0);
    };
    // The string_view is given its length because one built from the literal alone would end at
    // the zero byte.
    server.push(7, Body()
                       .i32(7)
                       .str("金创药")
                       .i64(0x0102030405060708LL)
                       .f32(100)
                       .boolean(true)
                       .i16(-2)
                       .str(std::string_view("a\0b", 3))
                       .i8(-1));
    advance(0.3);
    // Also proves that the callback ran; without it the expectations inside could be skipped
    // unnoticed.
    EXPECT_EQ(screen->ids, std::vector<int>{7});
}

TEST_F(SessionFrames, PiecesAreJoinedAndEachFrameDispatchedOnce) {
    struct Case {
        const char* name;
        sandbox::Frame frame;
        // Sizes of the leading pieces; what remains of the frame goes as one more. An empty frame
        // is 11 bytes, so {4, 4} leaves 3, and the 13-byte frame of the last case leaves 1 after
        // twelve single bytes.
        std::vector<std::size_t> pieces;
    };
    const Case cases[] = {
        {"empty body, header in three pieces", sandbox::frame(7), {4, 4}},
        {"header and part of the body, then the rest", sandbox::frame(7, Body().i32(1).str("xyz")), {13}},
        {"one byte at a time", sandbox::frame(7, Body().i16(5)), std::vector<std::size_t>(12, 1)},
    };
    connect();
    ProbeScreen* screen = screenFor({7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->ids.clear();
        screen->read = [](InputMessage* in) { in->getBytes(nullptr, 0); };
        server.pushInPieces(c.frame.bytes(), c.pieces, 0.25);
        // With n sizes listed, the last piece is due at 0.25 * n seconds. For {4, 4} that is 0.5:
        // the check at 0.4 must find nothing, the one at 0.8 the whole frame.
        advance(0.25 * static_cast<double>(c.pieces.size()) - 0.1);
        EXPECT_TRUE(screen->ids.empty()) << "dispatched before its last piece";
        advance(0.4);
        EXPECT_EQ(screen->ids, std::vector<int>{7});
    }
}

TEST_F(SessionFrames, OneFrameInPerTickAndABodyIsReadInItsHeadersTick) {
    connect();
    ProbeScreen* screen = screenFor({7, 8, 9});
    std::vector<double> at;
    screen->read = [&at](InputMessage* in) {
        at.push_back(engine::Clock::instance().nowSeconds());
        in->getInt32();
    };
    // All three are pushed together, so the spacing measured below comes from the session's ticks
    // and not from the server.
    server.push(7, Body().i32(1));
    server.push(8, Body().i32(2));
    server.push(9, Body().i32(3));
    advance(1);
    // An ASSERT, because the lines below index three recorded times.
    ASSERT_EQ(screen->ids, (std::vector<int>{7, 8, 9}));
    // A tick apart each: the body of each frame is read in the tick that completes its header.
    EXPECT_NEAR(at[1] - at[0], 0.1, 0.02);
    EXPECT_NEAR(at[2] - at[1], 0.1, 0.02);
}

TEST_F(SessionFrames, ABigFrameIsWrittenOverSeveralTicksAndArrivesWhole) {
    connect();
    // With the server not reading, the socket buffers fill up and the 8 MiB frame gets stuck
    // partway.
    server.holdReading(true);
    std::string pattern(8 << 20, '\0');
    // i * 31 alone repeats every 256 bytes, which would hide a lost or swapped block. Adding i >>
    // 12 shifts the pattern by one every 4096 bytes: byte 0 is 0, byte 4096 is 1.
    for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<char>(i * 31 + (i >> 12));
    OutputMessage* big = OutputMessage::CreateOutputMessage(820100);
    big->putBytes(pattern.data(), static_cast<int>(pattern.size()));
    big->Send();
    OutputMessage* small = OutputMessage::CreateOutputMessage(820101);
    small->putInt32(5);
    small->Send();
    advance(0.5);
    // A frame stays at the head until its last byte is written, so the small one waits and cannot
    // end up in the middle of the big one.
    ASSERT_EQ(session().queuedFrames(), 2u);
    EXPECT_GT(session().queueHead()->getSendLeng(), 0);
    EXPECT_LT(session().queueHead()->getSendLeng(), session().queueHead()->getDataLenght());

    server.holdReading(false);
    advance(3);
    EXPECT_EQ(session().queuedFrames(), 0u);
    std::vector<sandbox::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].id, 820100);
    EXPECT_TRUE(requests[0].body == Body().raw(pattern)) << "the big frame was damaged";
    EXPECT_EQ(requests[1].id, 820101);
    EXPECT_EQ(requests[1].body, Body().i32(5));
}

TEST_F(SessionFrames, PreambleIsFirstOnItsConnectionEvenBehindQueuedFrames) {
    // Sent before there is a connection, these two wait in the queue. The preamble is created
    // last, in the connect callback, and still has to overtake them.
    OutputMessage::CreateOutputMessage(820001)->Send();
    OutputMessage::CreateOutputMessage(820002)->Send();
    events.afterConnect = [](bool connected) {
        if (connected) OutputMessage::CreateVrxOutputMessage()->SendVrx();
    };
    connect("localhost");
    advance(0.5);
    std::vector<sandbox::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].id, sandbox::Request::kPreamble);
    std::string text(requests[0].body.bytes().begin(), requests[0].body.bytes().end());
    EXPECT_EQ(text, "vrx_l7_forward\r\nHost:localhost:" + std::to_string(server.port()) + "\r\n\r\n");
    EXPECT_EQ(requests[1].id, 820001);
    EXPECT_EQ(requests[2].id, 820002);
    // A seven-letter host on port 8000: 37 bytes, no header and no terminator.
    EXPECT_EQ(OutputMessage::preambleText("abcdefg", 8000).size(), 37u);
}

TEST_F(SessionFrames, AReconnectDropsTheHalfReadAndTheHalfWrittenFrame) {
    connect();
    ProbeScreen* screen = screenFor({7});
    screen->read = [](InputMessage* in) { EXPECT_EQ(in->getInt32(), 2); };
    Bytes half = sandbox::frame(7, Body().i32(1)).bytes();
    // Seven of the 11 header bytes. If they survived the reconnect, the first four bytes of the
    // new frame would be taken as the old header's length.
    half.resize(7);
    server.pushBytes(half);
    server.holdReading(true);
    OutputMessage* big = OutputMessage::CreateOutputMessage(820100);
    std::string filler(8 << 20, 'x');
    big->putBytes(filler.data(), static_cast<int>(filler.size()));
    big->Send();
    OutputMessage::CreateOutputMessage(820101)->Send();
    advance(0.5);
    // Makes sure the big frame is partly written; one not yet begun would be kept for the new
    // connection, as the small one is.
    ASSERT_GT(session().queueHead()->getSendLeng(), 0);

    connect();
    // Only after the reconnect, since reading earlier would let the big frame drain through the
    // old connection.
    server.holdReading(false);
    server.push(7, Body().i32(2));
    advance(1);
    EXPECT_EQ(screen->ids, std::vector<int>{7});
    EXPECT_EQ(events.errors, 0);
    std::vector<sandbox::Request> requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().id, 820101);
    EXPECT_EQ(requests.back().connection, 2) << "the small frame goes on the new connection";
    EXPECT_EQ(server.count(820100), 0) << "the frame begun on the old connection is not resent";
}

TEST_F(SessionFrames, KeepAliveEvery120SecondsOfConnectedTimeWhileOtherTrafficFlows) {
    connect();
    ProbeScreen* screen = screenFor({7});
    // Stays in force for all twelve requests, and answers with id 7, the one the screen listens
    // to.
    server.replyAlways(820001, sandbox::frame(7));
    for (int i = 0; i < 12; ++i) {
        // A request every 9.9 seconds shows that the keep-alive timer is not restarted by other
        // traffic.
        OutputMessage::CreateOutputMessage(820001)->Send();
        advance(9.9);
    }
    EXPECT_EQ(server.count(msg::kKeepAlive), 0);  // 118.8 s
    advance(1.5);
    EXPECT_EQ(server.count(msg::kKeepAlive), 1);
    EXPECT_EQ(server.lastRequest(msg::kKeepAlive), Body());
    // The clock goes from 120.3 to 239.3 seconds, just short of the second keep-alive at 240; the
    // next step reaches 240.8.
    advance(119);
    EXPECT_EQ(server.count(msg::kKeepAlive), 1);
    advance(1.5);
    EXPECT_EQ(server.count(msg::kKeepAlive), 2);
    EXPECT_EQ(screen->ids.size(), 12u);
}

}  // namespace
}  // namespace game::test
