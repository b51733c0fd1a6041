#include "support/Road.h"

#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "support/GameTest.h"

namespace game::test {

void enterMainScreen(GameTest& t) {
    if (GameMainLayer::existing()) return;
    t.tap("登 录");
    t.advance(0.5);
    t.tap(engine::Vec2(480, 320));
    t.advance(1.0);
    EXPECT_NE(GameMainLayer::existing(), nullptr) << "the road did not reach the main screen";
}

void openMainMenu(GameTest& t) {
    enterMainScreen(t);
    if (t.labelShowing("背包")) return;  // open already
    GameMainLayer* main = GameMainLayer::existing();
    GameMenuLayer* hud = main ? main->menuLayer() : nullptr;
    engine::Node* button = hud ? hud->mainButton(hud::kMainMenuButton) : nullptr;
    ASSERT_NE(button, nullptr) << "no main menu button";
    engine::Size size = button->contentSize();
    t.tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    t.advance(0.6);
}

}  // namespace game::test
