// Where the screen stack reaches the features: its first screen, the battles the server pushes,
// the legion's pushes and a leave answered late, and the screens a short purse offers. The rest of the stack
// knows only the framework.
#include "battle/fight/GameFight.h"
#include "battle/teamfight/GameTeamFight.h"
#include "common/GameLayerManager.h"
#include "common/StackMessages.h"
#include "engine/render/SpriteFrameCache.h"
#include "entry/cover/GameCover.h"
#include "entry/main/GameMainLayer.h"
#include "entry/recharge/GameRechargeLayer.h"
#include "legion/window/GameLegionLayer.h"
#include "legion/window/LegionMessages.h"
#include "world/pawnshop/GamePawnShopLayer.h"

bool GameLayerManager::init(engine::Layer* rootLayer) {
    if (!rootLayer) return false;
    m_rootLayer = rootLayer;
    m_stack.setRoot(rootLayer);
    m_instance = this;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("ui/newbase.plist");
    addLayer(GameCover::create(), false);
    registerHandlers();
    // The legion window's information tab takes this over while it is shown.
    m_handlers.on(msg::kLegionLeave, &GameLayerManager::onLegionLeft);
    return true;
}

// ---- Battles ----

void GameLayerManager::onFightMsg(InputMessage* message) {
    if (!replayWanted(*message)) return;
    bool report = message->getMsgId() == msg::kFightReport;
    if (report && !dynamic_cast<GameTempLayer*>(getTopLayer())) removeTo(GameMainLayer::getInstance());
    GameFight* fight = GameFight::create();
    if (!fight) return;
    addLayer(fight, true);
    fight->onFightInitMsg(message, report);
}

void GameLayerManager::onTeamFightMsg(InputMessage* message) {
    if (!replayWanted(*message)) return;
    removeTo(GameMainLayer::getInstance());
    GameTeamFight* fight = GameTeamFight::create();
    if (!fight) return;
    addLayer(fight, false);
    fight->onFightInitMsg(message, message->getMsgId() == msg::kTeamFightReport);
}

// ---- Notices ----

void GameLayerManager::onServicerPushMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kNewMailPush:
            m_newMailFlag = true;
            break;
        case msg::kSchedulePush:
            m_scheduleFlag = message->getbool();
            break;
        case msg::kTaskPush:
            m_taskFlag = true;
            break;
        case msg::kLivenessPush:
            m_livenessFlag = true;
            break;
        case msg::kLegionFightPush:
            m_legionFightOpen = message->getbool();
            break;
        case msg::kForceFightPush:
            m_forceFightOpen = message->getbool();
            break;
        case msg::kLegionPush:
            GameLegionLayer::LegionMsgPush(message);
            break;
        default:
            break;
    }
}

void GameLayerManager::onLegionLeft(InputMessage*) {
    m_userData.m_legionId = 0;
}

// ---- Currencies ----

void GameLayerManager::openRechargeLayer(bool ok) {
    if (ok) replaceAskingLayer(GameRechargeLayer::create());
}

void GameLayerManager::openPawnShopLayer(bool ok) {
    if (ok) replaceAskingLayer(GamePawnShopLayer::create());
}

// The screen that asked for the currency goes (if it is still up) and the place to get more comes.
void GameLayerManager::replaceAskingLayer(GameLayer* screen) {
    if (GameLayer* asking = m_checkLayer.get()) removeLayer(asking, false);
    m_checkLayer = nullptr;
    addLayer(screen, false);
}
