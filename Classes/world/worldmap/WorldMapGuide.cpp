#include "world/worldmap/WorldMapGuide.h"

#include <charconv>
#include <string>

#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "entry/guide/GameNewbieGuideManager.h"

namespace {
constexpr int kGuideStepUpdate = 1100001;
}  // namespace

namespace worldguide {

int step() {
    GameLayerManager* manager = GameLayerManager::instance();
    if (!manager) return 0;
    const std::string& text = manager->m_userData.m_guideStep;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

bool showing() {
    return GameNewbieGuideManager::hasTopLayer();
}

// TODO(guide overlay): move the shared guide overlay on.
void showNext(int) {}

void setNextInStep(int guideStep, int skip) {
    if (step() == guideStep) showNext(skip);
}

// TODO(guide overlay): record the highlight's anchor in the guide data.
void setRect(int, engine::Vec2) {}

// TODO(guide overlay): push the overlay of the current step on the guide stack.
void showStepGuide() {}

void updateStep(std::string_view newStep) {
    if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_userData.m_guideStep = newStep;
    // TODO(guide overlay): go through the guide manager, which keeps the step it reported.
    sendLocked(kGuideStepUpdate, newStep);
}

}  // namespace worldguide
