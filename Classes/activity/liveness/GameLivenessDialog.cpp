#include "activity/liveness/GameLivenessDialog.h"

#include <fmt/format.h>

#include "activity/liveness/GameLivenessLayer.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kHintColour{23, 180, 255};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr engine::Size kValueBox{141, 27};
constexpr float kButtonScale = 0.8f;

// A value box with its left edge at `at`; values are centred in it.
engine::Node* valueBox(engine::Node* parent, engine::Vec2 at) {
    engine::Scale9Sprite* box = engine::Scale9Sprite::create("ui/UI_16.png");
    box->setPreferredSize(kValueBox);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(at);
    parent->addChild(box, 0);
    return box;
}
}  // namespace

GameLivenessDialog* GameLivenessDialog::create(const TaskDtoList& task, float factor, int refreshCost) {
    auto* dialog = engine::create<GameLivenessDialog>();
    // The dialog is a plain frame: it has no tabs.
    if (!dialog || !dialog->initWithConfig("活跃度", 444, 228, true)) return nullptr;
    dialog->m_task = task;
    dialog->m_factor = factor;
    dialog->m_refreshCost = refreshCost;
    return dialog;
}

void GameLivenessDialog::onEnter() {
    GameDialogBaseLayer::onEnter();
    m_handlers.on(msg::kRefreshFactor, &GameLivenessDialog::responeRefreshBeiLv);
    m_handlers.on(msg::kClaimTaskPoints, &GameLivenessDialog::responeGetPertaskLiveness);
    // Built on every entry and dropped on leaving, so a return shows one copy.
    m_content = engine::Node::create();
    addChild(m_content, 2);
    engine::Label* hint = place::label(m_content, "提示：倍率越高积分越高", kText,
                                       {.position = {260, 80}, .anchor = {0, 0.5f}}, kHintColour);
    hint->setDimensions({160, 60});
    hint->setHorizontalAlignment(engine::TextAlign::Right);
    place::label(m_content, "当前倍率", kText, {.position = {30, 120}, .anchor = {0, 0.5f}});
    place::label(m_content, "当前积分", kText, {.position = {30, 80}, .anchor = {0, 0.5f}});
    engine::Node* factorBox = valueBox(m_content, {120, 120});
    engine::Node* pointsBox = valueBox(m_content, {120, 80});
    m_factorLabel =
        place::label(factorBox, "", kText, {.position = {kValueBox.width / 2, kValueBox.height / 2}}, kGreen);
    m_pointsLabel = GameLabelTTF::create("", place::kFont, kText, 100);
    if (m_pointsLabel) {
        m_pointsLabel->setPosition(kValueBox.width / 2, kValueBox.height / 2);
        pointsBox->addChild(m_pointsLabel);
    }
    UIButtonObject* refresh =
        UIButtonObject::createDefault(this, &GameLivenessDialog::refreshPressed, "刷新倍率");
    // The two buttons and the price between them share the dialog's width.
    refresh->setScale(kButtonScale);
    refresh->setAnchorPoint({0, 0});
    refresh->setPosition(40, 20);
    m_content->addChild(refresh, 1);
    UIButtonObject* claim =
        UIButtonObject::createDefault(this, &GameLivenessDialog::claimPressed, "领取积分");
    claim->setScale(kButtonScale);
    claim->setAnchorPoint({0, 0});
    claim->setPosition(300, 20);
    m_content->addChild(claim, 1);
    m_costLabel = place::label(m_content, "", kText, {.position = {170, 30}, .anchor = {0, 0.5f}}, kOrange);
    fillLabels();
}

void GameLivenessDialog::onExit() {
    m_handlers.off(msg::kRefreshFactor);
    m_handlers.off(msg::kClaimTaskPoints);
    if (m_content) m_content->removeFromParent(true);
    m_content = nullptr;
    m_factorLabel = nullptr;
    m_costLabel = nullptr;
    m_pointsLabel = nullptr;
    GameDialogBaseLayer::onExit();
}

void GameLivenessDialog::fillLabels() {
    if (m_factorLabel) m_factorLabel->setString(fmt::format("{:.2f}", m_factor));
    if (m_costLabel) m_costLabel->setString(fmt::format("花费{}元宝", m_refreshCost));
    if (m_pointsLabel) {
        m_pointsLabel->setText(fmt::format("{}<font color='#00FF00'>＋{}</font>", m_task.baseScore,
                                           livenessBonus(m_task.baseScore, m_factor)));
    }
}

void GameLivenessDialog::refreshPressed(engine::Ref*, uint32_t) {
    if (GameLayerManager::checkGold(GameLivenessLayer::shareGameLivenessLayer(), m_refreshCost)) {
        sendLocked(msg::kRefreshFactor);
    } else {
        // The recharge question stays up on its own.
        closeButtonEvent(nullptr, 0);
    }
}

void GameLivenessDialog::claimPressed(engine::Ref*, uint32_t) {
    m_claimAsks.askLocked(m_task.taskId, m_task.taskId);
}

void GameLivenessDialog::responeRefreshBeiLv(InputMessage* message) {
    GameScene::popMessage("倍率已刷新", kText);
    FactorRefresh refresh;
    readFactorRefresh(refresh, message);
    m_factor = refresh.factor;
    m_refreshCost = refresh.refreshCost;
    // The window keeps the multiplier only: its reroll price is the one of its own list, which
    // the next dialog quotes until the list is asked again.
    if (GameLivenessLayer* window = GameLivenessLayer::shareGameLivenessLayer()) window->setFactor(m_factor);
    fillLabels();
}

void GameLivenessDialog::responeGetPertaskLiveness(InputMessage*) {
    if (!m_claimAsks.answer()) {
        // Another task's points were claimed: the window lists the day again, this dialog stays.
        GameLivenessLayer::requestOpenLiveness();
        return;
    }
    GameScene::popMessage("领取积分成功", kText);
    closeButtonEvent(nullptr, 0);
    GameLivenessLayer::requestOpenLiveness();
}
