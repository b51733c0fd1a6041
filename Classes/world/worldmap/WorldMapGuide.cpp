/*
 * Forwards the world map's guide calls to the newbie guide classes and keeps no state of its own.
 * updateStep writes the step that showStepGuide reads, so a caller changing the step calls
 * updateStep first.
 */
#include "world/worldmap/WorldMapGuide.h"

#include <string>

#include "common/GameLayerManager.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"

namespace worldguide {

int step() {
    return GameNewbieGuideManager::getCGuideStep();
}

bool showing() {
    return GameNewbieGuideManager::hasTopLayer();
}

void showNext(int skip) {
    GameGuideLayer::toShowNextGuide(skip);
}

void setNextInStep(int guideStep, int skip) {
    if (step() == guideStep) showNext(skip);
}

void setRect(int key, engine::Vec2 world) {
    GameGuideCache::setRectPoint(key, world, false);
}

void showStepGuide() {
    GameLayerManager* manager = GameLayerManager::instance();
    if (!manager) return;
    // The overlay is added only when one could be created for the stored step.
    if (GameGuideLayer* guide = GameGuideLayer::create(manager->m_userData.m_guideStep))
        GameNewbieGuideManager::addLayer(guide);
}

void updateStep(std::string_view newStep) {
    // Without a manager the step is still sent, just not stored.
    if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_userData.m_guideStep = newStep;
    GameNewbieGuideManager::sendUpdateGuideStep(newStep);
}

}  // namespace worldguide
