// What an open answer shows: the feature's screen pushed, or the main screen's body changed.
#include "entry/unlock/UnlockRouting.h"
#include "activity/hot/GameHotActivityLayer.h"
#include "battle/arena/GameArenaLayer.h"
#include "battle/tower/GameTowerLayer.h"
#include "common/GameLayerManager.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/main/GameMainLayer.h"
#include "entry/topup/GameAddHpLayer.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/music/GameMusicTheoryLayer.h"
#include "social/writebook/GameWritebookLayer.h"
#include "world/caravan/GameTransportLayer.h"
#include "world/explore/GameExploreLayer.h"
#include "world/forest/GameForestLayer.h"
#include "world/stagepass/GameCGLayer.h"
#include "world/teahouse/GameTeaHouseLayer.h"
#include "world/tour/GameTourLayer.h"

namespace {

// Meridians have no layer of their own in this routing: the feature opens the generals' screen,
// and this argument picks the part shown.
constexpr int kMeridianTab = 2;

void push(GameLayer* screen) {
    GameLayerManager::addLayer(screen, false);
}

// The guide that led here moves on before the body changes under it.
void replaceBodyAfterGuide(engine::Layer* body) {
    // The new body is already built here, because the caller's create runs as the argument. The
    // guide moves on even when that create gave null.
    GameGuideLayer::toShowNextGuide(0);
    // A null body leaves the current one in place.
    if (body) GameMainLayer::getInstance()->replaceBodyLayer(body);
}

}  // namespace

// Call it after the main screen has been added, as the first feature list does, or the main screen
// would cover it.
void openActivityCentre() {
    push(GameHotActivityLayer::create());
}

// Checks nothing itself: the service calls it once the answer matches its ask and the player is
// still waiting or on the same screen. Id 3 pushes the HP dialog, while id 12 changes the main
// screen's body.
void openUnlockedFeature(int fun) {
    switch (fun) {
        case kFunExplore:
            push(GameExploreLayer::create());
            break;
        case kFunAddHp:
            push(GameAddHpLayer::create());
            break;
        case kFunWriteBook:
            push(GameWritebookLayer::create());
            break;
        case kFunTransport:
            push(GameTransportLayer::create());
            break;
        case kFunTour:
            push(GameTourLayer::create());
            break;
        case kFunMeridian:
            push(GameGeneralLayer::create(kMeridianTab));
            break;
        case kFunTeaHouse:
            replaceBodyAfterGuide(GameTeaHouseLayer::create());
            break;
        case kFunMines:
            replaceBodyAfterGuide(GameForestLayer::create());
            break;
        case kFunArena:
            push(GameArenaLayer::create());
            break;
        case kFunTower:
            push(GameTowerLayer::create());
            break;
        case kFunStagePass:
            push(GameCGLayer::create());
            break;
        case kFunMusic:
            push(GameMusicTheoryLayer::create());
            break;
        // Ids 2, 8, 10, 14, 16 and 17 end here, as does a number outside the enum.
        default:
            // The other features open from their own entries, or have no screen of their own.
            break;
    }
}
