// The sandbox: its sample replies (the line format, the answers they give over the wire) and the
// moment it answers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/scene/Director.h"
#include "sandbox/SampleReplies.h"
#include "support/GameTest.h"
#include "tests/game/base/SessionProbe.h"

namespace game::test {
namespace {

TEST(SampleLines, ReadEveryValueTypeAndRejectMalformedLines) {
    struct Case {
        const char* line;
        bool ok;
        int request, reply, code;
        Body body;
    };
    const Case cases[] = {
        {"81011 : i8 1", true, 81011, 81011, 0, Body().i8(1)},
        {"11052 > 11053 : i32 -2 str \"一区 \\\"新\\\"\" i64 9000000000", true, 11052, 11053, 0,
         Body().i32(-2).str("一区 \"新\"").i64(9000000000LL)},
        {"5 error 3 : str \"维护中\"", true, 5, 5, 3, Body().str("维护中")},
        {"6 : bool 1 i16 -2 f32 1.5 hex 00ff", true, 6, 6, 0,
         Body().boolean(true).i16(-2).f32(1.5f).raw(Bytes{0, 0xFF})},
        {"7 :", true, 7, 7, 0, Body()},
        {"7 i32 1", false, 0, 0, 0, {}},
        {"x : i32 1", false, 0, 0, 0, {}},
        {"7 : i32 one", false, 0, 0, 0, {}},
        {"7 : str \"open", false, 0, 0, 0, {}},
        {"7 : hex 0", false, 0, 0, 0, {}},
        {"7 error 0 : i8 1", false, 0, 0, 0, {}},
        {"7 : u32 1", false, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        int request = 0;
        sandbox::Frame reply;
        ASSERT_EQ(sandbox::parseSampleLine(c.line, request, reply), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(request, c.request);
        EXPECT_EQ(reply.id, c.reply);
        EXPECT_EQ(reply.code, c.code);
        EXPECT_EQ(reply.body, c.body);
    }
}

class Sandbox : public GameTest {};

TEST_F(Sandbox, SampleFilesOfAFolderAnswerAfterScriptsAreUsedUp) {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "sandbox-samples";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "a.txt")
        << "# two replies to one request\n820001 : i32 1\n820001 > 820002 : str \"二\"\n";
    std::ofstream(folder / "b.txt") << "820003 : i8 3\nbroken line\n";
    std::ofstream(folder / "c.dat") << "820004 : i8 4\n";
    server.clearSamples();  // only this folder's samples
    EXPECT_EQ(server.loadSamples(folder.string()), 1);
    connect();
    ProbeScreen* screen = ProbeScreen::create();
    scene()->addChild(screen);
    screen->handlers.on({820001, 820002, 820003, 820004}, &ProbeScreen::onMessage);
    std::vector<std::string> texts;
    screen->read = [&texts](InputMessage* in) {
        if (in->getMsgId() == 820002) {
            texts.push_back(in->getUTF8String());
        } else {
            in->getBytes(nullptr, 0);
            texts.push_back(std::to_string(in->getLeng()));
        }
    };
    server.reply(820001, Body().i32(9).i32(9));  // a script goes before the samples, once
    for (int id : {820001, 820001, 820003, 820004}) {
        OutputMessage::CreateOutputMessage(id)->Send();
        advance(0.5);
    }
    EXPECT_EQ(screen->ids, (std::vector<int>{820001, 820001, 820002, 820003}));
    EXPECT_EQ(texts, (std::vector<std::string>{"8", "4", "二", "1"}));
    std::filesystem::remove_all(folder);
}

// A frame may last long in real time (a busy machine, a slow draw) while the server's thread is
// free to run: still the answer waits for the frame's end and is handled on the session's next
// tick, never in the tick that wrote the request, so every run counts the same ticks.
TEST_F(Sandbox, AnswersWaitForTheEndOfTheFrameHoweverLongItLasts) {
    connect();
    ProbeScreen* screen = ProbeScreen::addTo(scene(), {820005});
    server.replyAlways(820005, Body().i32(5));
    OutputMessage::CreateOutputMessage(820005)->Send();
    int64_t before = session().bytesSent();
    // Frames without the rig's settling, until the session's tick has written the request.
    for (int i = 0; i < 12 && session().bytesSent() == before; ++i)
        engine::Director::instance().mainLoop(kFrame);
    ASSERT_GT(session().bytesSent(), before);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.count(820005), 0) << "read before the frame ended";
    EXPECT_EQ(session().pendingInput(), 0) << "answered before the frame ended";
    EXPECT_TRUE(screen->ids.empty()) << "handled in the tick that asked";

    frame();  // the frame's end: read, answered and on its way
    EXPECT_EQ(server.count(820005), 1);
    EXPECT_GT(session().pendingInput(), 0);
    EXPECT_TRUE(screen->ids.empty());
    advance(kSessionTick);
    EXPECT_EQ(screen->ids, std::vector<int>{820005});
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST(SampleLines, AWhenClauseAnswersOnlyTheRequestsItNames) {
    sandbox::SampleReplies samples;
    EXPECT_EQ(samples.loadText("820000 when i32 12 : i32 2\n"
                               "820000 : i32 1\n"
                               "820000 when i32 14 str \"x\" : i32 3\n"),
              0);
    auto first = [&](const sandbox::Body& request) {
        auto replies = samples.repliesTo(820000, request.bytes());
        return replies.empty() ? -1 : sandbox::BodyReader(replies[0].body).i32();
    };
    EXPECT_EQ(first(sandbox::Body().i32(12).i32(0)), 2);
    EXPECT_EQ(first(sandbox::Body().i32(1).i32(0)), 1);
    EXPECT_EQ(first(sandbox::Body().i32(14).str("x")), 3);
    EXPECT_EQ(first(sandbox::Body().i32(14).str("y")), 1);
    EXPECT_EQ(samples.repliesTo(820000).size(), 3u);
    EXPECT_EQ(samples.loadText("820000 when : i32 1\n820000 when i32 : i32 1\n"), 1);
    // Only a request id with such a line answers by what was asked.
    EXPECT_EQ(samples.loadText("80001 : i32 1\n"), 0);
    EXPECT_TRUE(samples.answersByRequest(820000));
    EXPECT_FALSE(samples.answersByRequest(80001));
    EXPECT_FALSE(samples.answersByRequest(1));
}

}  // namespace
}  // namespace game::test
