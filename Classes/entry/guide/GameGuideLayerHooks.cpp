// The static hooks through which screens move the guide on, and the parking of the overlay
// while the quit dialog is up.
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"

namespace {

// Not an owner: the guide stack owns the overlay.
engine::WeakRef<GameGuideLayer> g_shared;
engine::RefPtr<GameLayer> g_cached;

GameGuideLayer* guideOnStack() {
    if (!GameNewbieGuideManager::hasTopLayer()) return nullptr;
    return GameGuideLayer::sharedGuide();
}

}  // namespace

GameGuideLayer* GameGuideLayer::sharedGuide() {
    GameGuideLayer* shared = g_shared.get();
    // An overlay taken off the guide stack some other way is no longer the one to move on.
    GameNewbieGuideManager* manager = GameNewbieGuideManager::m_instance;
    if (shared && (!manager || shared->parent() != manager->m_rootLayer)) {
        g_shared = nullptr;
        shared = nullptr;
    }
    if (!shared && GameNewbieGuideManager::hasTopLayer()) {
        shared = dynamic_cast<GameGuideLayer*>(GameNewbieGuideManager::getTopLayer());
        g_shared = shared;
    }
    return shared;
}

void GameGuideLayer::purgeSharedGuide() {
    if (GameNewbieGuideManager::hasTopLayer()) GameNewbieGuideManager::removeToplayer();
    g_shared = nullptr;
}

void GameGuideLayer::toShowNextGuide(int add) {
    if (GameGuideLayer* guide = guideOnStack()) guide->showNextGuide(add);
}

void GameGuideLayer::setNextGuideInStep(int step, int add) {
    if (GameNewbieGuideManager::getCGuideStep() == step) toShowNextGuide(add);
}

void GameGuideLayer::setNextGuideInStepWithIndex(int step, int index, int add) {
    GameGuideLayer* guide = guideOnStack();
    if (!guide || GameNewbieGuideManager::getCGuideStep() != step || guide->currentIndex() != index) return;
    guide->showNextGuide(add);
}

void GameGuideLayer::postEventFristly(int step) {
    GameGuideLayer* guide = guideOnStack();
    if (guide && GameNewbieGuideManager::getCGuideStep() == step) guide->postEventGuide();
}

void GameGuideLayer::setRectBoxEventTouchOver() {
    if (GameGuideLayer* guide = guideOnStack()) guide->m_touchOver = true;
}

bool GameGuideLayer::isENCOURAGE() {
    return GameGuideCache::sharedGuideCache()->takeEncourage();
}

void GameGuideLayer::removeGuideToCache() {
    GameLayer* top = GameNewbieGuideManager::getTopLayer();
    if (!top) return;
    g_cached = top;
    GameNewbieGuideManager::removeLayer(top);
}

void GameGuideLayer::resumeCacheGuide() {
    if (!g_cached) return;
    engine::RefPtr<GameLayer> layer = std::move(g_cached);
    g_cached = nullptr;
    GameNewbieGuideManager::addLayer(layer.get());
}

GameLayer* GameGuideLayer::cachedGuide() {
    return g_cached.get();
}
