/*
 * Shows the reward of one storey and lets the player claim it. Entering builds the widgets with
 * empty texts and an unfinished claim button, then asks for the storey; the reply fills in the
 * texts and the button. A successful claim asks for the storey again, so what is shown afterwards
 * comes from the server. Each kind of request has its own book, which turns away replies this
 * screen did not ask for.
 */
#include "activity/tower/QJGLayerRewardDetailLayer.h"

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

QJGLayerRewardDetailLayer* QJGLayerRewardDetailLayer::create(int storey) {
    auto* layer = engine::create<QJGLayerRewardDetailLayer>();
    if (!layer || !layer->initWithConfig(engine::Director::instance().winSize(), "千机阁")) return nullptr;
    // Must be set before the layer is entered, since onEnter() asks for this storey.
    layer->m_storey = storey;
    return layer;
}

UIButtonObject* QJGLayerRewardDetailLayer::rewardButton() const {
    return towerdetail::claimButton(this);
}

void QJGLayerRewardDetailLayer::onEnter() {
    GameActivityBaseLayer::onEnter();
    m_handlers.on(msg::kTowerStorey, &QJGLayerRewardDetailLayer::onStorey);
    m_handlers.on(msg::kClaimTowerStorey, &QJGLayerRewardDetailLayer::onClaim);
    engine::Size win = contentSize();
    UIButtonObject* back =
        towerdetail::addBackButton(this, UIControl::bind(this, &QJGLayerRewardDetailLayer::returnPressed));
    m_titleLabel = place::label(this, "", kText,
                                {.position = {80, win.height - 250}, .anchor = {0, 0.5f}, .z = 1}, kYellow);
    place::label(this, "完成条件：完成该层所有任务", kText,
                 {.position = {80, win.height - 320}, .anchor = {0, 0.5f}, .z = 1}, kYellow);
    // Leaves room beside the back button: a window of 960 by 640 with a button 100 wide gives a
    // panel of 660 by 200.
    engine::Size panelSize{win.width - back->contentSize().width - 200, win.height / 2 - 120};
    engine::Scale9Sprite* panel = towerdetail::addPanel(this, panelSize, 60);
    m_rewardLabel = towerdetail::addCaptionedText(panel, "activity/newbase/newbase_item_3.png",
                                                  panelSize.height - 20, panelSize.height - 40);
    UIButtonObject* reward = towerdetail::addClaimButton(
        this, UIControl::bind(this, &QJGLayerRewardDetailLayer::claimPressed), 60);
    // Stands until the storey reply brings the real state.
    setClaimButton(reward, "未完成", false);
    // Asked last, once the handlers and the labels that the reply fills are in place.
    m_storeyAsks.askLocked(m_storey, m_storey);
}

void QJGLayerRewardDetailLayer::onExit() {
    m_handlers.off(msg::kTowerStorey);
    m_handlers.off(msg::kClaimTowerStorey);
    // Cleared together, so testing m_titleLabel alone in onStorey() covers both labels.
    m_titleLabel = m_rewardLabel = nullptr;
    GameActivityBaseLayer::onExit();
}

void QJGLayerRewardDetailLayer::returnPressed(engine::Ref* sender, uint32_t event) {
    closeButtonEvent(sender, event);
}

void QJGLayerRewardDetailLayer::onStorey(InputMessage* message) {
    // Checked before any field is read, as the reply carries no storey number to compare.
    if (!m_storeyAsks.answer()) return;
    std::string title = message->getUTF8String();
    std::string reward = message->getUTF8String();
    int state = message->getInt32();
    if (!m_titleLabel) return;
    m_titleLabel->setString(title);
    m_rewardLabel->setString(reward);
    showRewardState(rewardButton(), state);
}

void QJGLayerRewardDetailLayer::claimPressed(engine::Ref*, uint32_t) {
    m_claimAsks.askLocked(m_storey, m_storey);
}

void QJGLayerRewardDetailLayer::onClaim(InputMessage* message) {
    if (!m_claimAsks.answer()) return;
    // Reloads rather than relabelling the button here, because the title, reward and state may all
    // differ after a claim.
    if (towerdetail::toastClaim(message)) m_storeyAsks.askLocked(m_storey, m_storey);
}
