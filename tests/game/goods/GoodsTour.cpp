// The goods pages in the tour: the activity centre opened from the main screen, then the shop
// event and the points event picked from its list.
#include "activity/centre/GameHotActivityLayer.h"
#include "common/GameLayerManager.h"
#include "game/activity/ActivityRoad.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/GameTouchMenu.h"

namespace game::test {
namespace {

void openEvent(GameTest& t, std::string_view name, unsigned cell) {
    pressActivityButton(t);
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
