/*
 * Runs a two-panel dialog from server replies. Entering it asks for the state, and that reply
 * repaints the count, the timer, the row heights and the exchange price. A shake or an exchange
 * sends an empty request; its gain reply pops a toast and asks for the state again, so the counts
 * shown come from the server, not from local sums. Paying to clear the cool-down goes through
 * m_clear and ends in the same state request. The timer's visibility is shared state: the row
 * heights are read from it, so it has to be settled before setNewPostion runs.
 */
#include "world/pawnshop/GamePawnShopLayer.h"

#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/util/PlatformFunctions.h"
#include "engine/widgets/Scale9Sprite.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeController.h"

namespace {
constexpr const char* kTitle = "摇钱树";
constexpr const char* kTreePicture = "ui/yaoqianshu.png";
constexpr float kTreeScale = 1.2f;
constexpr const char* kFramePicture = "ui/UI_16.png";
constexpr engine::Size kFrameSize{141, 27};
constexpr engine::Size kUpperBoxSize{304, 124};
constexpr engine::Size kLowerBoxSize{304, 80};
constexpr float kText = 19.8f;
constexpr engine::Color3B kPale{220, 220, 150};
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
// The shake row's heights with the timer beneath it, and without.
constexpr float kRowWithTimer = 60;
constexpr float kRowAlone = 40;
constexpr float kCaptionRise = 30;
constexpr int kGuideStep = 10;
// The standard button is wider than the rows leave beside their frames.
constexpr float kButtonScale = 0.9f;
constexpr const char* kClearQuestion =
    "您确定花费<font color='#%X'>%d元宝</font><font color='#FFFFFF'>清除该冷却时间?</font>";
}  // namespace

GamePawnShopLayer* GamePawnShopLayer::create() {
    return engine::create<GamePawnShopLayer>();
}

bool GamePawnShopLayer::init() {
    if (!initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    m_handlers.on(msg::kPawnShopState, &GamePawnShopLayer::responeOpenShakeCoin);
    m_handlers.on(msg::kShakeCoinTree, &GamePawnShopLayer::responeShakeCoin);
    m_handlers.on(msg::kExchangeCoin, &GamePawnShopLayer::responeExchangeCoin);
    // The purse is checked as soon as the price is known, before the question is put.
    m_clear.setCheckFirst(true);
    m_clear.setGrowingDialog(true);
    m_clear.setQuestion(CoolDown::costQuestion(kClearQuestion));
    // A paid clearing does not touch the timer here; the fresh state brings a cool-down of 0 and
    // hides it.
    m_clear.setBought([this](InputMessage*) { requestOpenShakeCoin(); });
    m_clear.listen();

    place::sprite(this, kTreePicture, {.position = {kWidth / 2, 340}})->setScale(kTreeScale);
    // The shake row starts where it stands over a timer; the first state moves it if need be.
    buildUpperBox();
    buildLowerBox();
    return true;
}

void GamePawnShopLayer::buildUpperBox() {
    m_upperBox = UIPanelBox::create(kUpperBoxSize);
    // Puts the box's middle at (177, 170): x is 354 / 2 - 304 / 2 = 25 and y is 170 - 124 / 2 =
    // 108.
    m_upperBox->setPosition(kWidth / 2 - kUpperBoxSize.width / 2, 170 - kUpperBoxSize.height / 2);
    addChild(m_upperBox, 1);

    m_shakeButton = UIButtonObject::createDefault(this, &GamePawnShopLayer::shakeCoinTreeBtn, "摇钱");
    m_shakeButton->setScale(kButtonScale);
    m_shakeButton->setAnchorPoint({0, 0});
    m_shakeButton->setPosition(10, kRowWithTimer);
    // The tag is how setNewPostion finds the button; the caption and the count's frame carry
    // theirs for the same reason.
    m_upperBox->addChild(m_shakeButton, 1, kShakeTag);

    place::label(m_upperBox, "今日可摇次数", kText,
                 {.position = {156, kRowWithTimer + kCaptionRise}, .anchor = {0, 0}, .tag = kCountCaptionTag},
                 kPale);

    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kFramePicture);
    frame->setPreferredSize(kFrameSize);
    frame->setAnchorPoint({0, 0});
    frame->setPosition(146, kRowWithTimer);
    m_upperBox->addChild(frame, 1, kCountFrameTag);
    m_shakeCountLabel = GameLabelTTF::create("", place::kFont, kText);
    m_shakeCountLabel->setPosition(kFrameSize.width / 2, kFrameSize.height / 2);
    // As a child of the frame the count moves along with it, so it needs no tag of its own.
    frame->addChild(m_shakeCountLabel, 1);

    m_cooldownTimer =
        UITimeController::create("00:00:00", this, nullptr, &GamePawnShopLayer::clearCDTimeWithGold);
    m_cooldownTimer->setAnchorPoint({0.5f, 0.5f});
    m_cooldownTimer->setPosition(kUpperBoxSize.width / 2, 20);
    m_cooldownTimer->setTimeOverCallback(this, &GamePawnShopLayer::timeIsOverCallFun);
    m_upperBox->addChild(m_cooldownTimer, 1);
    // No cool-down is known before the first state reply, so the timer starts out of sight.
    hideTimer();
}

void GamePawnShopLayer::buildLowerBox() {
    m_lowerBox = UIPanelBox::create(kLowerBoxSize);
    m_lowerBox->setPosition(kWidth / 2 - kLowerBoxSize.width / 2, 60 - kLowerBoxSize.height / 2);
    addChild(m_lowerBox, 1);

    m_exchangeButton = UIButtonObject::createDefault(this, &GamePawnShopLayer::exchangeGoldToCoinBtn, "兑换");
    m_exchangeButton->setScale(kButtonScale);
    m_exchangeButton->setAnchorPoint({0, 0});
    m_exchangeButton->setPosition(10, 14);
    m_lowerBox->addChild(m_exchangeButton, 1);

    // This label and the cost below stay empty until the first state reply fills them.
    m_exchangeLabel = place::label(m_lowerBox, "", kText, {.position = {220, 60}}, kPale);
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kFramePicture);
    frame->setPreferredSize(kFrameSize);
    frame->setPosition(220, 26);
    m_lowerBox->addChild(frame, 1);
    m_exchangeCostLabel =
        place::label(frame, "", kText, {.position = {kFrameSize.width / 2, kFrameSize.height / 2}}, kOrange);
}

void GamePawnShopLayer::onEnter() {
    GameDialogBase::onEnter();
    requestOpenShakeCoin();
    tellGuide();
}

// Needs the button built by init, since the guide is given its place on the screen.
void GamePawnShopLayer::tellGuide() {
    if (!GameNewbieGuideManager::hasTopLayer()) return;
    // The unscaled size is right here, because the conversion to world space applies the button's
    // own scale.
    engine::Size button = m_shakeButton->contentSize();
    GameGuideCache::setRectPoint(
        kShakeAnchor, m_shakeButton->convertToWorldSpace({button.width / 2, button.height / 2}), false);
    // A point 30 in from the top right corner: (324, 488) in the dialog's own space.
    GameGuideCache::setRectPoint(kCloseAnchor, convertToWorldSpace({kWidth - 30, kHeight - 30}), false);
    GameGuideLayer::setNextGuideInStep(kGuideStep, 0);
}

void GamePawnShopLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameGuideLayer::toShowNextGuide(0);
    GameLayerManager::removeToplayer(false);
}

// ---- The tree's state ----

void GamePawnShopLayer::requestOpenShakeCoin() {
    sendLocked(msg::kPawnShopState);
}

void GamePawnShopLayer::responeOpenShakeCoin(InputMessage* message) {
    readPawnShopState(m_state, message);
    m_shakeCountLabel->setText(
        fmt::sprintf("<font color='#00FF00'>%d</font>/%d", m_state.shakesLeft, m_state.shakesPerDay));
    if (m_state.coolDownMs > 0) {
        // The count's colour says whether the cool-down holds the tree back; a start resets it.
        m_cooldownTimer->setTimeLabelColorByState(true, m_state.shakeAllowed ? kYellow : kRed);
        m_cooldownTimer->setVisible(true);
        // Whole seconds only: 90500 ms starts the count at 90.
        m_cooldownTimer->instanceTimeController(m_state.coolDownMs / 1000);
    } else {
        hideTimer();
    }
    // Has to follow the branch above, because the row's height depends on whether the timer is
    // visible.
    setNewPostion();
    // The cool-down is not tested here: with shakeAllowed set, the button works even while the
    // timer still counts. Having no shakes left turns it off in either case.
    setShakeEnabled(m_state.shakeAllowed && m_state.shakesLeft != 0);
    // Kept for the purse check made when the exchange button is tapped.
    m_exchangeCost = m_state.exchangeCost;
    m_exchangeLabel->setString(fmt::sprintf("兑换%d铜钱", m_state.exchangeCoins));
    m_exchangeCostLabel->setString(fmt::sprintf("花费%d元宝", m_exchangeCost));
}

void GamePawnShopLayer::hideTimer() {
    // Setting the count to zero with the callback in place could run timeIsOverCallFun, which
    // would enable the shake button whatever the server said.
    m_cooldownTimer->setTimeOverCallback(nullptr);
    m_cooldownTimer->instanceTimeController(0);
    // Put back so that the next cool-down can still report its end.
    m_cooldownTimer->setTimeOverCallback(this, &GamePawnShopLayer::timeIsOverCallFun);
    m_cooldownTimer->setVisible(false);
    // A hidden box's clear button would still take taps.
    m_cooldownTimer->setEnabled(false);
}

void GamePawnShopLayer::timeIsOverCallFun() {
    m_cooldownTimer->setVisible(false);
    m_cooldownTimer->setEnabled(false);
    // The tree may be shaken again at once, without asking the server; it refuses a shake too many.
    setShakeEnabled(true);
    // The timer is already hidden, so this lowers the row to 40.
    setNewPostion();
}

// Changes heights only and keeps each node's x. With the timer the button and frame stand at 60
// and the caption at 90; without it they stand at 40 and 70.
void GamePawnShopLayer::setNewPostion() {
    float row = m_cooldownTimer->isVisible() ? kRowWithTimer : kRowAlone;
    for (int tag : {kShakeTag, kCountFrameTag}) {
        if (engine::Node* node = m_upperBox->getChildByTag(tag)) node->setPosition(node->positionX(), row);
    }
    if (engine::Node* caption = m_upperBox->getChildByTag(kCountCaptionTag))
        caption->setPosition(caption->positionX(), row + kCaptionRise);
}

void GamePawnShopLayer::setShakeEnabled(bool enabled) {
    m_shakeButton->setEnabled(enabled, "");
    if (enabled) m_shakeButton->setHighlight(true);
}

// ---- Shaking and exchanging ----

void GamePawnShopLayer::requestShakeCoin() {
    sendLocked(msg::kShakeCoinTree);
}

void GamePawnShopLayer::requestExchangeCoin() {
    sendLocked(msg::kExchangeCoin);
}

// Makes no check of its own and relies on the button being disabled when a shake may not go. The
// guide moves on at the tap, without waiting for the reply.
void GamePawnShopLayer::shakeCoinTreeBtn(engine::Ref*, uint32_t) {
    requestShakeCoin();
    GameGuideLayer::toShowNextGuide(0);
}

void GamePawnShopLayer::exchangeGoldToCoinBtn(engine::Ref*, uint32_t) {
    // Uses the price of the last state reply; nothing is sent when the check fails.
    if (GameLayerManager::checkGold(this, m_exchangeCost)) requestExchangeCoin();
}

void GamePawnShopLayer::responeShakeCoin(InputMessage* message) {
    PawnShopGain gain;
    readPawnShopGain(gain, message);
    // The log is the one place where legionDevote appears, as the toast leaves it out.
    showZorpLog(fmt::sprintf("copper:%d, golds:%d, legionDevote:%d, spar:%d", gain.copper, gain.gold,
                             gain.legionDevote, gain.spar));
    showGain(gain);
}

void GamePawnShopLayer::responeExchangeCoin(InputMessage* message) {
    PawnShopGain gain;
    readPawnShopGain(gain, message);
    showGain(gain);
}

// Copper is listed even when it is 0, the other two only when they are not. A gain of 500 copper,
// 0 gold and 3 spar reads "获得 500铜钱, 3晶石", with the spar in green.
std::string GamePawnShopLayer::gainText(const PawnShopGain& gain) {
    std::string text = fmt::sprintf("获得 %d铜钱", gain.copper);
    if (gain.gold != 0) text += fmt::sprintf(", <font color='#FFFF00'>%d元宝</font>", gain.gold);
    if (gain.spar != 0) text += fmt::sprintf(", <font color='#00FF00'>%d晶石</font>", gain.spar);
    return text;
}

void GamePawnShopLayer::showGain(const PawnShopGain& gain) {
    GameScene::popMessageWithGameLabel(GameLabelTTF::create(gainText(gain), place::kFont, kToastSize));
    // A shake uses up a count and may start a cool-down, so the dialog asks for the new state
    // instead of adjusting m_state itself.
    requestOpenShakeCoin();
}

// ---- Clearing the cool-down ----

void GamePawnShopLayer::clearCDTimeWithGold(engine::Ref*, uint32_t) {
    // Only opens the purchase: the price is fetched, the purse checked and the question put by
    // m_clear, and the callback set in init runs once it is bought.
    m_clear.quote({cooldown::kMoneyTree, 0});
}
