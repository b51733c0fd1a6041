// The road to the battle features of the main screen's activity strip (比武, 爬塔), and a tap on a
// node's middle, for the arena's and the tower's tests and tour rows.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "support/GameTest.h"
#include "support/Road.h"

namespace game::test {

inline void tapMiddle(GameTest& t, engine::Node* node) {
    t.tap(node);
    t.advance(0.3);
}

// The main screen of a player for whom the arena (13) and the tower (15) are open besides the
// sample's first features.
inline void enterMainScreenWithBattleFeatures(GameTest& t) {
    if (!GameMainLayer::existing()) {
        sandbox::Body features;
        features.i32(8);
        for (int fun : {1, 2, 3, 4, 5, 6, 13, 15}) features.i32(fun);
        t.server.reply(83023, features);
    }
    enterMainScreen(t);
}

// Opens the activity strip of the main screen and taps one of its entries; the server answers
// which feature opens.
inline void openActivityEntry(GameTest& t, std::string_view caption) {
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    if (!t.labelShowing(caption) && hud) tapMiddle(t, hud->mainButton(hud::kActivityButton));
    t.advance(0.6);
    t.tap(caption);
    t.advance(1.0);
}

// Pops whatever a feature opened over the main screen, and never the main screen itself.
inline void backToMainScreen(GameTest& t) {
    while (GameLayerManager::getTopLayer() && GameMainLayer::existing() &&
           GameLayerManager::getTopLayer() != GameMainLayer::existing()) {
        GameLayerManager::removeToplayer(false);
        t.advance(0.2);
    }
    t.advance(0.3);
}

}  // namespace game::test
