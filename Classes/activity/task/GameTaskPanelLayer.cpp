/*
 * Adds the newbie guide and the guarded refresh to the detail panel. The flag m_hasMaxStarTask
 * links the methods: onRefreshShown sets it when the detail shows the maximum stars, a refresh
 * asks for confirmation while it is set, and claiming, finishing at once or sending a refresh
 * clears it.
 */
#include "activity/task/GameTaskPanelLayer.h"

#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "ui/UIButtonObject.h"

namespace {
// The guide's anchors for the accept and claim buttons, and its step that begins with accepting.
constexpr int kAcceptAnchor = 131;
constexpr int kClaimAnchor = 132;
constexpr int kTaskGuideStep = 13;

engine::Vec2 worldPosition(engine::Node* node) {
    // A node's position is in its parent's coordinates, so the parent converts it; a node without
    // a parent keeps its own.
    return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}
}  // namespace

GameTaskPanelLayer* GameTaskPanelLayer::create(const TaskBaseDto& task, int refreshCost, int quickFinishCost,
                                               std::shared_ptr<const TaskCounts> counts, engine::Size size) {
    auto* panel = engine::create<GameTaskPanelLayer>();
    if (!panel || !panel->initPanel(task, refreshCost, quickFinishCost, size)) return nullptr;
    // Missing counts are replaced by an empty record, so the pointer is not null once create has
    // succeeded.
    panel->m_counts = counts ? std::move(counts) : std::make_shared<const TaskCounts>();
    return panel;
}

bool GameTaskPanelLayer::showsDailyPart() const {
    return detail().taskKind == kDailyTaskKind;
}

void GameTaskPanelLayer::onRefreshShown() {
    if (detail().stars != kMaxStars) return;
    GameScene::popMessage("恭喜你获得十星任务", 19.8f);
    m_hasMaxStarTask = true;
}

void GameTaskPanelLayer::afterBuild(UIButtonObject* action) {
    switch (detail().state) {
        case kTaskNew:
            // The button's place is stored before the guide is told its next step. Without a
            // button the guide still goes on, with no new point.
            if (action) GameGuideCache::setRectPoint(kAcceptAnchor, worldPosition(action), false);
            GameGuideLayer::setNextGuideInStep(kTaskGuideStep, 0);
            break;
        case kTaskAccepted:
            if (GameNewbieGuideManager::hasTopLayer()) GameGuideLayer::toShowNextGuide(1);
            break;
        case kTaskDone:
            if (GameNewbieGuideManager::hasTopLayer()) {
                if (action) GameGuideCache::setRectPoint(kClaimAnchor, worldPosition(action), false);
                GameGuideLayer::toShowNextGuide(0);
            }
            break;
        default:
            break;
    }
}

void GameTaskPanelLayer::onClaimPressed() {
    m_hasMaxStarTask = false;
    TaskDetailPanel::onClaimPressed();
    GameGuideLayer::toShowNextGuide(0);
}

void GameTaskPanelLayer::onQuickFinishPressed() {
    if (!GameLayerManager::checkGold(nullptr, quickFinishCost())) return;
    m_hasMaxStarTask = false;
    sendQuickFinish();
}

void GameTaskPanelLayer::onRefreshPressed() {
    // Gold is checked first, so a player who cannot pay is not asked to confirm.
    if (!GameLayerManager::checkGold(nullptr, refreshCost())) return;
    if (!m_hasMaxStarTask) {
        sendRefresh();
        return;
    }
    GameDialog::create("您当前日常任务列中存在最高等级十星任务，是否继续刷新?", this,
                       &GameTaskPanelLayer::onRefreshConfirmed, false, "提示");
}

void GameTaskPanelLayer::onRefreshConfirmed(bool ok) {
    if (ok) sendRefresh();
}

void GameTaskPanelLayer::sendRefresh() {
    sendLocked(msg::kRefreshDaily);
    // The next refresh goes out without a question unless onRefreshShown finds the maximum stars
    // again.
    m_hasMaxStarTask = false;
}
