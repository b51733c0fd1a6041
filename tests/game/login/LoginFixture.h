// The way in played from the real cover: the scene's own screen stack with the cover at its
// bottom, the sandbox as home server and game server at once, a local account, and a stand-in for
// the application's Java part that tells the device's texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "activity/centre/GameHotActivityLayer.h"
#include "base/GameConfig.h"
#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "base/JavaPart.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/java/DesktopJavaBridge.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Director.h"
#include "entry/cover/GameCover.h"
#include "entry/cover/LoginMessages.h"
#include "entry/platform/JavaCallbacks.h"
#include "sandbox/Sandbox.h"
#include "support/GameTest.h"

namespace game::test {

class LoginTest : public GameTest {
protected:
    static constexpr const char* kAccount = "tester";
    static constexpr const char* kVersion = "2.3.1";
    static constexpr const char* kModel = "Pixel 7";
    static constexpr const char* kRelease = "13";
    static constexpr const char* kPhone = "13800000000";

    void SetUp() override {
        auto bridge = std::make_unique<engine::DesktopJavaBridge>();
        for (auto [method, text] : {std::pair{"getAppVersionName", kVersion}, std::pair{"getModel", kModel},
                                    std::pair{"getRelease", kRelease}, std::pair{"getPhoneNum", kPhone},
                                    std::pair{"getMACAddress", "00:1a:2b:3c:4d:5e"}}) {
            std::string answer = text;
            bridge->registerMethod(javapart::kActivityClass, method, "()Ljava/lang/String;",
                                   [answer](const auto&) -> engine::JavaValue { return answer; });
        }
        engine::JavaBridge::install(std::move(bridge));
        m_savedConfig = GameConfig::instance();
        GameConfig& config = GameConfig::instance();
        config.account = kAccount;
        config.isSDK = "";
        GameTest::SetUp();
        config.g_ip = "127.0.0.1";
        config.g_port = std::to_string(server.port());
        // Read again now that the server listens: the sample server list names its port.
        server.clearSamples();
        server.loadSamples(sandbox::samplesFolder());
        frame();
    }
    void TearDown() override {
        GameTest::TearDown();
        GameConfig::instance() = m_savedConfig;
        engine::JavaBridge::install(std::make_unique<engine::DesktopJavaBridge>());
    }

    // The publisher edition, whose Java part goes on after the update check and logs in as
    // `openid` with `token`.
    void usePublisher(const std::string& openid, const std::string& token) {
        GameConfig::instance().isSDK = GameConfig::kPublisherEdition;
        auto& java = static_cast<engine::DesktopJavaBridge&>(engine::JavaBridge::instance());
        java.registerMethod(javapart::kActivityClass, "checkUpdate", "()V",
                            [](const auto&) -> engine::JavaValue {
                                JavaCallbacks::updateCallBack(3);
                                return {};
                            });
        java.registerMethod(javapart::kActivityClass, "callLogin", "()V",
                            [openid, token](const auto&) -> engine::JavaValue {
                                JavaCallbacks::startGame(openid, token, "pay", "pf", "pfkey");
                                return {};
                            });
    }
    GameCover* cover() const { return GameCover::sharedInstance(); }
    GameLayer* top() const { return GameLayerManager::getTopLayer(); }
    static std::string mac() { return engine::Settings::instance().getString(GameCover::kMacAddressKey); }

    // "登 录", then the home server's answer: the cover offers to enter.
    // What the road's first two requests carry for this fixture's account and device.
    static sandbox::Body serverListRequest() {
        return sandbox::Body().str(kAccount).str(kVersion).str(kModel).str(kRelease).str(kPhone).str(
            "001a2b3c4d5e");
    }
    static sandbox::Body loginRequest() {
        return sandbox::Body()
            .str(kAccount)
            .str("sandbox-key-1")
            .str("001a2b3c4d5e")
            .str(kVersion)
            .str("p1")
            .str("s1")
            .str("");
    }
    void logInToHome() {
        tap("登 录");
        advance(0.5);
    }
    // A tap on the cover's empty middle, as the prompt asks.
    void tapToEnter() {
        tap(engine::Vec2(480, 420));
        advance(1.0);
    }
    // Puts away the activity centre that the first feature list opens over the main screen, as
    // the player closes it.
    void closeActivityCentre() {
        if (auto* centre = dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer()))
            centre->closeButtonEvent(nullptr, 0);
    }
    // A swipe through the touch dispatcher.
    void swipe(engine::Vec2 from, engine::Vec2 to) {
        engine::Touch touch(2, from);
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.touchBegan(&touch);
        touch.moveTo(to);
        touches.touchMoved(&touch);
        touches.touchEnded(&touch);
    }
    // Request ids in arrival order, the preamble as -1.
    std::vector<int> requestIds() const {
        std::vector<int> ids;
        for (const auto& r : server.requests()) ids.push_back(r.id);
        return ids;
    }
    // The newest dialog on the stack, or null.
    GameDialog* dialog() const {
        GameDialog* found = nullptr;
        for (GameDialog* d : findAll<GameDialog>()) found = d;
        return found;
    }
    // Whether a toast with this text is up.
    bool toasted(std::string_view text) const {
        for (const auto& child : scene()->children()) {
            auto* box = dynamic_cast<GameFadebox*>(child.get());
            if (box && box->label() && box->label()->getText() == text) return true;
        }
        return false;
    }
    // Presses the dialog's OK (true) or its close button (false).
    void answerDialog(bool ok) {
        GameDialog* d = dialog();
        ASSERT_NE(d, nullptr) << "no dialog is open";
        if (ok) {
            tap("确定");
        } else {
            d->closeButtonEvent(nullptr, 32);
        }
        advance(0.2);
    }
    static const sandbox::Body serverList(std::string_view domain1, std::string_view domain2,
                                          const std::vector<sandbox::Body>& servers) {
        sandbox::Body body;
        body.str("key-7").str(domain1).str(domain2).i32(static_cast<int32_t>(servers.size()));
        for (const auto& s : servers) body.append(s);
        return body;
    }
    sandbox::Body serverEntry(int id, std::string_view name, int state, bool recommended,
                              std::string_view domain, std::string_view role = "",
                              std::string_view stateText = "") const {
        return sandbox::Body()
            .i32(id)
            .str(name)
            .str("127.0.0.1")
            .i32(server.port())
            .i32(state)
            .str(role)
            .boolean(recommended)
            .str(domain)
            .str(fmt::format("proxy-{}", id))
            .str(stateText);
    }

private:
    GameConfig m_savedConfig;
};

}  // namespace game::test
