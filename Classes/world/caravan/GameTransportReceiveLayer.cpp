/*
 * Shows one page of incoming caravans and sends the player's choice to accept or ignore the
 * selected one. A list reply is matched with the page it was asked for, then replaces the rows and
 * counters and redraws the tab. Accepting patches the selected row in place, while ignoring asks
 * for the page again. Both buttons follow the selection through updateButtons.
 */
#include "world/caravan/GameTransportReceiveLayer.h"

#include <limits>
#include <optional>

#include <fmt/format.h>

#include "base/GameScene.h"
#include "base/util/TimeFunctions.h"
#include "common/Request.h"
#include "common/menus/GameListItemLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPageBox.h"

void GameTransportReceiveLayer::listen() {
    m_handlers.on(msg::kReceiveList, [this](InputMessage* m) { onList(m); });
    m_handlers.on(msg::kReceiveCaravan, [this](InputMessage* m) { onMsg(m); });
    m_handlers.on(msg::kIgnoreCaravan, [this](InputMessage* m) { onMsg(m); });
}

void GameTransportReceiveLayer::requestList() {
    m_pageAsks.askLocked(m_page, m_page);
}

void GameTransportReceiveLayer::onList(InputMessage* message) {
    std::optional<int> asked = m_pageAsks.answer();
    // The answer is taken from the book before anything is read. If page 2 was asked and the pager
    // has since moved to 3, the reply matched to 2 is dropped and the rows shown stay.
    if (!asked || *asked != m_page) return;
    ReceiveList list;
    readReceiveList(list, message);
    takeList(std::move(list.caravans));
    m_receivedCount = list.receivedCount;
    m_receiveLimit = list.receiveLimit;
    m_pageCount = list.pageCount;
    // The button and pager pointers refer to these children, so draw has to follow at once and set
    // them again.
    removeAllChildren(true);
    draw();
}

void GameTransportReceiveLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kReceiveCaravan: {
            ReceiveAccepted accepted;
            readReceiveAccepted(accepted, message);
            GameScene::popMessage("成功接镖!");
            m_receivedCount = accepted.receivedCount;
            m_receiveLimit = accepted.receiveLimit;
            if (CaravanItemDto* caravan = selectedCaravan()) {
                // Counted from the list's arrival like the others, so the new time is dated back.
                long long passed = millisecondNow() - m_replyTime;
                // Largest remaining time that can still take the addition; anything above it is
                // held at the maximum instead of overflowing. Normally 60000 ms left, accepted
                // 4000 ms after the list came, is stored as 64000, and the 4000 already passed
                // bring it back to 60000.
                long long room = std::numeric_limits<long long>::max() - passed;
                caravan->m_caravanLong2 = accepted.remainingMs > room ? std::numeric_limits<long long>::max()
                                                                      : accepted.remainingMs + passed;
                caravan->m_notReceived = false;
            }
            removeAllChildren(true);
            draw();
            break;
        }
        case msg::kIgnoreCaravan:
            GameScene::popMessage("忽略镖队");
            requestList();
            break;
        default:
            break;
    }
}

void GameTransportReceiveLayer::draw() {
    drawTable(
        {{"来自", 1.0f / 6}, {"状态", 2.0f / 6}, {"车辆", 3.0f / 6}, {"时间", 4.0f / 6}, {"获利", 5.0f / 6}});
    engine::Size size = contentSize();
    countBar("可接镖数量", caravan::difference(m_receiveLimit, m_receivedCount), m_receiveLimit);
    m_pager = UIPageBox::create(m_page, m_pageCount, this, &GameTransportReceiveLayer::pageMoved);
    m_pager->setIgnoreAnchorPointForPosition(false);
    m_pager->setAnchorPoint({0.5f, 0.5f});
    m_pager->setPosition(size.width / 2 - 40, kBarY);
    addChild(m_pager, 2);
    m_ignoreButton = barButton("忽略", size.width - 260, &GameTransportReceiveLayer::ignore);
    m_receiveButton = barButton("接收镖队", size.width - 95, &GameTransportReceiveLayer::receive);
    // Comes last because it needs the new buttons, and a selection may have survived the redraw.
    updateButtons();
}

bool GameTransportReceiveLayer::fillRow(int index, GameListItemLayer* row) {
    auto i = static_cast<std::size_t>(index);
    // A negative index turns into a huge unsigned value, so this one test rejects both ends.
    if (i >= m_caravans.size()) return false;
    const CaravanItemDto& caravan = m_caravans[i];
    nameCell(row, 0, caravan);
    cellText(row, 1, caravan.pending() ? "未接收" : "已接收");
    cellText(row, 2, fmt::format("{}", caravan.carCount()));
    timeCell(row, 3, caravan);
    cellText(row, 4, fmt::format("{}", caravan.profit()));
    return true;
}

void GameTransportReceiveLayer::rowSelected() {
    updateButtons();
}

void GameTransportReceiveLayer::updateButtons() {
    CaravanItemDto* caravan = selectedCaravan();
    // With no caravan selected the pointer is null and both buttons are disabled.
    bool waiting = caravan && caravan->pending();
    if (m_ignoreButton) m_ignoreButton->setEnabled(waiting, "");
    if (m_receiveButton) m_receiveButton->setEnabled(waiting, "");
}

void GameTransportReceiveLayer::ignore() {
    if (m_selectedCaravanId <= 0) {
        GameScene::popMessage("请选择你要忽略的镖队");
        return;
    }
    sendLocked(msg::kIgnoreCaravan, m_selectedCaravanId);
}

void GameTransportReceiveLayer::receive() {
    if (m_selectedCaravanId <= 0) {
        GameScene::popMessage("请选择你要接收的镖队");
        return;
    }
    sendLocked(msg::kReceiveCaravan, m_selectedCaravanId);
}

void GameTransportReceiveLayer::pageMoved(engine::Ref*, int page) {
    // Set before the request, because requestList sends m_page and onList compares the reply with
    // it.
    m_page = page;
    requestList();
}
