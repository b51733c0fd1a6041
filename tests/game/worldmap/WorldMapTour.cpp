// The world map's screens in the tour, reached from the main screen's "世界": the map, an area's
// panel, the donation dialog and the guide's force choice.
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/worldmap/WorldMapTest.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// The "世界" entry of the main screen's 江湖 strip, at a guide step and with a force.
void openFromMainScreen(GameTest& t, std::string_view guideStep = "100", int forceId = 1) {
    LoginUserData& player = GameLayerManager::instance()->m_userData;
    player.m_guideStep = guideStep;
    player.m_forceId = forceId;
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    if (!t.labelShowing("世界") && hud) tapNode(t, hud->mainButton(hud::kJiangHuButton));
    t.advance(0.6);
    t.tap("世界");
    t.advance(1.0);
}

// Closes what the map opened and leaves the main screen as the road left it.
void closeWorld(GameTest& t) {
    while (GameLayerManager::getTopLayer() && GameMainLayer::existing() &&
           GameLayerManager::getTopLayer() != GameMainLayer::existing()) {
        GameLayerManager::removeToplayer(false);
        t.advance(0.2);
    }
    // The town the map would hand over to is not built yet; the body is simply taken away.
    if (GameMainLayer* main = GameMainLayer::existing()) {
        if (engine::Node* body = main->bodyLayer()) body->removeFromParent(true);
    }
    t.advance(0.5);
}

void openAreaPanel(GameTest& t) {
    std::vector<GameWorldLayer*> maps = t.findAll<GameWorldLayer>();
    if (!maps.empty()) tapNode(t, maps.front()->areaItem(4));
}

const TourRow worldMap{
    {"world map", [](GameTest& t) { openFromMainScreen(t); }, closeWorld, enterMainScreen}};

const TourRow areaPanel{{"world area panel",
                         [](GameTest& t) {
                             openFromMainScreen(t);
                             openAreaPanel(t);
                         },
                         closeWorld, enterMainScreen}};

const TourRow donation{{"world donation",
                        [](GameTest& t) {
                            openFromMainScreen(t);
                            openAreaPanel(t);
                            if (t.showsText("捐赠")) t.tap("捐赠");
                            t.advance(0.5);
                        },
                        closeWorld, enterMainScreen}};

const TourRow forceChoice{
    {"world force choice", [](GameTest& t) { openFromMainScreen(t, "21", 0); }, closeWorld, enterMainScreen}};

}  // namespace
}  // namespace game::test
