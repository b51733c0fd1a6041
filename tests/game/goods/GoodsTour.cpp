// The goods pages in the tour: the activity centre opened from the main screen, then the shop
// event and the points event picked from its list.
#include "activity/centre/GameHotActivityLayer.h"
#include "common/GameLayerManager.h"
#include "common/menus/GameTouchMenu.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

void openEvent(GameTest& t, std::string_view name, unsigned cell) {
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
    // The goods events sit low in the list: bring them into view first.
    auto centres = t.findAll<GameHotActivityLayer>();
    if (!centres.empty() && centres[0]->tableView()) centres[0]->tableView()->scrollToCell(cell);
    t.advance(0.3);
    if (t.labelShowing(name)) t.tap(name);
    t.advance(0.5);
}

const TourRow shopRow{
    {"goods pages", [](GameTest& t) { openEvent(t, "限时商城", 5); }, nullptr, enterMainScreen}};
const TourRow pointsRow{
    {"goods claim pages", [](GameTest& t) { openEvent(t, "积分兑换", 6); }, nullptr, enterMainScreen}};

}  // namespace
}  // namespace game::test
