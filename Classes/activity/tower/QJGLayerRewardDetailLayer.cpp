#include "activity/tower/QJGLayerRewardDetailLayer.h"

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

QJGLayerRewardDetailLayer* QJGLayerRewardDetailLayer::create(int storey) {
    auto* layer = engine::create<QJGLayerRewardDetailLayer>();
    if (!layer || !layer->initWithConfig(engine::Director::instance().winSize(), "千机阁")) return nullptr;
    layer->m_storey = storey;
    return layer;
}

UIButtonObject* QJGLayerRewardDetailLayer::rewardButton() const {
    return dynamic_cast<UIButtonObject*>(getChildByTag(kRewardButtonTag));
}

void QJGLayerRewardDetailLayer::onEnter() {
    GameActivityBaseLayer::onEnter();
    m_handlers.on(msg::kTowerStorey, &QJGLayerRewardDetailLayer::onStorey);
    m_handlers.on(msg::kClaimTowerStorey, &QJGLayerRewardDetailLayer::onClaim);
    engine::Size win = contentSize();
    UIButtonObject* back =
        UIButtonObject::createActivityButton(this, &QJGLayerRewardDetailLayer::returnPressed, "返 回");
    back->setAnchorPoint({0, 1});
    back->setPosition(80, win.height - 120);
    addChild(back, 2);
    m_titleLabel = place::label(this, "", kText,
                                {.position = {80, win.height - 250}, .anchor = {0, 0.5f}, .z = 1}, kYellow);
    place::label(this, "完成条件：完成该层所有任务", kText,
                 {.position = {80, win.height - 320}, .anchor = {0, 0.5f}, .z = 1}, kYellow);
    engine::Size panelSize{win.width - back->contentSize().width - 200, win.height / 2 - 120};
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("activity/base/ac_inBg.png");
    panel->setPreferredSize(panelSize);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(80, 60);
    addChild(panel, 1);
    engine::Sprite* caption = place::sprite(panel, "activity/newbase/newbase_item_3.png",
                                            {.position = {20, panelSize.height - 20}, .anchor = {0, 1}});
    float captionWidth = caption->contentSize().width;
    m_rewardLabel =
        place::label(panel, "", kText,
                     {.position = {20 + captionWidth, panelSize.height - 20}, .anchor = {0, 1}}, kDarkBrown);
    m_rewardLabel->setDimensions({panelSize.width - captionWidth - 40, panelSize.height - 40});
    m_rewardLabel->setHorizontalAlignment(engine::TextAlign::Left);
    UIButtonObject* reward =
        UIButtonObject::createActivityButton(this, &QJGLayerRewardDetailLayer::claimPressed, "未完成");
    reward->setAnchorPoint({1, 0});
    reward->setPosition(win.width - 60, 60);
    addChild(reward, 2, kRewardButtonTag);
    setClaimButton(reward, "未完成", false);
    sendLocked(msg::kTowerStorey, m_storey);
}

void QJGLayerRewardDetailLayer::onExit() {
    m_handlers.off(msg::kTowerStorey);
    m_handlers.off(msg::kClaimTowerStorey);
    m_titleLabel = m_rewardLabel = nullptr;
    GameActivityBaseLayer::onExit();
}

void QJGLayerRewardDetailLayer::returnPressed(engine::Ref* sender, uint32_t event) {
    closeButtonEvent(sender, event);
}

void QJGLayerRewardDetailLayer::onStorey(InputMessage* message) {
    std::string title = message->getUTF8String();
    std::string reward = message->getUTF8String();
    int state = message->getInt32();
    if (!m_titleLabel) return;
    m_titleLabel->setString(title);
    m_rewardLabel->setString(reward);
    showRewardState(rewardButton(), state);
}

void QJGLayerRewardDetailLayer::claimPressed(engine::Ref*, uint32_t) {
    sendLocked(msg::kClaimTowerStorey, m_storey);
}

void QJGLayerRewardDetailLayer::onClaim(InputMessage* message) {
    if (!message->getbool()) {
        GameScene::popMessage("领取失败", kToast);
        return;
    }
    GameScene::popMessage("领取成功", kToast);
    sendLocked(msg::kTowerStorey, m_storey);
}
