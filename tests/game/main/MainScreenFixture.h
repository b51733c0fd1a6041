// The main screen reached as a player reaches it: logged in from the real cover over the sandbox,
// with the guide step and the open features a case chooses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/menus/GameMenuItemImage.h"
#include "common/menus/GameTouchMenu.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMainMenuButtonLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "social/chat/GameChatMessageCache.h"
#include "tests/game/login/LoginFixture.h"

namespace game::test {

class MainScreenTest : public LoginTest {
protected:
    // What lives for a login is made afresh for each case.
    void SetUp() override {
        forgetLogin();
        LoginTest::SetUp();
    }
    void TearDown() override {
        LoginTest::TearDown();
        forgetLogin();
    }
    static void forgetLogin() {
        GameMainLayer::clean();
        GameUnopenedFun::purgeInstance();
        GameGuideCache::purgeSharedGuideCache();
        GameChatMessageCache::purgeSharedChatMsgCache();
    }
    // Every feature that has an open flag.
    static std::vector<int> allFeatures() {
        return {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    }

    // The player record of the sample player, at another guide step.
    static Body playerRecord(std::string_view step, int legionId = 0, int forceId = 1) {
        return Body()
            .i64(10001)
            .str("萧萧")
            .i32(1325)
            .i32(12)
            .i32(3)
            .i32(880)
            .i32(52000)
            .i32(200000)
            .i32(80)
            .i32(100)
            .i32(5000)
            .i32(0)
            .i32(320)
            .str("")
            .i32(forceId)
            .str("正气盟")
            .i32(1)
            .str("")
            .i32(1500)
            .str("1325")
            .i32(legionId)
            .str(step)
            .i32(5)
            .str("")
            .i32(2)
            .i32(600)
            .i32(100)
            .i32(50)
            .i32(0);
    }
    static Body featureList(const std::vector<int>& ids) {
        Body body;
        body.i32(static_cast<int32_t>(ids.size()));
        for (int id : ids) body.i32(id);
        return body;
    }

    // Logs in at `step` with `features` open; the main screen is on top afterwards.
    void enterGame(std::string_view step = "100", const std::vector<int>& features = allFeatures(),
                   int legionId = 0) {
        server.reply(msg::kPlayerRecord, playerRecord(step, legionId));
        server.reply(msg::kOpenFunList, featureList(features));
        logInToHome();
        tapToEnter();
        closeActivityCentre();
        advance(0.5);
    }

    GameMainLayer* mainScreen() const { return GameMainLayer::existing(); }
    GameMenuLayer* hud() const { return mainScreen() ? mainScreen()->menuLayer() : nullptr; }
    GameLayerManager& manager() const { return *GameLayerManager::instance(); }

    // Where a node's centre is on screen.
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size size = node->contentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(centreOf(node));
    }
    // A press at `from`, moved to `to` and lifted there.
    void drag(engine::Vec2 from, engine::Vec2 to) { swipe(from, to); }

    // The captions of a strip's entries, in order.
    static std::vector<std::string> captions(const GameMainMenuButtonLayer* strip) {
        std::vector<std::string> out;
        if (!strip) return out;
        for (engine::MenuItem* item : strip->items()) {
            if (auto* image = dynamic_cast<GameMenuItemImage*>(item)) out.push_back(image->getLabelText());
        }
        return out;
    }
    // The tags of a menu's entries, in order.
    static std::vector<int> tags(const engine::Menu* menu) {
        std::vector<int> out;
        if (!menu) return out;
        for (engine::MenuItem* item : menu->items()) out.push_back(item->tag());
        return out;
    }
    static engine::MenuItem* entry(const engine::Menu* menu, int tag) {
        if (!menu) return nullptr;
        for (engine::MenuItem* item : menu->items()) {
            if (item->tag() == tag) return item;
        }
        return nullptr;
    }
    // Taps a main button and lets its strip finish moving.
    void pressMainButton(int tag) {
        tapNode(hud()->mainButton(tag));
        advance(0.6);
    }
};

}  // namespace game::test
