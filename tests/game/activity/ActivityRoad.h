// The road to the activity centre: the main screen's activity button, for tests and tour rows.
#pragma once

#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "support/GameTest.h"
#include "ui/GameTouchMenu.h"

namespace game::test {

inline void pressActivityButton(GameTest& t) {
    GameMainLayer* main = GameMainLayer::existing();
    GameMenuLayer* hud = main ? main->menuLayer() : nullptr;
    engine::Menu* right = hud ? hud->rightMenu() : nullptr;
    engine::Node* button = right ? right->getChildByTag(hud::kHotActivity) : nullptr;
    if (!button) {
        ADD_FAILURE() << "no activity button";
        return;
    }
    engine::Size size = button->contentSize();
    t.tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    t.advance(0.5);
}

}  // namespace game::test
