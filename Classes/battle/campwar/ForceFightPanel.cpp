/*
 * Builds its contents on entering the scene and tears them down on leaving, so each showing asks
 * the server afresh. The answer fills the text, the start time and the permission to join, from
 * which drawPanel sets the countdown and the join button. When the countdown ends the button is
 * enabled, and an accepted join answer opens the battlefield.
 */
#include "battle/campwar/ForceFightPanel.h"

#include <algorithm>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/util/TimeFunctions.h"
#include "battle/campwar/ForceFightLayer.h"
#include "battle/campwar/HeroRankLayer.h"
#include "battle/campwar/RewardLayer.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeLabel.h"

namespace {
constexpr int kCountdownTag = 1002;
}

ForceFightPanel* ForceFightPanel::create(engine::Size size) {
    return engine::create<ForceFightPanel>(size);
}

bool ForceFightPanel::initLayer(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    // Placed by its anchor point like any node, not by its corner.
    setIgnoreAnchorPointForPosition(false);
    return true;
}

// onExit removes the children and handlers made here, so entering again does not double them. The
// handlers are registered before the request at the end, so its answer finds them.
void ForceFightPanel::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(msg::kCampWarOpen, &ForceFightPanel::responeOpenForceFight);
    m_handlers.on(msg::kCampWarEnter, &ForceFightPanel::responeEnterForceFight);
    engine::Size size = contentSize();
    UIPanelBox* inner = UIPanelBox::create(size.width - 40, size.height - 80, "ui/UI_19.png");
    inner->setPosition(20, 70);
    addChild(inner, 1, kInnerPanelTag);
    place::label(inner, "势力战说明", 23.8f, {.position = {(size.width - 20) / 2, size.height - 140}},
                 engine::colors::kYellow);
    struct Button {
        const char* caption;
        int tag;
        float x;
    };
    for (const Button& b : {Button{"英雄榜", kRankingTag, 80}, Button{"战旗奖", kLotteryTag, 220},
                            Button{"参战", kJoinTag, size.width - 100}}) {
        UIButtonObject* button =
            UIButtonObject::createDefault(this, &ForceFightPanel::controlCallback, b.caption);
        button->setPosition(b.x, 30);
        addChild(button, 2, b.tag);
        if (b.tag == kJoinTag) m_joinBtn = button;
    }
    // Joining stays off until the server's answer has set the start time and the permission.
    m_joinBtn->setEnabled(false, {});
    requestOpenForceFight();
}

void ForceFightPanel::onExit() {
    m_handlers.clear();
    // Forgetting the open asks makes responeEnterForceFight drop an answer that arrives later. The
    // button pointer is cleared because its node goes with the children, and drawPanel and
    // updateEnterState test it.
    m_joinAsks.forget();
    removeAllChildren();
    m_joinBtn = nullptr;
    engine::Layer::onExit();
}

void ForceFightPanel::requestOpenForceFight() {
    sendLocked(msg::kCampWarOpen);
}

void ForceFightPanel::responeOpenForceFight(InputMessage* message) {
    CampWarIntro intro;
    readCampWarIntro(intro, message);
    m_text = intro.text;
    m_startMillis = intro.startMillis;
    m_mayJoin = intro.mayJoin;
    // The start time is a remaining span, not a clock time, so the moment it arrived is kept to
    // work out what is left.
    m_receivedAt = millisecondNow();
    drawPanel();
}

// May be called again at any time while the panel is shown: the text and countdown replace their
// predecessors by tag. With 90000 ms received and 30500 passed, 59500 remain and the countdown
// shows 59 seconds.
void ForceFightPanel::drawPanel() {
    engine::Node* inner = getChildByTag(kInnerPanelTag);
    if (!inner || !m_joinBtn) return;
    engine::Size size = contentSize();
    GameLabelTTF* text = GameLabelTTF::create(m_text, "Helvetica", 19.8f, size.width - 100);
    text->setAnchorPoint({0, 1});
    text->setPosition(50, size.height - 180);
    place::replaceChild(inner, kCountdownTag + 1, text, 1);
    long long passed = millisecondNow() - m_receivedAt;
    long long seconds = std::max(0LL, (m_startMillis - passed) / 1000);
    // Both conditions must hold. A player without permission keeps a disabled button even after
    // the war has started, and updateEnterState makes the same check when the countdown ends.
    m_joinBtn->setEnabled(seconds == 0 && m_mayJoin, {});
    UITimeLabel* countdown = UITimeLabel::create(seconds, "", this, &ForceFightPanel::updateEnterState);
    countdown->setColor(engine::colors::kGreen);
    countdown->setPosition(size.width / 2, 30);
    place::replaceChild(this, kCountdownTag, countdown, 2);
}

void ForceFightPanel::updateEnterState() {
    if (m_joinBtn && m_mayJoin) m_joinBtn->setEnabled(true, {});
}

void ForceFightPanel::controlCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    switch (button->tag()) {
        case kRankingTag:
            GameLayerManager::addLayer(HeroRankLayer::create(), false);
            break;
        case kLotteryTag:
            GameLayerManager::addLayer(RewardLayer::create(), false);
            break;
        case kJoinTag:
            requestEnterForceFight();
            break;
        default:
            break;
    }
}

void ForceFightPanel::requestEnterForceFight() {
    // There is one kind of join, so the key is a constant 0.
    m_joinAsks.askLocked(0);
}

void ForceFightPanel::responeEnterForceFight(InputMessage* message) {
    // An answer without an open ask is ignored, so no battlefield opens for a panel already left.
    // A start of 0 or less is passed on as it is, and the battlefield then begins at once.
    if (!m_joinAsks.answer()) return;
    long long start = message->getInt64();
    if (start <= 0) GameScene::popMessage("势力战已开始");
    GameLayerManager::addLayer(ForceFightLayer::create(start), false);
}
