/*
 * Shows one tower task with its description, reward and claim button. The picture and the button's
 * first state come from the task record passed to create(), while the title and texts arrive in a
 * reply asked for on entering. A successful claim relabels the button directly, without loading
 * the task again. Replies are checked against the request books before they are read, and the
 * label pointers are cleared on leaving.
 */
#include "activity/tower/QJGTaskDetailLayer.h"

#include <fmt/format.h>

#include "activity/tower/TowerButtons.h"
#include "activity/tower/TowerDetail.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"

namespace {
constexpr float kText = towerdetail::kText;
constexpr engine::Color3B kYellow{255, 255, 0};
}  // namespace

QJGTaskDetailLayer* QJGTaskDetailLayer::create(const QJGTaskDto& task) {
    auto* layer = engine::create<QJGTaskDetailLayer>();
    if (!layer || !layer->initWithConfig(engine::Director::instance().winSize(), "千机阁")) return nullptr;
    layer->m_task = task;
    return layer;
}

UIButtonObject* QJGTaskDetailLayer::rewardButton() const {
    return towerdetail::claimButton(this);
}

// Unlike returnButtonCallback(), which removes this layer alone, this leaves the whole activity.
void QJGTaskDetailLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // The task screen, the pyramid and the activity centre close together.
    GameLayerManager::removeSubLayer(3);
}

void QJGTaskDetailLayer::returnButtonCallback(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void QJGTaskDetailLayer::onEnter() {
    GameActivityBaseLayer::onEnter();
    m_handlers.on(msg::kTowerTask, &QJGTaskDetailLayer::onTask);
    m_handlers.on(msg::kClaimTowerTask, &QJGTaskDetailLayer::onClaim);
    engine::Size win = contentSize();
    UIButtonObject* back =
        towerdetail::addBackButton(this, UIControl::bind(this, &QJGTaskDetailLayer::returnButtonCallback));
    engine::Sprite* picture = place::sprite(this, fmt::format("activity/qianjige/{}.png", m_task.icon),
                                            {.position = {80, win.height / 2}, .anchor = {0, 0}, .z = 1});
    engine::Size pictureSize = picture->contentSize();
    // The picture is anchored at its lower left corner, so adding half its height centres the
    // title beside it; the title starts 50 to the right of the picture.
    m_titleLabel =
        place::label(this, "", kText,
                     {.position = {80 + pictureSize.width + 50, win.height / 2 + pictureSize.height / 2},
                      .anchor = {0, 0.5f},
                      .z = 1},
                     kYellow);
    engine::Size panelSize{win.width - back->contentSize().width - 200, win.height / 2 - 80};
    engine::Scale9Sprite* panel = towerdetail::addPanel(this, panelSize, 40);
    // Splits the panel into two halves, description above and reward below. A panel 240 high gives
    // each text a height of 110, with the captions placed at 220 and 100.
    float textHeight = panelSize.height / 2 - 10;
    m_descriptionLabel = towerdetail::addCaptionedText(panel, "activity/newbase/newbase_item_4.png",
                                                       panelSize.height - 20, textHeight);
    m_rewardLabel = towerdetail::addCaptionedText(panel, "activity/newbase/newbase_item_2.png",
                                                  panelSize.height / 2 - 20, textHeight);
    UIButtonObject* reward =
        towerdetail::addClaimButton(this, UIControl::bind(this, &QJGTaskDetailLayer::claimPressed), 40);
    // The state has to come from the record, as the reply read in onTask() holds texts alone.
    // State 2 can be claimed, 3 has been claimed, and any other value reads as unfinished.
    if (m_task.state == 2) {
        setClaimButton(reward, "领取奖励", true);
    } else {
        setClaimButton(reward, m_task.state == 3 ? "已领取" : "未完成", false);
    }
    // Comes last, so the handlers and labels are ready for the reply.
    m_detailsAsks.askLocked(m_task.taskId, m_task.taskId);
}

void QJGTaskDetailLayer::onExit() {
    m_handlers.off(msg::kTowerTask);
    m_handlers.off(msg::kClaimTowerTask);
    m_titleLabel = m_descriptionLabel = m_rewardLabel = nullptr;
    GameActivityBaseLayer::onExit();
}

void QJGTaskDetailLayer::onTask(InputMessage* message) {
    if (!m_detailsAsks.answer()) return;
    std::string title = message->getUTF8String();
    std::string description = message->getUTF8String();
    std::string reward = message->getUTF8String();
    // The three labels are set and cleared together, so one test covers them all.
    if (!m_titleLabel) return;
    m_titleLabel->setString(title);
    m_descriptionLabel->setString(description);
    m_rewardLabel->setString(reward);
}

void QJGTaskDetailLayer::claimPressed(engine::Ref*, uint32_t) {
    m_claimAsks.askLocked(m_task.taskId, m_task.taskId);
}

void QJGTaskDetailLayer::onClaim(InputMessage* message) {
    if (!m_claimAsks.answer()) return;
    // If toastClaim() reports no success, the button keeps its caption and state.
    if (towerdetail::toastClaim(message)) setClaimButton(rewardButton(), "已领取", false);
}
