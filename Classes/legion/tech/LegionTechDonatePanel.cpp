/*
 * Lets the player set an amount of copper and sends it as a donation to one skill. The step
 * buttons and the cycling button change m_amount, and showAmount passes it on to the number box;
 * confirming reads the box, checks the purse, sends and closes. The dialog does not wait for the
 * reply, which LegionTechPanel handles by reloading its list. Limit, amount donated and largest
 * amount are those of the moment it opened.
 */
#include "legion/tech/LegionTechDonatePanel.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "legion/window/LegionMessages.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"
#include "ui/UINumBox.h"

namespace {
// Indexed by m_cycle: each caption names what the next press will do, not what the last one did.
constexpr const char* kCycleCaptions[3] = {"最大数量", "最小数量", "中间数量"};
}

LegionTechDonatePanel* LegionTechDonatePanel::create(int techId, const char* techName, int dailyLimit,
                                                     int donatedToday) {
    return engine::create<LegionTechDonatePanel>(techId, techName, dailyLimit, donatedToday);
}

int LegionTechDonatePanel::maxAmount(int dailyLimit, int donatedToday, int coin) {
    // Subtracted in 64 bits, so extreme values cannot overflow an int. With a limit of 5000, 1250
    // donated and a purse of 3980, 3750 is left and the result is 3700. If more than the limit was
    // donated, the negative remainder ends as 0.
    long long left = static_cast<long long>(dailyLimit) - donatedToday;
    long long most = std::min<long long>(left, coin);
    most -= most % kStep;
    return static_cast<int>(std::max<long long>(most, 0));
}

bool LegionTechDonatePanel::initDialog(int techId, const char* techName, int dailyLimit, int donatedToday) {
    if (!initWithConfig("捐赠", kWidth, kHeight, true)) return false;
    m_techId = techId;
    m_dailyLimit = dailyLimit;
    m_donatedToday = donatedToday;
    GameLayerManager* manager = GameLayerManager::instance();
    // Without a manager the purse counts as empty and the largest amount is 0.
    m_maxAmount = maxAmount(dailyLimit, donatedToday, manager ? manager->m_userData.m_coin : 0);
    m_amount = 0;

    place::label(this, "捐献铜钱", place::kTextSize, {.position = {140, 160}, .anchor = {1, 0.5f}},
                 look::kCaption);
    m_numBox = UINumBox::create(0, this, &LegionTechDonatePanel::controlStep);
    m_numBox->setInitData(0, m_maxAmount, 0);
    m_numBox->setAnchorPoint({0, 0.5f});
    // Its minus button stands out left of the box.
    m_numBox->setPosition(164, 160);
    addChild(m_numBox, 1, kNumBoxTag);
    look::captionValue(this, "今日捐献", fmt::sprintf("%d/%d", donatedToday, dailyLimit), 140, 100);
    place::label(this, techName ? techName : "", place::kTextSize, {.position = {kWidth / 2, 50}},
                 {0xFF, 0xFF, 0});

    m_cycleButton =
        UIButtonObject::createDefault(this, &LegionTechDonatePanel::controlCycle, kCycleCaptions[0]);
    m_cycleButton->setPosition(100, 50);
    addChild(m_cycleButton, 1);
    UIButtonObject* ok = UIButtonObject::createDefault(this, &LegionTechDonatePanel::controlConfirm, "确定");
    ok->setPosition(kWidth - 100, 50);
    addChild(ok, 1);
    return true;
}

void LegionTechDonatePanel::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

// Passes the amount one way only: nothing here copies the box's value back into m_amount.
void LegionTechDonatePanel::showAmount() {
    if (m_numBox) m_numBox->setInitData(m_amount);
}

void LegionTechDonatePanel::controlStep(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Any sender node without the minus tag counts as plus.
    if (button->tag() == UINumBox::kMinusTag) {
        m_amount = std::max(0, m_amount - kStep);
    } else {
        // Plus is held by today's limit alone; the purse is checked when the donation is
        // confirmed.
        int left = std::max(0, m_dailyLimit - m_donatedToday);
        m_amount = std::min(left, m_amount + kStep);
    }
    showAmount();
}

void LegionTechDonatePanel::controlCycle(engine::Ref*, uint32_t) {
    switch (m_cycle) {
        case 0:
            m_amount = m_maxAmount;
            break;
        case 1:
            m_amount = 0;
            break;
        default:
            // Half of the largest amount, rounded down to whole hundreds: 700 / 200 is 3, which
            // gives 300, while 100 gives 0.
            m_amount = (m_maxAmount / 200) * 100;
            break;
    }
    // Moves on only after the amount is set, so that the button now shows the following choice.
    // After the middle amount it starts again with the largest.
    m_cycle = (m_cycle + 1) % 3;
    if (m_cycleButton) m_cycleButton->setButtonLabel(kCycleCaptions[m_cycle]);
    showAmount();
}

void LegionTechDonatePanel::controlConfirm(engine::Ref*, uint32_t) {
    // The box has the last word; m_amount serves only when there is no box.
    int amount = m_numBox ? m_numBox->getValue() : m_amount;
    if (amount < 1) {
        GameScene::popMessage("捐献不能为空");
        return;
    }
    // A failed check leaves the dialog open with its amount, and nothing is sent.
    if (!GameLayerManager::checkCoin(nullptr, amount)) return;
    sendLocked(msg::kLegionDonate, m_techId, amount);
    // Comes last because the removal may destroy this dialog; no member may be used after it.
    GameLayerManager::removeLayer(this, false);
}
