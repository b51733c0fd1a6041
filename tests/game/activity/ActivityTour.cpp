// The activity centre and its event windows in the tour: the centre is opened with the main
// screen's activity button over the sandbox's list of running events; an event window by
// selecting its event in the list and pressing the page's button.
#include <algorithm>
#include <string>
#include <utility>

#include "activity/centre/GameHotActivityLayer.h"
#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "game/activity/ActivityRoad.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/GameTouchMenu.h"

namespace game::test {
namespace {

TourStop::Step openEvent(std::string name, std::string caption) {
    return [name = std::move(name), caption = std::move(caption)](GameTest& t) {
        pressActivityButton(t);
        selectEvent(t, name);
        tapIfShown(t, caption);
    };
}

// The event window, then the centre beneath it.
void closeEvent(GameTest& t) {
    auto isCentre = [] {
        return dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer()) != nullptr;
    };
    GameLayer* top = GameLayerManager::getTopLayer();
    if (top && !isCentre() && !dynamic_cast<GameMainLayer*>(top)) {
        GameLayerManager::removeLayer(GameLayerManager::getTopLayer(), false);
        t.advance(0.3);
    }
    if (isCentre()) {
        GameLayerManager::removeLayer(GameLayerManager::getTopLayer(), false);
        t.advance(0.3);
    }
}

const TourRow activityCentre{{"activity centre", pressActivityButton, nullptr, enterMainScreen}};
const TourRow actionPage{{"activity action page",
                          [](GameTest& t) {
                              pressActivityButton(t);
                              selectEvent(t, "新手礼包");
                          },
                          nullptr, enterMainScreen}};
const TourRow ranking{{"activity ranking", openEvent("武林排行", "查看"), closeEvent, enterMainScreen}};
const TourRow signIn{
    {"activity seven-day sign-in", openEvent("七日登录", "进入"), closeEvent, enterMainScreen}};
const TourRow balloons{{"activity balloons", openEvent("六一扎气球", "进入"), closeEvent, enterMainScreen}};
const TourRow dumplings{
    {"activity dumplings", openEvent("端午佳节粽子飘香大放送", "进入"), closeEvent, enterMainScreen}};
const TourRow digging{{"activity digging", openEvent("五一挖宝", "进入"), closeEvent, enterMainScreen}};

}  // namespace
}  // namespace game::test
