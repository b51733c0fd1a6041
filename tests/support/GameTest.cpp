#include "support/GameTest.h"

#include <stdlib.h>

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "base/GameConfig.h"
#include "base/GameLabelTTF.h"
#include "common/CoolDown.h"
#include "common/GameLayerManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "sandbox/Frame.h"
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

namespace {

// The project's asset folder, for the stand-in art and data files.
std::string assetFolder() {
    const char* source = std::getenv("WUXIA_SOURCE_DIR");
    return std::string(source ? source : ".") + "/assets";
}

}  // namespace

void GameTest::SetUp() {
    // WUXIA_TEST_LOG=1 shows the game's log lines while a test runs.
    engine::setLogToStderr(std::getenv("WUXIA_TEST_LOG") != nullptr);
    // A settings folder of this case's own, so no case sees another's saved settings.
    std::string pattern = (std::filesystem::temp_directory_path() / "wuxia-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dataFolder = pattern;
    auto& files = engine::FileUtils::instance();
    files.setWritablePath(m_dataFolder + "/");
    // Every case starts from the project's assets, whatever an earlier case pointed them at.
    std::vector<std::string> roots{assetFolder()};
    if (files.searchRoots() != roots) {
        files.setSearchRoots(roots);
        engine::StandInArt::instance().load();
    }
    // Nor any animation file loaded: an earlier case may have emptied the engine's caches under
    // files the packer still counts, and a screen would find their frames gone.
    AnimatePacker& packer = *Singleton<AnimatePacker>::getInstance();
    for (const std::string& file :
         std::vector<std::string>(packer.loadedFiles().begin(), packer.loadedFiles().end()))
        packer.freeAnimations(file);
    engine::Clock::instance().setManual(true);
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setDesignSize({960, 640});
    director.setFrameSize({960, 640});
    GameScene::purgeInstance();
    director.runWithScene(GameScene::Instance());
    InputMessage::resetOverrunCount();
    ASSERT_TRUE(server.start());
    // Read once the server listens: the sample server list names the sandbox's own port.
    server.loadSamples(sandbox::samplesFolder());
    // The sandbox is the home server, and the game logs in directly with a local account.
    m_savedConfig = GameConfig::instance();
    GameConfig& config = GameConfig::instance();
    config.g_ip = "127.0.0.1";
    config.g_port = std::to_string(server.port());
    config.isSDK = "";
    if (config.account.empty()) config.account = "test-player";
}

void GameTest::TearDown() {
    GameConfig::instance() = m_savedConfig;
    if (!m_allowOverruns) {
        EXPECT_EQ(InputMessage::overrunCount(), 0) << "a reply was read past its end";
    }
    engine::Director::instance().reset();
    GameScene::purgeInstance();
    server.stop();
    std::error_code ignored;
    std::filesystem::remove_all(m_dataFolder, ignored);
}

void GameTest::connect(std::string_view host) {
    scene()->connect(host, server.port(), &events);
    for (int i = 0; i < 60 && !session().isConnected(); ++i) frame();
    ASSERT_TRUE(session().isConnected()) << "no connection to the sandbox";
}

void GameTest::coverAndUncover(bool hideBelow, double covered, double after) {
    GameLayer* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, hideBelow);
    advance(covered);
    GameLayerManager::removeLayer(cover, hideBelow);
    advance(after);
}

void GameTest::advance(double seconds, float step) {
    int frames = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < std::max(frames, 1); ++i) frame(step);
}

namespace {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void GameTest::clearElsewherePastTheLock(double answerAfter) {
    GameLayer* other = GameLayer::create();
    GameLayerManager::addLayer(other, false);
    {
        CoolDown clear(other, CoolDown::kQueueClear);
        clear.listen();
        clear.offer(20, {cooldown::kTraining, 0});
        server.replyAfter(CoolDown::kQueueClear.buy, answerAfter,
                          sandbox::frame(CoolDown::kQueueClear.buy, sandbox::Body()));
        clear.buy();
        advance(21);
    }
    GameLayerManager::removeLayer(other, false);
}

void GameTest::frame(float dt) {
    double start = threadSeconds();
    engine::Director::instance().mainLoop(dt);
    m_slowestFrame = std::max(m_slowestFrame, threadSeconds() - start);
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

void GameTest::drag(engine::Vec2 from, engine::Vec2 by) {
    engine::Touch touch(1, from);
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(&touch);
    for (int i = 1; i <= 10; ++i) {
        touch.moveTo(from + by * (static_cast<float>(i) / 10));
        touches.touchMoved(&touch);
    }
    touches.touchEnded(&touch);
    frame();
}

void GameTest::collect(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (!node) return;
    visit(node);
    for (const auto& child : node->children()) collect(child.get(), visit);
}

engine::Label* GameTest::labelShowing(std::string_view text) const {
    // The newest match wins: a caption on the top screen is added after the ones it covers.
    engine::Label* found = nullptr;
    for (engine::Label* label : findAll<engine::Label>()) {
        if (label->string() == text && label->isVisibleOnScreen()) found = label;
    }
    return found;
}

bool GameTest::tap(std::string_view text) {
    engine::Label* label = labelShowing(text);
    if (!label) {
        ADD_FAILURE() << "nothing on screen shows \"" << text << "\"";
        return false;
    }
    engine::Size size = label->contentSize();
    tap(label->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    return true;
}

void GameTest::tap(const engine::Node* node) {
    if (!node) {
        ADD_FAILURE() << "nothing to tap";
        return;
    }
    engine::Size size = node->contentSize();
    tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

bool GameTest::showsText(std::string_view text) const {
    for (engine::Label* label : findAll<engine::Label>()) {
        if (label->string() == text && label->isVisibleOnScreen()) return true;
    }
    // Rich text wraps into several pieces: compare the whole text it was given.
    for (GameLabelTTF* label : findAll<GameLabelTTF>()) {
        if (label->getText() == text && label->isVisibleOnScreen()) return true;
    }
    return false;
}

std::vector<std::string> GameTest::textsShown() const {
    std::vector<std::string> texts;
    for (engine::Label* label : findAll<engine::Label>()) {
        if (label->isVisibleOnScreen()) texts.push_back(label->string());
    }
    return texts;
}

}  // namespace game::test
