/*
 * Keeps the guide overlays on a stack under one root layer and carries the player's guide step to
 * and from the server. The static functions find the current manager through m_instance, and the
 * overlay functions do nothing without it. A reported step is remembered and becomes the player's
 * step when the answer arrives, while a pushed step number opens a new overlay.
 */
#include "entry/guide/GameNewbieGuideManager.h"

#include <cstdlib>
#include <string>

#include "base/TextTrim.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "engine/core/Log.h"
#include "entry/guide/GameGuideLayer.h"

GameNewbieGuideManager* GameNewbieGuideManager::m_instance = nullptr;

GameNewbieGuideManager* GameNewbieGuideManager::create(engine::Layer* rootLayer) {
    return engine::create<GameNewbieGuideManager>(rootLayer);
}

bool GameNewbieGuideManager::init(engine::Layer* rootLayer) {
    if (!rootLayer) return false;
    m_rootLayer = rootLayer;
    m_stack.setRoot(rootLayer);
    // The manager initialised last becomes the one the static functions use.
    m_instance = this;
    m_handlers.on({msg::kGuideStepUpdate, msg::kGuideStepPush}, &GameNewbieGuideManager::onMsg);
    return true;
}

GameNewbieGuideManager::~GameNewbieGuideManager() {
    // The check keeps an older manager, destroyed late, from clearing the pointer to its
    // successor.
    if (m_instance == this) m_instance = nullptr;
}

int GameNewbieGuideManager::getCGuideStep() {
    GameLayerManager* manager = GameLayerManager::instance();
    if (!manager) return 0;
    return decimalValue(manager->m_userData.m_guideStep);
}

void GameNewbieGuideManager::sendUpdateGuideStep(std::string_view step) {
    // Remembered before sending, because onMsg takes the confirmed step from here and not from the
    // answer.
    if (m_instance) m_instance->m_lastStep = step;
    sendLocked(msg::kGuideStepUpdate, step);
}

void GameNewbieGuideManager::setShow(bool show) {
    if (m_instance) m_instance->m_isShow = show;
}

bool GameNewbieGuideManager::isShow() {
    return m_instance && m_instance->m_isShow;
}

void GameNewbieGuideManager::addLayer(GameLayer* layer) {
    // While showing is off a layer is not queued for later; the call simply has no effect.
    if (m_instance && m_instance->m_isShow && layer) m_instance->m_stack.push(layer, false);
}

void GameNewbieGuideManager::removeLayer(GameLayer* layer) {
    if (m_instance && layer) m_instance->m_stack.pop(layer, false);
}

void GameNewbieGuideManager::removeToplayer() {
    if (GameLayer* top = getTopLayer()) removeLayer(top);
}

GameLayer* GameNewbieGuideManager::getTopLayer() {
    return m_instance ? m_instance->m_stack.top() : nullptr;
}

bool GameNewbieGuideManager::hasTopLayer() {
    // Counts the root layer's children, not the stack's entries, so anything placed under that
    // layer counts.
    return m_instance && m_instance->m_rootLayer && m_instance->m_rootLayer->childrenCount() > 0;
}

void GameNewbieGuideManager::onMsg(InputMessage* message) {
    int id = message->getMsgId();
    engine::log("GameNewbieGuideManager::id:{}", id);
    if (id == msg::kGuideStepUpdate) {
        // An error frame for the request never reaches here, so a refused step is not taken.
        if (GameLayerManager* manager = GameLayerManager::instance())
            manager->m_userData.m_guideStep = m_lastStep;
    } else if (id == msg::kGuideStepPush) {
        int step = message->getInt32();
        // Both bounds are valid steps; a number outside them is ignored.
        if (step < kFirstPushedStep || step > kLastPushedStep) return;
        // A step with nothing to show gives null here, which addLayer ignores.
        addLayer(GameGuideLayer::create(std::to_string(step)));
    }
}
