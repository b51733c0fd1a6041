// Fixture for game tests: the game's scene with its session, a hand-stepped clock, and the
// sandbox server on a free loopback port. `advance` runs real frames and, after each, waits until
// the server has read and answered what the client wrote and its answers can be read, so a test
// never sleeps and never races the server's thread. A test fails when a reply was read past its
// end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameConfig.h"
#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "base/OutputMessage.h"
#include "engine/text/Label.h"
#include "sandbox/Server.h"

namespace game::test {

using sandbox::Body;
using sandbox::Bytes;

// Records what the session reports to its owner, one line an event.
class SocketEvents : public GameSocketCallBack {
public:
    void onSocketErr(int error, std::string_view where) override;
    void onConnectResult(bool connected, std::string_view text) override;
    void onBeKick() override;
    void onReConnect() override;
    // Runs after each connect result (a test's stand-in for the login cover).
    std::function<void(bool)> afterConnect;
    std::vector<std::string> lines;
    int errors = 0;
};

class GameTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    // The scene's tick: the session writes and reads one frame each way on it.
    static constexpr float kSessionTick = 0.1f;

    void SetUp() override;
    void TearDown() override;

public:
    // What a player does and sees; tour rows play through these too.
    // Connects the session to the sandbox and runs frames until the connection is up.
    void connect(std::string_view host = "127.0.0.1");
    // Runs frames of the test's frame step covering `seconds`, settling the server after each; a
    // longer `step` is for long waits where only timers count (the scheduler never fires a timer
    // twice in a frame).
    void advance(double seconds) { advance(seconds, m_frameStep); }
    void advance(double seconds, float step);
    // Asks with `ask` while the server holds `reply` past the reply lock's 20 s wait, and lets the
    // wait go by: the answer then comes 4 s later, after whatever the player does next.
    void askPastTheLock(int msgId, sandbox::Frame reply, const std::function<void()>& ask) {
        server.replyAfter(msgId, 25, std::move(reply));
        ask();
        advance(21);
    }
    // Another screen asks to clear a queue and is closed once the reply lock has given up; the
    // clear's answer, which names no queue, comes `answerAfter` seconds after it was asked.
    void clearElsewherePastTheLock(double answerAfter = 25);
    void frame(float dt = kFrame);
    // What a screen lives through under another: a bare screen is pushed over the top one
    // (`hideBelow` as the stack's push takes it) for `covered` seconds, then popped, then `after`
    // seconds run.
    void coverAndUncover(bool hideBelow = false, double covered = 0.3, double after = 0.5);
    // The CPU time of the slowest frame since the last reset, in seconds: the game's own work in
    // the frame, without the wait for the server.
    double slowestFrame() const { return m_slowestFrame; }
    void resetSlowestFrame() { m_slowestFrame = 0; }
    // A tap at a design point, through the touch dispatcher.
    void tap(engine::Vec2 at);
    // A tap on the middle of the visible text, as a player taps a caption; whatever is on top at
    // that point gets it, so a covered or disabled control does not react. Fails the test when
    // nothing shows the text.
    bool tap(std::string_view text);
    // A tap on the middle of a node (a button, a cell), as a player taps it; fails the test when
    // there is none.
    void tap(const engine::Node* node);
    // A finger down at `from`, ten even moves by `by`, then up, and a frame.
    void drag(engine::Vec2 from, engine::Vec2 by);
    // The newest visible label showing exactly this text, or null.
    engine::Label* labelShowing(std::string_view text) const;

    GameScene* scene() const { return GameScene::current(); }
    GameSession& session() const { return GameScene::current()->session(); }
    // Whether some label on the scene shows exactly this text (a rich-text label: its whole text).
    bool showsText(std::string_view text) const;
    // Every visible plain text, for failure messages.
    std::vector<std::string> textsShown() const;
    // Every node of type T on the scene, in drawing order of the tree walk.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        collect(scene(), [&found](engine::Node* node) {
            if (auto* t = dynamic_cast<T*>(node)) found.push_back(t);
        });
        return found;
    }
    // For tests that feed malformed replies on purpose: reads past the end do not fail them.
    void allowOverruns() { m_allowOverruns = true; }
    // A test that asks only what the game does, not how it animates, may run a frame a session
    // tick: every exchange with the server goes as at 60 frames a second, in a sixth of the frames.
    void runFramesOfATick() { m_frameStep = kSessionTick; }

    sandbox::Server server;
    SocketEvents events;

private:
    static void collect(engine::Node* node, const std::function<void(engine::Node*)>& visit);
    void settle();
    bool m_allowOverruns = false;
    float m_frameStep = kFrame;
    double m_slowestFrame = 0;
    std::string m_dataFolder;
    GameConfig m_savedConfig;
};

}  // namespace game::test
