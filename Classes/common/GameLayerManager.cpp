#include "common/GameLayerManager.h"

#include "battle/fight/GameFight.h"
#include "battle/teamfight/GameTeamFight.h"
#include "common/StackMessages.h"
#include "engine/render/SpriteFrameCache.h"
#include "entry/cover/GameCover.h"
#include "entry/main/GameMainLayer.h"
#include "entry/recharge/GameRechargeLayer.h"
#include "legion/window/GameLegionLayer.h"
#include "world/pawnshop/GamePawnShopLayer.h"

GameLayerManager* GameLayerManager::m_instance = nullptr;

GameLayerManager* GameLayerManager::create(engine::Layer* rootLayer) {
    return engine::create<GameLayerManager>(rootLayer);
}

bool GameLayerManager::init(engine::Layer* rootLayer) {
    if (!rootLayer) return false;
    m_rootLayer = rootLayer;
    m_stack.setRoot(rootLayer);
    m_instance = this;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("ui/newbase.plist");
    addLayer(GameCover::create(), false);
    registerHandlers();
    return true;
}

GameLayerManager::~GameLayerManager() {
    if (m_instance == this) m_instance = nullptr;
}

// ---- The stack ----

void GameLayerManager::addLayer(GameLayer* layer, bool hideBelow) {
    if (m_instance && layer) m_instance->m_stack.push(layer, hideBelow);
}

void GameLayerManager::removeLayer(GameLayer* layer, bool showBelow) {
    if (m_instance && layer) m_instance->m_stack.pop(layer, showBelow);
}

void GameLayerManager::removeToplayer(bool showBelow) {
    if (GameLayer* top = getTopLayer()) removeLayer(top, showBelow);
}

void GameLayerManager::removeSubLayer(int count) {
    for (int i = 0; i < count; ++i) removeToplayer(false);
}

void GameLayerManager::removeTo(GameLayer* layer) {
    if (!m_instance || !layer || !m_instance->m_stack.contains(layer)) return;
    while (GameLayer* top = getTopLayer()) {
        if (top == layer) break;
        removeLayer(top, false);
    }
}

GameLayer* GameLayerManager::getTopLayer() {
    return m_instance ? m_instance->m_stack.top() : nullptr;
}

// ---- Battles ----

void GameLayerManager::onFightMsg(InputMessage* message) {
    bool report = message->getMsgId() == msg::kFightReport;
    if (report && !dynamic_cast<GameTempLayer*>(getTopLayer())) removeTo(GameMainLayer::getInstance());
    GameFight* fight = GameFight::create();
    if (!fight) return;
    addLayer(fight, true);
    fight->onFightInitMsg(message, report);
}

void GameLayerManager::onTeamFightMsg(InputMessage* message) {
    removeTo(GameMainLayer::getInstance());
    GameTeamFight* fight = GameTeamFight::create();
    if (!fight) return;
    addLayer(fight, false);
    fight->onFightInitMsg(message, message->getMsgId() == msg::kTeamFightReport);
}

// ---- Player refresh and notices ----

void GameLayerManager::onServicerUpUserMsg(InputMessage* message) {
    LoginUserData& u = m_userData;
    u.m_gold = message->getInt32();
    u.m_coin = message->getInt32();
    u.m_coinLimit = message->getInt32();
    u.m_energy = message->getInt32();
    u.m_hpPack = message->getInt32();
    u.m_reputation = message->getInt32();
    u.m_cultivation = message->getInt32();
    u.m_level = message->getInt32();
    u.m_vipLevel = message->getInt32();
    u.m_rechargeTotal = message->getInt32();
    u.m_rechargeMonth = message->getInt32();
    u.m_nickName = message->getUTF8String();
    m_userDataChanged = true;
}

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

// ---- Currencies ----

void GameLayerManager::openRechargeLayer(bool ok) {
    if (!ok) return;
    if (GameLayer* asking = m_checkLayer.get()) removeLayer(asking, false);
    m_checkLayer = nullptr;
    addLayer(GameRechargeLayer::create(), false);
}

void GameLayerManager::openPawnShopLayer(bool ok) {
    if (!ok) return;
    if (GameLayer* asking = m_checkLayer.get()) removeLayer(asking, false);
    m_checkLayer = nullptr;
    addLayer(GamePawnShopLayer::create(), false);
}

// TODO(session): the handlers, the currency dialogs and the music join when the session, the
// dialog frames and the audio engine are in.
void GameLayerManager::registerHandlers() {}
bool GameLayerManager::checkGold(GameLayer* asking, int amount) {
    return m_instance && m_instance->m_userData.m_gold >= amount;
}
bool GameLayerManager::checkCoin(GameLayer* asking, int amount) {
    return m_instance && m_instance->m_userData.m_coin >= amount;
}
bool GameLayerManager::isAudioOpen() {
    return true;
}
void GameLayerManager::setAudioOpen(bool) {}
void GameLayerManager::playBackgroundMusic() {}
void GameLayerManager::playFightMusic() {}
void GameLayerManager::stopMusic() {}
void GameLayerManager::playMusic(const char*) {}
