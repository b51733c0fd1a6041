/*
 * Turns the schedule's titles and shortcuts into actions on other features, in three ways: a new
 * layer on top, a new body for the main screen, or a request to the unlock service. Each way does
 * nothing when the object it needs is null. isFeatureOpen answers from the layer manager's flags.
 */
#include "entry/schedule/ScheduleRoutes.h"

#include <array>

#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/talent/GameGeniusLayer.h"
#include "item/workshop/GameUPgradesLayer.h"
#include "world/area/GameAreaLayer.h"
#include "world/caravan/GameTransportLayer.h"
#include "world/pawnshop/GamePawnShopLayer.h"
#include "world/wuling/GameWulingLayer.h"

namespace schedule {

namespace {

constexpr int kMeridianTab = 2, kTrainingTab = 1;
constexpr int kForgeTab = 201;
constexpr int kOwnArea = -2;

// The feature behind each of the layer manager's open flags, by flag index.
constexpr std::array<int, GameLayerManager::kFeatureCount> kFlagFeatures = {3,  2, 1, 6,  5,  4,  14, 13, 11,
                                                                            12, 7, 8, 10, 16, 15, 17, 18, 19};

void push(GameLayer* layer) {
    if (layer) GameLayerManager::addLayer(layer, false);
}

void replaceBody(engine::Layer* body) {
    GameMainLayer* main = GameMainLayer::getInstance();
    if (main && body) main->replaceBodyLayer(body);
}

void requestOpen(int feature) {
    if (GameUnopenedFun* unlock = GameUnopenedFun::Instance()) unlock->requestOpenFunWithId(feature);
}

}  // namespace

// Searches the table for the feature id and reads the flag at the same index: the arena, 13, is
// entry 7, so m_funOpen[7] decides. Without a manager, or for an id outside the table, the feature
// counts as closed.
bool isFeatureOpen(int feature) {
    GameLayerManager* manager = GameLayerManager::instance();
    if (!manager) return false;
    for (std::size_t i = 0; i < kFlagFeatures.size(); ++i) {
        if (kFlagFeatures[i] == feature) return manager->m_funOpen[i] != 0;
    }
    return false;
}

void openPawnShop() {
    push(GamePawnShopLayer::create());
}
void openMeridians() {
    push(GameGeneralLayer::create(kMeridianTab));
}
void openTraining() {
    push(GameGeneralLayer::create(kTrainingTab));
}
void openTalents() {
    push(GameGeniusLayer::create());
}
void openMartialWorld() {
    replaceBody(GameWulingLayer::create());
}
void openArea() {
    replaceBody(GameAreaLayer::create(kOwnArea));
}
void openCaravan() {
    push(GameTransportLayer::create());
}
// Nothing is pushed here; the unlock service is only asked, and the same holds for the tea house
// and the mines.
void openArena() {
    requestOpen(kArenaFeature);
}
void openTeaHouse() {
    requestOpen(kTeaHouseFeature);
}
void openMines() {
    requestOpen(kMinesFeature);
}

void openForging() {
    GameUPgradesLayer* workshop = GameUPgradesLayer::create();
    if (!workshop) return;
    // The tab is chosen before the layer is shown, hence the null check ahead of push's own.
    workshop->setShowTypeAndMenuIndex(kForgeTab, 0);
    push(workshop);
}

}  // namespace schedule
