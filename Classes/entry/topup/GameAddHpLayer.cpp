/*
 * Runs the dialog as a cycle of reply, state and redraw: create registers the handlers and asks
 * for the state, onMsg stores what arrives, and init draws both buttons from the members. Drawing
 * the copper button also fixes the points and the cost its click will use, so the click matches
 * the text shown. A free refill keeps the dialog open with a new cool-down, while a copper refill
 * closes it and shows a message.
 */
#include "entry/topup/GameAddHpLayer.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "entry/topup/TopupMessages.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"

namespace {

constexpr const char* kTitle = "恢复血量";
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr int kCountdownTag = 999;

// A float from the wire as a count: NaN and below zero are 0, beyond the range the largest int.
int toCount(float value) {
    // The comparison is negated because NaN compares false with everything; a plain value <= 0
    // would let it through to the cast.
    if (!(value > 0)) return 0;
    // The largest int becomes 2147483648 as a float, one more than an int holds, so equality has
    // to be caught too.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

// At a price of 0.25, 100 missing points cost 25 copper; with only 10 held, the cost drops to 10
// and the points to 40. Ten missing points come to 2.5 and cost 3. The price test keeps the
// division from running on zero.
CopperRefill copperRefill(int missing, float price, int copperHeld) {
    CopperRefill refill{missing, toCount(std::ceil(static_cast<float>(missing) * price))};
    if (copperHeld < refill.cost) {
        refill.cost = std::max(0, copperHeld);
        refill.hp = price > 0 ? toCount(static_cast<float>(refill.cost) / price) : 0;
    }
    return refill;
}

GameAddHpLayer* GameAddHpLayer::create() {
    auto* layer = engine::create<GameAddHpLayer>();
    if (!layer) return nullptr;
    // Registered for the dialog's life only: a reply after it was closed finds no handler.
    layer->m_handlers.on({msg::kHpState, msg::kHpFree, msg::kHpCopper}, &GameAddHpLayer::onMsg);
    sendUnlocked(msg::kHpState);
    return layer;
}

bool GameAddHpLayer::init() {
    if (!initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    drawCopper();
    drawFree();
    return true;
}

void GameAddHpLayer::drawCopper() {
    float height = contentSize().height;
    m_copperButton = UIButtonObject::createDefault(this, &GameAddHpLayer::onMenyBtnCLick, "铜钱补血");
    m_copperButton->setAnchorPoint({0, 1});
    m_copperButton->setPosition(20, height - 70);
    addChild(m_copperButton, 1);

    int copper = GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_coin : 0;
    CopperRefill refill = copperRefill(m_missingHp, m_price, copper);
    m_restoreHp = refill.hp;
    m_meney = refill.cost;
    engine::Size button = m_copperButton->contentSize();
    engine::Label* label = place::label(
        m_copperButton, fmt::sprintf("可恢复血量 %d/%d\n需要铜钱 %d", m_restoreHp, m_missingHp, m_meney),
        place::kTextSize, {.position = {button.width + 10, button.height}, .anchor = {0, 1}}, kGreen);
    label->setHorizontalAlignment(engine::TextAlign::Left);
}

void GameAddHpLayer::drawFree() {
    float height = contentSize().height;
    m_freeButton = UIButtonObject::createDefault(this, &GameAddHpLayer::onFreeBtnCLick, "免费补血");
    m_freeButton->setAnchorPoint({0, 1});
    m_freeButton->setPosition(20, height - 140);
    addChild(m_freeButton, 1);
    engine::Size button = m_freeButton->contentSize();
    place::label(m_freeButton, fmt::sprintf("恢复血量值 %d", m_freeAmount), place::kTextSize,
                 {.position = {button.width + 10, button.height / 2}, .anchor = {0, 0.5f}}, kGreen);

    // The cool-down counts from the reply that brought it, so a redraw shows what is really left.
    long long left = m_freeCoolDown.millisLeft();
    m_freeCoolDown = TimeLeft::received(left);
    if (left <= 0) return;
    // Stays disabled until the countdown calls onTimeOut, which redraws the dialog. With 1500 ms
    // left the countdown starts at 2 seconds, and with exactly 2000 ms also at 2.
    m_freeButton->setEnabled(false, {});
    // Whole seconds rounded up: the button comes back no earlier than the server allows.
    UITimeLabel* countdown =
        UITimeLabel::create(left / 1000 + (left % 1000 != 0), "", this, &GameAddHpLayer::onTimeOut);
    countdown->setFontSize(place::kTextSize);
    countdown->setColor(kRed);
    countdown->setAnchorPoint({0.5f, 1});
    countdown->setPosition(contentSize().width / 2, 10);
    m_freeButton->addChild(countdown, 1, kCountdownTag);
}

void GameAddHpLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kHpState:
            // Each read takes the next field of the message, so these four must keep their order.
            m_missingHp = message->getInt32();
            m_freeAmount = message->getInt32();
            m_price = message->getFloat();
            m_freeCoolDown = TimeLeft::received(message->getInt64());
            init();
            break;
        case msg::kHpFree: {
            m_freeCoolDown = TimeLeft::received(message->getInt64());
            // Subtracted in 64 bits and clamped back, so extreme values in the reply cannot
            // overflow an int. With 120 missing and 50 in the reply, 70 remain, and init then
            // works out the copper offer anew.
            long long missing = static_cast<long long>(m_missingHp) - message->getInt32();
            m_missingHp = static_cast<int>(std::clamp<long long>(missing, std::numeric_limits<int>::min(),
                                                                 std::numeric_limits<int>::max()));
            init();
            break;
        }
        case msg::kHpCopper: {
            // Removing the layer may release the last reference to it while its own handler is
            // still running; this one keeps it alive until the case ends.
            engine::RefPtr<GameAddHpLayer> self(this);
            int restored = message->getInt32();
            GameLayerManager::removeLayer(this, false);
            GameScene::popMessage(fmt::sprintf("已补充血量%d", restored), place::kToastSize);
            break;
        }
        default:
            break;
    }
}

// The cool-down is reset before init because init draws the free button from it; a few
// milliseconds left over would disable the button again.
void GameAddHpLayer::onTimeOut() {
    m_freeCoolDown = {};
    init();
}

// Sends the points to restore, not the copper, and sends nothing when checkCoin refuses the cost.
void GameAddHpLayer::onMenyBtnCLick(engine::Ref*, uint32_t) {
    if (GameLayerManager::checkCoin(this, m_meney)) sendUnlocked(msg::kHpCopper, m_restoreHp);
}

void GameAddHpLayer::onFreeBtnCLick(engine::Ref*, uint32_t) {
    sendUnlocked(msg::kHpFree);
}
