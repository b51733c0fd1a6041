// The goods pages in the tour: the activity centre opened from the main screen, then the shop
// event and the points event picked from its list.
#include <string>

#include "game/activity/ActivityRoad.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

void openEvent(GameTest& t, const std::string& name) {
    pressActivityButton(t);
    selectEvent(t, name);
}

const TourRow shopRow{
    {"goods pages", [](GameTest& t) { openEvent(t, "限时商城"); }, nullptr, enterMainScreen}};
const TourRow pointsRow{
    {"goods claim pages", [](GameTest& t) { openEvent(t, "积分兑换"); }, nullptr, enterMainScreen}};

}  // namespace
}  // namespace game::test
