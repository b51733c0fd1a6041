#include "support/GameTest.h"

#include <chrono>
#include <functional>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "sandbox/Sandbox.h"

namespace game::test {

void SocketEvents::onSocketErr(int error, std::string_view where) {
    ++errors;
    lines.push_back(fmt::format("error {} {}", error, where));
}

void SocketEvents::onConnectResult(bool connected, std::string_view text) {
    lines.push_back(fmt::format("connect {} {}", connected, text));
    if (afterConnect) afterConnect(connected);
}

void SocketEvents::onBeKick() {
    lines.push_back("kick");
}

void SocketEvents::onReConnect() {
    lines.push_back("reconnect");
}

void GameTest::SetUp() {
    engine::setLogToStderr(false);
    engine::Clock::instance().setManual(true);
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setDesignSize({960, 640});
    director.setFrameSize({960, 640});
    GameScene::purgeInstance();
    director.runWithScene(GameScene::Instance());
    InputMessage::resetOverrunCount();
    server.loadSamples(sandbox::samplesFolder());
    ASSERT_TRUE(server.start());
}

void GameTest::TearDown() {
    if (!m_allowOverruns) {
        EXPECT_EQ(InputMessage::overrunCount(), 0) << "a reply was read past its end";
    }
    engine::Director::instance().reset();
    GameScene::purgeInstance();
    server.stop();
}

void GameTest::connect(std::string_view host) {
    scene()->connect(host, server.port(), &events);
    for (int i = 0; i < 60 && !session().isConnected(); ++i) frame();
    ASSERT_TRUE(session().isConnected()) << "no connection to the sandbox";
}

void GameTest::advance(double seconds) {
    int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < std::max(frames, 1); ++i) frame();
}

void GameTest::frame() {
    engine::Director::instance().mainLoop(kFrame);
    settle();
}

void GameTest::settle() {
    GameSession& s = session();
    uint16_t port = s.isConnected() ? s.localPort() : 0;
    sandbox::Server::Settled settled =
        server.sync(engine::Clock::instance().nowSeconds(), port, port ? s.bytesSent() : 0);
    if (!settled.ok) {
        ADD_FAILURE() << "the sandbox did not take what the client wrote";
        return;
    }
    if (!port) return;
    // What the server wrote is on its way through the loopback; wait (bounded) until it can be
    // read, so the next frame sees it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (s.bytesReceived() + s.pendingInput() < settled.sentToClient) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the server's bytes never reached the client";
            return;
        }
        std::this_thread::yield();
    }
}

void GameTest::tap(engine::Vec2 at) {
    engine::Touch touch(1, at);
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(&touch);
    touches.touchEnded(&touch);
}

void GameTest::collect(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (!node) return;
    visit(node);
    for (const auto& child : node->children()) collect(child.get(), visit);
}

bool GameTest::showsText(std::string_view text) const {
    for (engine::Label* label : findAll<engine::Label>()) {
        if (label->string() == text && label->isVisibleOnScreen()) return true;
    }
    return false;
}

}  // namespace game::test
