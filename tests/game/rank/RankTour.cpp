// The rankings in the tour: each tab and a ranked general's detail.
#include "common/GameLayerManager.h"
#include "social/rank/GameRankLayer.h"
#include "social/rank/MyrmidonInfoLayer.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "tests/game/social/TableScreenTest.h"

namespace game::test {
namespace {

// This row and the next two open the same GameRankLayer and differ only in the index handed to
// openTabbed: 0 here, then 1 and 2.
const TourRow generals{{"rankings of generals", [](GameTest& t) { openTabbed<GameRankLayer>(t, 0); }, {}}};
const TourRow reputation{
    {"rankings of reputation", [](GameTest& t) { openTabbed<GameRankLayer>(t, 1); }, {}}};
const TourRow legions{{"rankings of legions", [](GameTest& t) { openTabbed<GameRankLayer>(t, 2); }, {}}};
const TourRow general{{"ranked general detail",
                       [](GameTest& t) {
                           // The detail layer is added directly, not through openTabbed, so the
                           // row has to advance the clock itself before it ends.
                           GameLayerManager::addLayer(MyrmidonInfoLayer::create(70001, 7001), false);
                           t.advance(0.6);
                       },
                       {}}};

}  // namespace
}  // namespace game::test
