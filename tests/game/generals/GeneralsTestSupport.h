// Shared steps of the tests of generals and cultivation: opening the generals window with chosen
// tabs present, finding its pages, tapping controls, and the cultivation windows' ways in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "common/GameDialogBase.h"
#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "general/generals/GameGeneralLayer.h"
#include "support/GameTest.h"
#include "ui/UITimeController.h"

namespace game::test {

// Sample generals (sandbox/replies/generals.txt).
constexpr long long kLiu = 101, kShen = 102, kLei = 103;
constexpr long long kQingfengSword = 7001, kAmulet = 7104;

inline void setFeatureOpen(int feature, bool open) {
    const auto& features = GameUnopenedFun::kFlagFeatures;
    auto at = std::find(features.begin(), features.end(), feature);
    if (at != features.end()) GameLayerManager::instance()->m_funOpen[at - features.begin()] = open;
}

inline GameGeneralLayer* openGenerals(GameTest& t, int tab, double settle = 0.5) {
    GameGeneralLayer* window = GameGeneralLayer::create(tab);
    GameLayerManager::addLayer(window, false);
    t.advance(settle);
    return window;
}

// The one cool-down box on screen shows its time yellow while its action is allowed during it and
// red while it blocks, at once and through the seconds that follow.
inline void expectCoolDownColour(GameTest& t, bool allowed) {
    auto cools = t.findAll<UITimeController>();
    ASSERT_EQ(cools.size(), 1u) << allowed;
    engine::Color3B want = allowed ? engine::Color3B{255, 255, 0} : engine::Color3B{255, 0, 0};
    EXPECT_EQ(cools[0]->getTimeItem()->color(), want) << allowed;
    t.advance(2);
    EXPECT_EQ(cools[0]->getTimeItem()->color(), want) << allowed;
}

// Taps the middle of a node as the player sees it.
inline void tapNode(GameTest& t, engine::Node* node, double settle = 0.3) {
    ASSERT_NE(node, nullptr);
    engine::Size size = node->contentSize();
    engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    t.tap(at);
    t.advance(settle);
}

// The player's way to a cultivation window: the activity strip of the main screen, then `entry`.
inline void openFromActivityStrip(GameTest& t, std::string_view entry) {
    GameMainLayer* main = GameMainLayer::existing();
    ASSERT_NE(main, nullptr);
    tapNode(t, main->menuLayer()->mainButton(hud::kActivityButton));
    t.advance(0.5);
    t.tap(entry);
    t.advance(0.5);
}

// A slow server: a tab's action (`act`) is answered after the reply lock gave up and the player
// went to the details tab, where nobody hears it. Back on `tab`: how often it asked for its data
// (`dataMsg`) on the way in.
inline int dataAsksAfterAnActionAnsweredAway(GameTest& t, int actionMsg, sandbox::Frame reply,
                                             const std::function<void()>& act, std::string_view tab,
                                             int dataMsg) {
    t.askPastTheLock(actionMsg, std::move(reply), act);
    t.tap("人物");
    t.advance(5);
    int before = t.server.count(dataMsg);
    t.tap(tab);
    t.advance(0.3);
    return t.server.count(dataMsg) - before;
}

// Another screen covers the window and goes again: the window's frame is whole afterwards.
inline void expectFrameSurvivesACover(GameTest& t, GameDialogBase* window) {
    auto* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, false);
    t.advance(0.3);
    GameLayerManager::removeLayer(cover, false);
    t.advance(0.3);
    ASSERT_NE(window->closeButton(), nullptr);
    EXPECT_TRUE(window->closeButton()->isVisibleOnScreen());
}

}  // namespace game::test
