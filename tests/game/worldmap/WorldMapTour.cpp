// The world map's screens in the tour: the map, an area's panel, the donation dialog and the
// guide's force choice.
#include "game/worldmap/WorldMapTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

void openAreaPanel(GameTest& t) {
    std::vector<GameWorldLayer*> maps = t.findAll<GameWorldLayer>();
    if (!maps.empty()) tapNode(t, maps.front()->areaItem(4));
}

const TourRow worldMap{{"world map", [](GameTest& t) { showWorldMap(t); }, closeWorldMap}};

const TourRow areaPanel{{"world area panel",
                         [](GameTest& t) {
                             showWorldMap(t);
                             openAreaPanel(t);
                         },
                         closeWorldMap}};

const TourRow donation{{"world donation",
                        [](GameTest& t) {
                            GameLayerManager::instance()->m_userData.m_coin = 3000;
                            showWorldMap(t);
                            openAreaPanel(t);
                            if (t.showsText("捐赠")) t.tap("捐赠");
                            t.advance(0.5);
                        },
                        closeWorldMap}};

const TourRow forceChoice{{"world force choice",
                           [](GameTest& t) {
                               LoginUserData& player = GameLayerManager::instance()->m_userData;
                               player.m_forceId = 0;
                               player.m_guideStep = "21";
                               showWorldMap(t);
                           },
                           closeWorldMap}};

}  // namespace
}  // namespace game::test
