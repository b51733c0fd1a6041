/*
 * Walks the first screens by tapping where a finger would, running frames after a step so that
 * what it set off can land before the next one looks at the screen. openMainMenu goes through
 * enterMainScreen, which ends in closeActivityCentre. closeToTown instead works on the layer stack
 * directly.
 */
#include "support/Road.h"

#include "activity/centre/GameHotActivityLayer.h"
#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "support/GameTest.h"
#include "world/town/GameTownLayer.h"

namespace game::test {

void enterMainScreen(GameTest& t) {
    if (GameMainLayer::existing()) return;
    t.tap("登 录");
    t.advance(0.5);
    t.tap(engine::Vec2(480, 320));
    t.advance(1.0);
    EXPECT_NE(GameMainLayer::existing(), nullptr) << "the road did not reach the main screen";
    closeActivityCentre(t);
}

void closeActivityCentre(GameTest& t) {
    // The centre waits for its list under the reply lock, which takes every touch meanwhile.
    t.advance(0.5);
    // The cast is null for an empty stack and for any other layer on top, so no tap is sent then.
    auto* centre = dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer());
    if (!centre || !centre->closeButton()) return;
    engine::Node* close = centre->closeButton();
    engine::Size size = close->contentSize();
    t.tap(close->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    t.advance(0.2);
}

void openMainMenu(GameTest& t) {
    enterMainScreen(t);
    if (t.labelShowing("背包")) return;  // open already
    GameMainLayer* main = GameMainLayer::existing();
    GameMenuLayer* hud = main ? main->menuLayer() : nullptr;
    engine::Node* button = hud ? hud->mainButton(hud::kMainMenuButton) : nullptr;
    // A null at any link above ends up here; the assertion leaves only this function, and the
    // caller runs on.
    ASSERT_NE(button, nullptr) << "no main menu button";
    engine::Size size = button->contentSize();
    t.tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    t.advance(0.6);
}

void closeToTown(GameTest& t) {
    // The main screen is looked up anew on each pass: were it gone, the last test alone would let
    // the loop strip every layer.
    while (GameLayerManager::getTopLayer() && GameMainLayer::existing() &&
           GameLayerManager::getTopLayer() != GameMainLayer::existing()) {
        GameLayerManager::removeToplayer(false);
        t.advance(0.2);
    }
    if (GameMainLayer* main = GameMainLayer::existing()) main->replaceBodyLayer(GameTownLayer::create());
    t.advance(0.5);
}

}  // namespace game::test
