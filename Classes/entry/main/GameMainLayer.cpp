/*
 * Runs the main screen: it picks the first map view from the guide step, keeps the HUD above it,
 * and lets later views take the body's place. One screen is remembered through a weak reference,
 * which empties when the screen is destroyed, so the next getInstance builds a fresh one. The
 * guide step is read again in init, onEnter and callTeamFightOver, and the last two may add an
 * overlay for it.
 */
#include "entry/main/GameMainLayer.h"

#include <string>

#include "battle/teamfight/GameTeamFight.h"
#include "common/GameLayerManager.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/menu/GameMenuLayer.h"
#include "world/experience/GameExperienceLayer.h"
#include "world/town/GameTownLayer.h"
#include "world/worldmap/GameWorldLayer.h"

namespace {

engine::WeakRef<GameMainLayer> g_main;

// The step whose overlay leads to the world map, where the player chooses a force.
constexpr int kForceStep = 21;

// Guide steps whose overlay shows as soon as the main screen is up again.
bool showsGuideOnEnter(int step) {
    return step == 16 || step == 17 || step == 19 || step == kForceStep;
}

constexpr int kFormationStep = 19;
constexpr int kFirstMapStep = 10;
constexpr int kFirstMap = 14;
constexpr int kTaskMap = 1;

// Steps below 10 open map 14, steps 12 to 14 open map 1, and the rest open the town: 9 gives map
// 14, 10 and 11 the town, 13 map 1, 15 the town again.
engine::Layer* firstBody(int step) {
    if (step < kFirstMapStep) return GameExperienceLayer::create(kFirstMap);
    if (step >= 12 && step <= 14) {
        engine::log("guideStep:!!!!!!!!!!eStep_TASK,eStep_CHAT");
        return GameExperienceLayer::create(kTaskMap);
    }
    return GameTownLayer::create();
}

}  // namespace

GameMainLayer* GameMainLayer::getInstance() {
    if (GameMainLayer* main = g_main.get()) return main;
    GameMainLayer* main = engine::create<GameMainLayer>();
    g_main = engine::WeakRef<GameMainLayer>(main);
    return main;
}

GameMainLayer* GameMainLayer::existing() {
    return g_main.get();
}

void GameMainLayer::clean() {
    // Forgets the screen without destroying it; the next getInstance makes another even if this
    // one still lives.
    g_main = engine::WeakRef<GameMainLayer>();
}

bool GameMainLayer::init() {
    if (!GameLayer::init()) return false;
    GameMenuLayer* menu = GameMenuLayer::create();
    int step = GameNewbieGuideManager::getCGuideStep();
    engine::log("guideStep:{}", step);
    engine::Layer* body = firstBody(step);
    if (menu) addChild(menu, kMenuZOrder, kMenuTag);
    if (body) addChild(body, kBodyZOrder, kBodyTag);
    GameTeamFight::setCallBack(this, &GameMainLayer::callTeamFightOver);
    return true;
}

GameMainLayer::~GameMainLayer() {
    // Only this screen's own callback goes: a newer main screen may have installed its own.
    if (!GameTeamFight::hasCallBack()) GameTeamFight::setCallBack(nullptr);
}

GameMenuLayer* GameMainLayer::menuLayer() const {
    return dynamic_cast<GameMenuLayer*>(getChildByTag(kMenuTag));
}

bool GameMainLayer::replaceBodyLayer(engine::Layer* layer) {
    if (!layer) return false;
    // The reference keeps the layer alive if it is already the current body, which
    // removeChildByTag could otherwise destroy. The old body goes before the texture sweep, so
    // pictures that only it used can be dropped.
    engine::RefPtr<engine::Layer> keep(layer);
    removeChildByTag(kBodyTag, true);
    engine::TextureCache::instance().removeUnusedTextures();
    addChild(layer, kBodyZOrder, kBodyTag);
    forgetWaiting(layer);
    return true;
}

void GameMainLayer::holdUntilShown(engine::Layer* layer) {
    m_waitingBody = engine::RefPtr<engine::Layer>(layer);
}

void GameMainLayer::forgetWaiting(const engine::Layer* layer) {
    // Only a matching layer is released, so a late call for an older view leaves a newer waiting
    // one alone.
    if (m_waitingBody.get() == layer) m_waitingBody = nullptr;
}

void GameMainLayer::onEnter() {
    GameLayer::onEnter();
    // An overlay already up stays as it is; without this check a return to the screen could stack
    // a second one.
    if (GameNewbieGuideManager::hasTopLayer()) return;
    int step = GameNewbieGuideManager::getCGuideStep();
    if (!showsGuideOnEnter(step)) return;
    // Back from a window (a battle) over the world map's force choice: the way to the map is not
    // shown again over the map itself.
    if (step == kForceStep && dynamic_cast<GameWorldLayer*>(bodyLayer())) return;
    GameLayerManager* manager = GameLayerManager::instance();
    if (manager) GameNewbieGuideManager::addLayer(GameGuideLayer::create(manager->m_userData.m_guideStep));
}

void GameMainLayer::callTeamFightOver(char result) {
    // A win at step 18 moves the guide to 19, while a player at 19 or beyond is left alone, so a
    // later win cannot set the guide back.
    if (result != 1 || GameNewbieGuideManager::getCGuideStep() > 18) return;
    std::string step = std::to_string(kFormationStep);
    if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_userData.m_guideStep = step;
    GameNewbieGuideManager::sendUpdateGuideStep(step);
    GameNewbieGuideManager::addLayer(GameGuideLayer::create(step));
}
