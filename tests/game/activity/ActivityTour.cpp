// The activity centre in the tour, with the sandbox's list of running events.
#include "activity/centre/GameHotActivityLayer.h"
#include "common/GameLayerManager.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

const TourRow activityCentre{{"activity centre",
                              [](GameTest& t) {
                                  GameLayerManager::addLayer(GameHotActivityLayer::create(), false);
                                  t.advance(0.5);
                              },
                              {}}};

}  // namespace
}  // namespace game::test
