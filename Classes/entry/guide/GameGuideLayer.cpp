#include "entry/guide/GameGuideLayer.h"

#include "entry/guide/GameNewbieGuideManager.h"

// TODO(guide overlay): the overlay itself is not built yet; putting the top guide layer aside
// and bringing it back work on whatever the guide stack holds.

namespace {
engine::RefPtr<GameLayer> g_cached;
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

// TODO(guide overlay): the overlay's entries, holes and fade-in are not built yet; no overlay is
// made, so the guide stack stays empty and the hooks have nothing to move on.
GameGuideLayer* GameGuideLayer::create(std::string_view) {
    return nullptr;
}

void GameGuideLayer::toShowNextGuide(int) {}

void GameGuideLayer::setRectBoxEventTouchOver() {}

void GameGuideLayer::setNextGuideInStep(int step, int n) {
    if (GameNewbieGuideManager::getCGuideStep() == step) toShowNextGuide(n);
}

// TODO(guide overlay): the shared guide keeps no entry index yet, so no entry can match.
void GameGuideLayer::setNextGuideInStepWithIndex(int, int, int) {}
