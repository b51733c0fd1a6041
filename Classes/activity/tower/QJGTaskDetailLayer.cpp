#include "activity/tower/QJGTaskDetailLayer.h"

#include <fmt/format.h>

#include "activity/tower/TowerButtons.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"

namespace {
constexpr float kText = 23.8f;
constexpr float kToast = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kDarkBrown{30, 10, 10};
}  // namespace

QJGTaskDetailLayer* QJGTaskDetailLayer::create(const QJGTaskDto& task) {
    auto* layer = engine::create<QJGTaskDetailLayer>();
    if (!layer || !layer->initWithConfig(engine::Director::instance().winSize(), "千机阁")) return nullptr;
    layer->m_task = task;
    return layer;
}

UIButtonObject* QJGTaskDetailLayer::rewardButton() const {
    return dynamic_cast<UIButtonObject*>(getChildByTag(kRewardButtonTag));
}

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
        UIButtonObject::createActivityButton(this, &QJGTaskDetailLayer::returnButtonCallback, "返 回");
    back->setAnchorPoint({0, 1});
    back->setPosition(80, win.height - 120);
    addChild(back, 2);
    engine::Sprite* picture = place::sprite(this, fmt::format("activity/qianjige/{}.png", m_task.icon),
                                            {.position = {80, win.height / 2}, .anchor = {0, 0}, .z = 1});
    engine::Size pictureSize = picture->contentSize();
    m_titleLabel =
        place::label(this, "", kText,
                     {.position = {80 + pictureSize.width + 50, win.height / 2 + pictureSize.height / 2},
                      .anchor = {0, 0.5f},
                      .z = 1},
                     kYellow);
    engine::Size panelSize{win.width - back->contentSize().width - 200, win.height / 2 - 80};
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("activity/base/ac_inBg.png");
    panel->setPreferredSize(panelSize);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(80, 40);
    addChild(panel, 1);
    auto captioned = [&](const char* caption, float top) {
        engine::Sprite* image = place::sprite(panel, caption, {.position = {20, top}, .anchor = {0, 1}});
        float captionWidth = image->contentSize().width;
        engine::Label* label = place::label(
            panel, "", kText, {.position = {20 + captionWidth, top}, .anchor = {0, 1}}, kDarkBrown);
        label->setDimensions({panelSize.width - captionWidth - 40, panelSize.height / 2 - 10});
        label->setHorizontalAlignment(engine::TextAlign::Left);
        return label;
    };
    m_descriptionLabel = captioned("activity/newbase/newbase_item_4.png", panelSize.height - 20);
    m_rewardLabel = captioned("activity/newbase/newbase_item_2.png", panelSize.height / 2 - 20);
    UIButtonObject* reward =
        UIButtonObject::createActivityButton(this, &QJGTaskDetailLayer::claimPressed, "未完成");
    reward->setAnchorPoint({1, 0});
    reward->setPosition(win.width - 60, 40);
    addChild(reward, 2, kRewardButtonTag);
    if (m_task.state == 2) {
        setClaimButton(reward, "领取奖励", true);
    } else {
        setClaimButton(reward, m_task.state == 3 ? "已领取" : "未完成", false);
    }
    sendLocked(msg::kTowerTask, m_task.taskId);
}

void QJGTaskDetailLayer::onExit() {
    m_handlers.off(msg::kTowerTask);
    m_handlers.off(msg::kClaimTowerTask);
    m_titleLabel = m_descriptionLabel = m_rewardLabel = nullptr;
    GameActivityBaseLayer::onExit();
}

void QJGTaskDetailLayer::onTask(InputMessage* message) {
    std::string title = message->getUTF8String();
    std::string description = message->getUTF8String();
    std::string reward = message->getUTF8String();
    if (!m_titleLabel) return;
    m_titleLabel->setString(title);
    m_descriptionLabel->setString(description);
    m_rewardLabel->setString(reward);
}

void QJGTaskDetailLayer::claimPressed(engine::Ref*, uint32_t) {
    sendLocked(msg::kClaimTowerTask, m_task.taskId);
}

void QJGTaskDetailLayer::onClaim(InputMessage* message) {
    if (!message->getbool()) {
        GameScene::popMessage("领取失败", kToast);
        return;
    }
    GameScene::popMessage("领取成功", kToast);
    setClaimButton(rewardButton(), "已领取", false);
}
