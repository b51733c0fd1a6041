// Screens opened by number: "event:win" and "event:scene" links, guide steps and tasks name a
// screen by a number, and this table turns it into the screen.
#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/recharge/GameRechargeLayer.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "entry/userinfo/GameUserInfoLayer.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/talent/GameGeniusLayer.h"
#include "item/workshop/GameUPgradesLayer.h"
#include "legion/window/GameLegionLayer.h"
#include "world/area/GameAreaLayer.h"
#include "world/fete/GameFeteLayer.h"
#include "world/pawnshop/GamePawnShopLayer.h"
#include "world/town/GameTownLayer.h"
#include "world/worldmap/GameWorldLayer.h"
#include "world/wuling/GameWulingLayer.h"

namespace {

// Feature numbers of the unlock service.
enum Feature {
    // These numbers are separate from those openWin and goToScene take: feature 11 is reached by
    // goToScene(5), while openWin(11) opens the recharge screen.
    kExplore = 1,
    kBookWriting = 4,
    kCaravan = 5,
    kTravel = 6,
    kTeaHouse = 11,
    kMines = 12,
    kArena = 13
};
// Workshop tabs.
constexpr int kForgeTab = 201, kTemperTab = 204;

// Opens no screen itself: the number is handed to the unlock service as a request, and without an
// instance of that service nothing happens.
void openFeature(int feature) {
    if (GameUnopenedFun* unlock = GameUnopenedFun::Instance()) unlock->requestOpenFunWithId(feature);
}

// The tab is set before the workshop goes onto the stack. If the workshop cannot be created,
// nothing is added.
void openWorkshop(int tab) {
    GameUPgradesLayer* workshop = GameUPgradesLayer::create();
    if (!workshop) return;
    workshop->setShowTypeAndMenuIndex(tab, 0);
    GameLayerManager::addLayer(workshop, false);
}

// Swaps the body inside the main layer instead of stacking a screen on top. The caller has already
// created the body by the time the main layer is looked up, so a missing main layer means the new
// body goes unused.
void replaceBody(engine::Layer* body) {
    GameMainLayer* main = GameMainLayer::getInstance();
    if (main && body) main->replaceBodyLayer(body);
}

}  // namespace

// A number without a case, such as 1 or 4, is ignored. Some screens answer to several numbers: 2
// and 17 open the workshop on tabs 201 and 204, and 3, 19 and 20 open the generals screen with the
// arguments 2, 0 and 3.
void GameLayerManager::openWin(int number) {
    switch (number) {
        case 2:
            openWorkshop(kForgeTab);
            break;
        case 3:
            addLayer(GameGeneralLayer::create(2), false);
            break;
        case 5:
        case 10:
            addLayer(GameGeniusLayer::create(), false);
            break;
        case 6:
            addLayer(GameLegionLayer::create(0), false);
            break;
        case 7:
            // The head image is read from the manager's own user data, so without a manager this
            // number does nothing.
            if (m_instance) addLayer(GameUserInfoLayer::create(m_instance->m_userData.m_headImage), false);
            break;
        case 8:
            openFeature(kExplore);
            break;
        case 9:
            openFeature(kCaravan);
            break;
        case 11:
        case 12:
            addLayer(GameRechargeLayer::create(), false);
            break;
        case 13:
            addLayer(GamePawnShopLayer::create(), false);
            break;
        case 14:
            openFeature(kBookWriting);
            break;
        case 15:
            openFeature(kArena);
            break;
        case 16:
            addLayer(GameFeteLayer::create(), false);
            break;
        case 17:
            openWorkshop(kTemperTab);
            break;
        case 18:
            openFeature(kTravel);
            break;
        case 19:
            addLayer(GameGeneralLayer::create(0), false);
            break;
        case 20:
            addLayer(GameGeneralLayer::create(3), false);
            break;
        default:
            break;
    }
}

// Scene numbers are a list of their own: 2 is the town here but the forge tab in openWin. Scenes 1
// to 4 replace the main layer's body, while 5 and 6 go through the unlock service.
void GameLayerManager::goToScene(int number) {
    switch (number) {
        case 1:
            replaceBody(GameWulingLayer::create());
            break;
        case 2:
            replaceBody(GameTownLayer::create());
            break;
        case 3:
            replaceBody(GameWorldLayer::create());
            break;
        case 4:
            replaceBody(GameAreaLayer::create(-2));
            break;
        case 5:
            openFeature(kTeaHouse);
            break;
        case 6:
            openFeature(kMines);
            break;
        default:
            break;
    }
}
