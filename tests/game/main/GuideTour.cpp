// The guide overlay's row of the tour: the first entry of the training step over the main
// screen, its figure faded in.
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

const TourRow guide{TourStop{
    "guide",
    [](GameTest& t) {
        GameNewbieGuideManager::addLayer(GameGuideLayer::create("5"));
        t.advance(1.0);
    },
    [](GameTest& t) {
        GameGuideLayer::purgeSharedGuide();
        t.advance(0.1);
    },
    enterMainScreen,
}};

}  // namespace
}  // namespace game::test
