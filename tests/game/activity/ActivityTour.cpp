// The activity centre in the tour, opened with the main screen's activity button over the
// sandbox's list of running events.
#include "common/menus/GameTouchMenu.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

void pressActivityButton(GameTest& t) {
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

const TourRow activityCentre{{"activity centre", pressActivityButton, nullptr, enterMainScreen}};

}  // namespace
}  // namespace game::test
