/*
 * Lets the player choose how many cars go to another player and starts the caravan. Opening
 * requests the start state; its reply fills the stock, price and merchant fields, and drawContent
 * rebuilds one tagged node from them. The stepper, the maximum button and the reply all change
 * m_amount, which calculateResult turns into time, profit and the state of the confirm button.
 * Buying cars requests the start state again, while a started caravan closes the panel.
 */
#include "world/caravan/GameTransportPanel.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/util/TimeFunctions.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"
#include "ui/UINumBox.h"
#include "ui/UIPanelBox.h"

namespace {
constexpr float kCaptionRight = 262;  // merchant captions end here, their values start after it
constexpr float kValueLeft = 272;
constexpr float kEffectWrap = 320;
constexpr float kBoxCaptionRight = 170;
constexpr float kBoxHeight = 170;
constexpr float kBoxBottom = 100;
constexpr float kStockY = 52;

engine::Label* caption(engine::Node* parent, std::string_view text, engine::Vec2 at) {
    return place::label(parent, text, caravan::kTextSize, {.position = at, .anchor = {1, 0.5f}, .z = 1},
                        caravan::kHeaderColor);
}

GameTTFLabelTextSprite* valueBox(engine::Node* parent, std::string_view text, engine::Vec2 at) {
    auto* box = GameTTFLabelTextSprite::create(text, true);
    box->setFontAlign(GameTTFLabelTextSprite::kAlignLeft);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(at);
    parent->addChild(box, 1);
    return box;
}
}  // namespace

bool GameTransportPanel::initLayer(long long targetId) {
    if (!initWithConfig("押运镖队", kWidth, kHeight, true)) return false;
    m_targetId = targetId;
    // The handlers are in place before the request below goes out, so its reply finds them.
    m_handlers.on(msg::kStartState, [this](InputMessage* m) { onMsg(m); });
    m_handlers.on(msg::kStartCaravan, [this](InputMessage* m) { onMsg(m); });
    // The count is passed by address because it is still zero here; the real number only arrives
    // with the start state.
    m_buyCars.setQuestion(caravan::costAndCountQuestion(caravan::kBuyCarsQuestion, &m_carsPerPurchase));
    m_buyCars.setBought([this](InputMessage* m) { onMsg(m); });
    m_buyCars.listen();
    // Drawn once from the zero defaults so the panel has content while the reply is under way.
    // With no cars available yet, the confirm button is disabled.
    drawContent();
    sendLocked(msg::kStartState, m_targetId);
    return true;
}

void GameTransportPanel::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void GameTransportPanel::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kStartState: {
            StartState state;
            readStartState(state, message);
            m_usedCars = state.usedCars;
            m_totalCars = state.totalCars;
            m_unitProfit = state.unitProfit;
            m_merchant = std::move(state.merchant);
            m_carsPerPurchase = state.carsPerPurchase;
            m_carPrice = state.carPrice;
            m_availableCars = caravan::difference(m_totalCars, m_usedCars);
            // Starts at the most cars that can go, but never under twenty. 100 owned and 30 used
            // give 70; 25 owned and 20 used leave 5, so the amount is 20 and calculateResult keeps
            // the confirm button disabled.
            m_amount = std::max(std::min(m_totalCars, m_availableCars), kMinimumCars);
            drawContent();
            break;
        }
        case msg::kStartCaravan: {
            // removeLayer may drop the last reference to the panel, so this one keeps it alive
            // until the case ends.
            engine::RefPtr<GameTransportPanel> keep(this);
            GameLayerManager::removeLayer(this, false);
            GameScene::popMessage("运镖成功");
            break;
        }
        case msg::kBuyCars:
            GameScene::popMessage("购买成功");
            // The stock is not adjusted here: the reply brings the new totals and also resets the
            // chosen amount.
            sendLocked(msg::kStartState, m_targetId);
            break;
        default:
            break;
    }
}

// Replaces the whole content node. The raw pointers to the stepper, value boxes and buttons die
// with the old one, so the draw methods must set them anew before calculateResult uses them.
void GameTransportPanel::drawContent() {
    removeAllChildrenByTag(kContentTag);
    auto* content = engine::Node::create();
    addChild(content, 2, kContentTag);
    drawMerchant(content);
    drawAmountBox(content);
    drawStock(content);
    calculateResult();
}

void GameTransportPanel::drawMerchant(engine::Node* content) {
    // The portrait only shows: the caravan's receiver is what it carries.
    auto* portrait =
        GameGeneralHeadMenuItem::create(m_targetId, caravan::merchantImageKey(m_merchant.npcId()));
    portrait->setPosition(110, 390);
    auto* menu = GameTouchMenu::create(portrait);
    menu->setPosition(0, 0);
    content->addChild(menu, 1);

    constexpr float kLine = 34;
    float y = 432;
    caption(content, "名称", {kCaptionRight, y});
    GameTTFLabelTextSprite* name = valueBox(content, m_merchant.merchantName(), {kValueLeft, y});
    place::label(content, "(有概率获得)", caravan::kSmallSize,
                 {.position = {kValueLeft + name->contentSize().width + 8, y}, .anchor = {0, 0.5f}, .z = 1},
                 caravan::kGrey);
    // Each y -= kLine moves one row down inside the call, and the value box after it reads the
    // same y: 432, 398, 364, then 330.
    caption(content, "称号", {kCaptionRight, y -= kLine});
    valueBox(content, m_merchant.merchantTitle(), {kValueLeft, y});
    caption(content, "技能", {kCaptionRight, y -= kLine});
    valueBox(content, m_merchant.merchantSkill(), {kValueLeft, y});
    caption(content, "效果:", {kCaptionRight, y -= kLine});
    GameLabelTTF* effect =
        GameLabelTTF::create(m_merchant.merchantEffect(), place::kFont, caravan::kTextSize, kEffectWrap);
    effect->setTouchEnabled(false);
    // Grows downwards from the caption's line.
    effect->setAnchorPoint({0, 1});
    effect->setPosition(kValueLeft, y + caravan::kTextSize / 2 + 2);
    content->addChild(effect, 1);
}

void GameTransportPanel::drawAmountBox(engine::Node* content) {
    UIPanelBox* box = UIPanelBox::create(kWidth - 40, kBoxHeight);
    box->setPosition(20, kBoxBottom);
    content->addChild(box, 0);
    // Three rows of 170 / 3, about 56.7 each, with their centres near 141.7, 85 and 28.3 above the
    // bottom of the box.
    float line = kBoxHeight / 3;
    float top = kBoxHeight - line / 2, middle = kBoxHeight / 2, bottom = line / 2;

    caption(box, "运镖数量", {kBoxCaptionRight, top});
    m_stepper = UINumBox::create(m_amount, this, &GameTransportPanel::stepperTapped);
    m_stepper->setContentSize({260, 40});
    m_stepper->setPosition(kBoxCaptionRight + 10 + 130, top);
    m_stepper->setInitData(m_amount, std::max(0, std::min(m_totalCars, m_availableCars)), kMinimumCars);
    box->addChild(m_stepper, 1);
    UIButtonObject* most = UIButtonObject::createDefault(
        this, [this](engine::Ref*, uint32_t) { takeMaximum(); }, "最大数量");
    most->setPosition(kWidth - 40 - 100, top);
    box->addChild(most, 1);

    caption(box, "运镖时间", {kBoxCaptionRight, middle});
    m_timeBox = valueBox(box, "00:00:00", {kBoxCaptionRight + 10, middle});
    caption(box, "获得利益", {kBoxCaptionRight, bottom});
    m_profitBox = valueBox(box, "0", {kBoxCaptionRight + 10, bottom});
}

void GameTransportPanel::drawStock(engine::Node* content) {
    engine::Label* label =
        place::label(content, "剩余镖车数量", caravan::kTextSize,
                     {.position = {40, kStockY}, .anchor = {0, 0.5f}, .z = 1}, caravan::kHeaderColor);
    // Placed by the measured width of the label, as the buy button is by the width of this text,
    // so a longer count pushes the button right instead of running under it.
    auto* stock = GameTTFLabelTextSprite::create(fmt::format("{}/{}", m_availableCars, m_totalCars), false);
    stock->setAnchorPoint({0, 0.5f});
    stock->setPosition(label->positionX() + label->contentSize().width + 8, kStockY);
    content->addChild(stock, 1);
    m_buyCarsButton =
        UIButtonObject::createIconButton("UI_72.png", this, [this](engine::Ref*, uint32_t) { buyCars(); });
    m_buyCarsButton->setPosition(stock->positionX() + stock->contentSize().width + 30, kStockY);
    content->addChild(m_buyCarsButton, 1);
    m_confirmButton = UIButtonObject::createDefault(
        this, [this](engine::Ref*, uint32_t) { send(); }, "确定");
    m_confirmButton->setPosition(kWidth - 120, kStockY);
    content->addChild(m_confirmButton, 1);
}

// Has to run after each change of the amount or the start state. An amount of 40 with 30 cars
// available still shows its time and profit but cannot be confirmed.
void GameTransportPanel::calculateResult() {
    caravan::Estimate result = caravan::estimate(m_amount, m_totalCars, m_unitProfit, m_merchant);
    if (m_profitBox) m_profitBox->setString(fmt::format("{}", result.profit));
    if (m_timeBox) m_timeBox->setString(formatTimeToString(result.seconds, "%02d:%02d:%02d"));
    if (m_confirmButton)
        m_confirmButton->setEnabled(m_amount >= kMinimumCars && m_availableCars >= m_amount, "");
}

// Both stepper buttons arrive here and are told apart by tag. The plus sum is made in long long so
// it cannot overflow before the cars owned cap it: 40 with 45 owned gives 45.
void GameTransportPanel::stepperTapped(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (button->tag() == UINumBox::kMinusTag) {
        // A step that would pass the minimum stops on it: 35 goes to 25, then 25 to 20.
        setAmount(m_amount >= kMinimumCars + kCarStep ? m_amount - kCarStep : kMinimumCars);
    } else if (button->tag() == UINumBox::kPlusTag) {
        // May step past the cars at hand, up to the cars owned; "确定" then waits for fewer.
        setAmount(
            static_cast<int>(std::min<long long>(m_totalCars, static_cast<long long>(m_amount) + kCarStep)));
    }
}

// Unlike the plus step, this stops at the cars available and does not round to tens: 37 available
// gives 37, while 12 gives 20 with the confirm button disabled.
void GameTransportPanel::takeMaximum() {
    int most = std::min(m_availableCars, m_totalCars);
    setAmount(most < kMinimumCars ? kMinimumCars : most);
}

// The stepper only displays the amount, so it is told the new value before the results are worked
// out.
void GameTransportPanel::setAmount(int amount) {
    m_amount = amount;
    if (m_stepper) m_stepper->setInitData(m_amount);
    calculateResult();
}

void GameTransportPanel::buyCars() {
    m_buyCars.offer(m_carPrice);
}

// Tests nothing itself; it relies on calculateResult having disabled the confirm button for an
// amount under twenty or above the cars available.
void GameTransportPanel::send() {
    sendLocked(msg::kStartCaravan, m_targetId, m_amount);
}
