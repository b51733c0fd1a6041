/*
 * Shows the caravans that can be robbed, with the robberies left and two cool-downs. Each list
 * reply replaces the rows, limits, prices and cool-downs and redraws the tab; refreshing, buying
 * robberies and an expired countdown all lead back to requestList. A robbery's result takes
 * another path: onRobbed only stores it, and entered announces it later and then asks for the
 * list.
 */
#include "world/caravan/GameTransportRobLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GameScene.h"
#include "common/Request.h"
#include "common/TimeLeft.h"
#include "common/menus/GameListItemLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"

bool GameTransportRobLayer::initLayer(engine::Size size) {
    if (!GameTransportCaravanTab::initLayer(size)) return false;
    // Takes the address of the count, which is zero until the first list reply fills it.
    m_buyRobs.setQuestion(caravan::costAndCountQuestion(kBuyRobsQuestion, &m_robsPerPurchase));
    m_buyRobs.setBought([this](InputMessage*) {
        GameScene::popMessage("成功购买可打劫镖队");
        requestList();
    });
    // Registered once here and not in listen, so that stopListening leaves this handler set apart
    // from the tab's other ones.
    m_lifeHandlers.on(msg::kRob, [this](InputMessage* m) { onRobbed(m); });
    return true;
}

void GameTransportRobLayer::listen() {
    m_handlers.on(msg::kRobList, [this](InputMessage* m) { onList(m); });
    m_handlers.on(msg::kRefreshRobList, [this](InputMessage* m) { onMsg(m); });
    m_buyRobs.listen();
}

void GameTransportRobLayer::stopListening() {
    GameTransportCaravanTab::stopListening();
    m_buyRobs.stopListening();
}

void GameTransportRobLayer::requestList() {
    sendLocked(msg::kRobList);
}

void GameTransportRobLayer::onList(InputMessage* message) {
    RobList list;
    readRobList(list, message);
    takeList(std::move(list.caravans));
    m_robbedCount = list.robbedCount;
    m_robLimit = list.robLimit;
    m_robCooldownMs = list.robCooldownMs;
    m_refreshCooldownMs = list.refreshCooldownMs;
    m_robsPerPurchase = list.robsPerPurchase;
    m_robPrice = list.robPrice;
    // Drops the old buttons and countdown labels; draw then sets every pointer to them again, to
    // null where no cool-down runs.
    removeAllChildren(true);
    draw();
}

void GameTransportRobLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() != msg::kRefreshRobList) return;
    // What the reply carries (a time and a flag) is not shown: the new list says it all.
    GameScene::popMessage("成功刷新");
    requestList();
}

void GameTransportRobLayer::onRobbed(InputMessage* message) {
    RobResult result;
    readRobResult(result, message);
    m_robSucceeded = result.succeeded;
    m_robCopper = result.copper;
    // Marks the stored result as untold. A further result before the tab is shown would overwrite
    // this one.
    m_robResultPending = true;
}

void GameTransportRobLayer::entered() {
    if (!m_robResultPending) return;
    // Cleared before the message so that one robbery is announced once, however often the tab is
    // entered.
    m_robResultPending = false;
    GameScene::popMessage(m_robSucceeded ? fmt::format("成功打劫镖队,获得{}铜钱!", m_robCopper)
                                         : "打劫镖队失败!");
    requestList();
}

void GameTransportRobLayer::draw() {
    drawTable(
        {{"来自", 1.0f / 6}, {"等级", 2.0f / 6}, {"车辆", 3.0f / 6}, {"时间", 4.0f / 6}, {"获利", 5.0f / 6}});
    engine::Size size = contentSize();
    engine::Node* box = countBar("可打劫数量", caravan::difference(m_robLimit, m_robbedCount), m_robLimit);
    m_buyRobsButton =
        UIButtonObject::createIconButton("UI_72.png", this, [this](engine::Ref*, uint32_t) { buyRobs(); });
    m_buyRobsButton->setPosition(box->positionX() + box->contentSize().width + 30, kBarY);
    addChild(m_buyRobsButton, 2);
    m_refreshButton = barButton("刷新镖队", size.width - 270, &GameTransportRobLayer::refresh);
    m_robButton = barButton("打劫", size.width - 100, &GameTransportRobLayer::rob);
    // The buttons must exist by now: coolDownAbove disables them and takes its position from
    // theirs.
    m_refreshCooldownLabel = coolDownAbove(m_refreshButton, m_refreshCooldownMs, "可刷新");
    m_robCooldownLabel = coolDownAbove(m_robButton, m_robCooldownMs, "可打劫");
}

UITimeLabel* GameTransportRobLayer::coolDownAbove(UIButtonObject* button, long long ms,
                                                  const char* overText) {
    // Counts from the list's arrival, not from this draw: 90000 ms drawn 30 seconds after the
    // reply leaves 60 seconds.
    long long seconds = TimeLeft{ms, m_replyTime}.secondsLeft();
    // A countdown of nothing would end inside its creation and ask the list in a loop.
    if (seconds <= 0) return nullptr;
    button->setEnabled(false, "");
    // Nothing here enables the button again. When the countdown ends the list is requested, and
    // the redraw after its reply makes a new button, disabled only if a cool-down is still left.
    UITimeLabel* label = UITimeLabel::create(seconds, overText, [this] { requestList(); });
    label->setFontSize(caravan::kSmallSize);
    label->setColor(caravan::kRed);
    label->setPosition(button->positionX(), button->positionY() + button->contentSize().height / 2 + 12);
    addChild(label, 3);
    return label;
}

bool GameTransportRobLayer::fillRow(int index, GameListItemLayer* row) {
    auto i = static_cast<std::size_t>(index);
    if (i >= m_caravans.size()) return false;
    const CaravanItemDto& caravan = m_caravans[i];
    nameCell(row, 0, caravan);
    cellText(row, 1, fmt::format("{}", caravan.level()));
    cellText(row, 2, fmt::format("{}", caravan.carCount()));
    timeCell(row, 3, caravan);
    cellText(row, 4, fmt::format("{}", caravan.profit()));
    return true;
}

// An id of zero or less means no row is chosen. The outcome comes back through onRobbed, so
// nothing is announced here.
void GameTransportRobLayer::rob() {
    if (m_selectedCaravanId <= 0) {
        GameScene::popMessage("请选择一列镖队");
        return;
    }
    sendLocked(msg::kRob, m_selectedCaravanId);
}

// The reply brings no rows to draw; onMsg answers it by requesting the list.
void GameTransportRobLayer::refresh() {
    sendLocked(msg::kRefreshRobList);
}

void GameTransportRobLayer::buyRobs() {
    // Offers the price from the latest list reply; a completed purchase runs the callback set in
    // initLayer, which fetches the new limit.
    m_buyRobs.offer(m_robPrice);
}
