#include "entry/guide/GameNewbieGuideManager.h"

GameNewbieGuideManager* GameNewbieGuideManager::m_instance = nullptr;

GameNewbieGuideManager* GameNewbieGuideManager::create(engine::Layer* rootLayer) {
    return engine::create<GameNewbieGuideManager>(rootLayer);
}

// TODO(guide): the step messages 1100001 and 1100002 are not handled yet; the stack works.
bool GameNewbieGuideManager::init(engine::Layer* rootLayer) {
    if (!rootLayer) return false;
    m_rootLayer = rootLayer;
    m_stack.setRoot(rootLayer);
    m_instance = this;
    return true;
}

GameNewbieGuideManager::~GameNewbieGuideManager() {
    if (m_instance == this) m_instance = nullptr;
}

// TODO(guide): the step comes from the player record once the guide is built.
int GameNewbieGuideManager::getCGuideStep() {
    return 0;
}

// TODO(guide): not sent yet.
void GameNewbieGuideManager::sendUpdateGuideStep(std::string_view step) {
    if (m_instance) m_instance->m_lastStep = step;
}

void GameNewbieGuideManager::addLayer(GameLayer* layer) {
    if (m_instance && m_instance->m_isShow) m_instance->m_stack.push(layer, false);
}

void GameNewbieGuideManager::removeLayer(GameLayer* layer) {
    if (m_instance) m_instance->m_stack.pop(layer, false);
}

void GameNewbieGuideManager::removeToplayer() {
    if (GameLayer* top = getTopLayer()) removeLayer(top);
}

GameLayer* GameNewbieGuideManager::getTopLayer() {
    return m_instance ? m_instance->m_stack.top() : nullptr;
}

bool GameNewbieGuideManager::hasTopLayer() {
    return m_instance && m_instance->m_rootLayer && m_instance->m_rootLayer->childrenCount() > 0;
}

// TODO(guide): the step replies are not read yet.
void GameNewbieGuideManager::onMsg(InputMessage*) {}
