/*
 * Builds a loop task's panel, storing its own copy of the day's counts once the panel is
 * initialised, and sends the loop refresh request only when the gold check for the refresh cost
 * passes.
 */
#include "activity/task/GameRunTaskLayer.h"

#include "common/GameLayerManager.h"
#include "common/Request.h"

GameRunTaskLayer* GameRunTaskLayer::create(const TaskBaseDto& task, int refreshCost, int quickFinishCost,
                                           int doneToday, int dailyTotal, engine::Size size) {
    auto* panel = engine::create<GameRunTaskLayer>();
    if (!panel || !panel->initPanel(task, refreshCost, quickFinishCost, size)) return nullptr;
    panel->m_counts.m_doneToday = doneToday;
    panel->m_counts.m_dailyTotal = dailyTotal;
    return panel;
}

void GameRunTaskLayer::onRefreshPressed() {
    if (GameLayerManager::checkGold(nullptr, refreshCost())) sendLocked(msg::kRefreshLoop);
}
