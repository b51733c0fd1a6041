// The social window in the tour: its three tabs and the partner card.
#include "common/GameLayerManager.h"
#include "social/master/GameMasterAndApprenticeLayer.h"
#include "social/social/GameSocialLayer.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "tests/game/social/TableScreenTest.h"

namespace game::test {
namespace {

// Four tour rows, each a name and a function that brings its screen up; the card's row adds one
// that takes its layers down again.
const TourRow friends{{"social friends", [](GameTest& t) { openTabbed<GameSocialLayer>(t, 0); }, {}}};
const TourRow blacklist{{"social blacklist", [](GameTest& t) { openTabbed<GameSocialLayer>(t, 1); }, {}}};
const TourRow master{
    {"social master and apprentice", [](GameTest& t) { openTabbed<GameSocialLayer>(t, 2); }, {}}};
const TourRow card{
    {"social partner card",
     [](GameTest& t) {
         openTabbed<GameSocialLayer>(t, 2);
         std::vector<GameMasterAndApprenticeLayer*> panels = t.findAll<GameMasterAndApprenticeLayer>();
         // Without a relation there is no card to show, and the row stays on the plain tab.
         if (panels.empty() || panels[0]->m_entries.empty()) return;
         GameLayerManager::addLayer(GamePlayerShowInfo::create(panels[0]->m_entries[0]), false);
         t.advance(0.3);
     },
     [](GameTest& t) {
         GameLayerManager::removeToplayer();
         t.advance(0.2);
         // The first removal took the card, or the window itself if no card was opened. The check
         // keeps the second from removing whatever lay beneath.
         if (!t.findAll<GameSocialLayer>().empty()) GameLayerManager::removeToplayer();
         t.advance(0.2);
     }}};

}  // namespace
}  // namespace game::test
