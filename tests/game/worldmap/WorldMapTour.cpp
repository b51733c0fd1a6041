// The world map's screens in the tour, reached from the main screen's "世界": the map, an area's
// panel, the donation dialog and the guide's force choice.
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/worldmap/WorldMapTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// A player of some standing on the main screen, with the "世界" entry pressed.
void openFromMainScreen(GameTest& t, std::string_view guideStep = "100", int forceId = 1) {
    GameLayerManager* manager = GameLayerManager::instance();
    LoginUserData& player = manager->m_userData;
    player.m_guideStep = guideStep;
    player.m_forceId = forceId;
    player.m_nickName = "萧萧";
    player.m_level = 32;
    player.m_gold = 880;
    player.m_coin = 3000;
    player.m_energy = 80;
    player.m_energyMax = 100;
    player.m_headImage = "1325";
    manager->m_funOpen.fill(1);
    GameMainLayer::clean();
    GameLayerManager::addLayer(GameMainLayer::getInstance(), false);
    t.advance(1.0);
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    if (hud) tapNode(t, hud->mainButton(hud::kJiangHuButton));
    t.advance(0.6);
    t.tap("世界");
    t.advance(1.0);
}

void closeMainScreen(GameTest& t) {
    while (GameLayerManager::getTopLayer() && GameMainLayer::existing() &&
           GameLayerManager::getTopLayer() != GameMainLayer::existing()) {
        GameLayerManager::removeToplayer(false);
        t.advance(0.2);
    }
    if (GameMainLayer* main = GameMainLayer::existing()) GameLayerManager::removeLayer(main, false);
    GameMainLayer::clean();
    t.advance(0.2);
}

void openAreaPanel(GameTest& t) {
    std::vector<GameWorldLayer*> maps = t.findAll<GameWorldLayer>();
    if (!maps.empty()) tapNode(t, maps.front()->areaItem(4));
}

const TourRow worldMap{{"world map", [](GameTest& t) { openFromMainScreen(t); }, closeMainScreen}};

const TourRow areaPanel{{"world area panel",
                         [](GameTest& t) {
                             openFromMainScreen(t);
                             openAreaPanel(t);
                         },
                         closeMainScreen}};

const TourRow donation{{"world donation",
                        [](GameTest& t) {
                            openFromMainScreen(t);
                            openAreaPanel(t);
                            if (t.showsText("捐赠")) t.tap("捐赠");
                            t.advance(0.5);
                        },
                        closeMainScreen}};

const TourRow forceChoice{
    {"world force choice", [](GameTest& t) { openFromMainScreen(t, "21", 0); }, closeMainScreen}};

}  // namespace
}  // namespace game::test
