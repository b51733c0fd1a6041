// The help desk played from the main screen against the sandbox's web interface on loopback:
// real HTTP both ways, answers arriving on the main loop as the frames run.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include <fmt/format.h>
#include "base/GameConfig.h"
#include "common/GameLayerManager.h"
#include "desktop/JavaStandIn.h"
#include "engine/java/DesktopJavaBridge.h"
#include "engine/net/HttpClient.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/platform/PlatformHelper.h"
#include "help/helpdesk/GameHelpLayer.h"
#include "sandbox/HelpDesk.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "ui/GameTouchMenu.h"

namespace game::test {

// Points the game at a help desk and makes it the one it signs for.
inline void useHelpDesk(const sandbox::HelpDesk& desk) {
    GameConfig& config = GameConfig::instance();
    config.helpHost = desk.host();
    config.helpGameId = sandbox::HelpDesk::kGameId;
    config.helpSignKey = sandbox::HelpDesk::kSignKey;
}

// Runs frames, letting real time pass, until no HTTP answer is outstanding (three seconds at most).
inline void settleHttp(GameTest& t) {
    for (int i = 0; i < 300; ++i) {
        t.frame();
        if (engine::HttpClient::instance().pending() == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    t.advance(0.1);
}

// The main screen's top menu item "帮助".
inline void openHelpDesk(GameTest& t) {
    enterMainScreen(t);
    GameMainLayer* main = GameMainLayer::existing();
    GameMenuLayer* hud = main ? main->menuLayer() : nullptr;
    engine::Node* item = hud && hud->topMenu() ? hud->topMenu()->getChildByTag(hud::kHelp) : nullptr;
    ASSERT_NE(item, nullptr) << "the top menu has no help item";
    engine::Size size = item->contentSize();
    t.tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
    t.advance(0.2);
    settleHttp(t);
}

class HelpDeskTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(desk.start());
        useHelpDesk(desk);
        host::JavaStandIn::install({});
        enterMainScreen(*this);
        LoginUserData& player = GameLayerManager::instance()->m_userData;
        player.m_userId = kPlayerId;
        player.m_nickName = kNickname;
        player.m_vipLevel = 3;
        player.m_rechargeTotal = 1234;
        player.m_rechargeMonth = 99;
    }
    void TearDown() override {
        engine::HttpClient::instance().shutdown();
        PlatformHelper::Destroy();
        engine::JavaBridge::install(std::make_unique<engine::DesktopJavaBridge>());
        GameTest::TearDown();
    }
    GameHelpLayer* helpWindow() const {
        return dynamic_cast<GameHelpLayer*>(GameLayerManager::getTopLayer());
    }
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::Size size = node->contentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.1);
        settleHttp(*this);
    }
    void tapText(std::string_view text) {
        tap(text);
        advance(0.1);
        settleHttp(*this);
    }
    int callsOf(const std::string& action) const {
        int count = 0;
        for (const auto& call : desk.calls()) count += call.action == action;
        return count;
    }

    // Beyond 32 bits, and a nickname that would break a query written by hand.
    static constexpr long long kPlayerId = 5000000001LL;
    static constexpr const char* kNickname = "萧&萧=1";
    sandbox::HelpDesk desk;
};

}  // namespace game::test
