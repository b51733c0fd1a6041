/*
 * Shows the player's caravans, a row per queue, and sells queues, cars and the clearing of a
 * caravan's remaining time. A successful purchase changes no count here: `bought` asks for the
 * list again, and `onList` replaces the state and redraws. Clearing takes two exchanges, first a
 * price quote for the tapped caravan, then the purchase that `m_clear` offers at that price.
 * `m_selectedCaravanId` links the two, so it decides which quote still counts and which caravan
 * the purchase names.
 */
#include "world/caravan/GameTransportEscortLayer.h"

#include <fmt/printf.h>

#include <optional>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/menus/GameListItemLayer.h"
#include "entry/main/GameMainLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeController.h"
#include "world/area/GameAreaLayer.h"

bool GameTransportEscortLayer::initLayer(engine::Size size) {
    if (!GameTransportCaravanTab::initLayer(size)) return false;
    m_queue.setQuestion(CoolDown::costQuestion(kQueueQuestion));
    m_queue.setBought([this](InputMessage*) { bought("新增运镖队列成功!"); });
    // The count goes in by address because it is filled by a later list; the question reads the
    // value current when it is asked.
    m_cars.setQuestion(caravan::costAndCountQuestion(caravan::kBuyCarsQuestion, &m_carsPerPurchase));
    m_cars.setBought([this](InputMessage*) { bought("购买成功!"); });
    m_clear.setQuestion(CoolDown::costQuestion(kClearQuestion));
    // `m_clear` sends through this callback, which reads the selected id at the moment of buying,
    // not at set-up.
    m_clear.setBuying([this] { sendLocked(msg::kClearCaravan, m_selectedCaravanId); });
    return true;
}

// `m_clear` is not among the listeners: the reply to its purchase is registered on `m_handlers`
// and handled in `onMsg`.
void GameTransportEscortLayer::listen() {
    m_handlers.on(msg::kEscortList, [this](InputMessage* m) { onList(m); });
    m_handlers.on(msg::kClearQuote, [this](InputMessage* m) { onMsg(m); });
    m_handlers.on(msg::kClearCaravan, [this](InputMessage* m) { onMsg(m); });
    m_queue.listen();
    m_cars.listen();
}

// The base clears `m_handlers`; the two purchases `listen` started have to be stopped on their
// own.
void GameTransportEscortLayer::stopListening() {
    GameTransportCaravanTab::stopListening();
    m_queue.stopListening();
    m_cars.stopListening();
}

void GameTransportEscortLayer::requestList() {
    sendLocked(msg::kEscortList);
}

void GameTransportEscortLayer::onList(InputMessage* message) {
    EscortList list;
    readEscortList(list, message);
    // This also resets the selection to 0, so a quote still under way for an earlier tap no longer
    // matches when it arrives.
    takeList(std::move(list.caravans));
    m_usedCars = list.usedCars;
    m_totalCars = list.totalCars;
    m_openQueues = list.openQueues;
    m_maxQueues = list.maxQueues;
    m_canBuyQueue = list.canBuyQueue;
    m_queuePrice = list.queuePrice;
    m_carsPerPurchase = list.carsPerPurchase;
    m_carPrice = list.carPrice;
    // The old rows and buttons go before `draw` adds new ones, which also ends the use of the old
    // button pointers.
    removeAllChildren(true);
    draw();
}

void GameTransportEscortLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kClearQuote: {
            // The quote carries just a price, so the caravan it belongs to comes from
            // `m_quoteAsks`. If 7 was asked and a new list has since set the selection to 0, the
            // price is dropped and no question appears.
            std::optional<long long> asked = m_quoteAsks.answer();
            if (!asked || *asked != m_selectedCaravanId) break;
            m_clearCdPrice = message->getInt32();
            m_clear.offer(m_clearCdPrice);
            break;
        }
        case msg::kClearCaravan:
            bought("运镖成功!");
            break;
        default:
            break;
    }
}

// The screen keeps its old numbers until the list asked for here arrives.
void GameTransportEscortLayer::bought(const char* toast) {
    GameScene::popMessage(toast);
    requestList();
}

void GameTransportEscortLayer::draw() {
    drawTable({{"目的", 1.0f / 5}, {"车辆", 2.0f / 5}, {"时间", 3.0f / 5}, {"获利", 4.25f / 5}});
    engine::Size size = contentSize();
    barButton("前往运镖", size.width - 280, &GameTransportEscortLayer::goEscort);
    m_buyQueueButton = barButton("购买列队", size.width - 100, &GameTransportEscortLayer::buyQueue);
    m_buyQueueButton->setEnabled(m_canBuyQueue && m_queuePrice > 0, "");
    // The earlier button went with the removed children. Before the first list no new one is made,
    // so the pointer must not keep its old value.
    m_buyCarsButton = nullptr;
    if (!m_loaded) return;
    // With 10 cars owned and 4 on the road the box reads "6/10".
    engine::Node* box = countBar("剩余镖车数量", caravan::difference(m_totalCars, m_usedCars), m_totalCars);
    m_buyCarsButton =
        UIButtonObject::createIconButton("UI_72.png", this, [this](engine::Ref*, uint32_t) { buyCars(); });
    // The box is anchored at its left edge, so adding its width gives the right edge, and the icon
    // is centred 30 beyond it.
    m_buyCarsButton->setPosition(box->positionX() + box->contentSize().width + 30, kBarY);
    addChild(m_buyCarsButton, 2);
}

// With 5 queues at most, 3 open and 2 caravans, rows 0 and 1 show caravans, row 2 says "空", rows 3
// and 4 say "未开启" and row 5 stays blank. The limit is tested first, so a caravan past it is not
// shown. A row can be chosen only if it holds a caravan.
bool GameTransportEscortLayer::fillRow(int index, GameListItemLayer* row) {
    auto i = static_cast<std::size_t>(index);
    if (index >= m_maxQueues) return false;
    if (i < m_caravans.size()) {
        const CaravanItemDto& caravan = m_caravans[i];
        nameCell(row, 0, caravan);
        cellText(row, 1, fmt::format("{}", caravan.carCount()));
        UITimeController* box =
            UITimeController::create("已到达", this, UITimeController::TextSelector(),
                                     UIControl::bind(this, &GameTransportEscortLayer::clearCoolDown));
        box->setAnchorPoint({0.5f, 0.5f});
        box->setIgnoreAnchorPointForPosition(false);
        box->setPosition(cellPoint(2));
        // The tag encodes the row, which `clearCoolDown` and `timeBox` rely on.
        row->addChild(box, 1, kTimeTagBase + index);
        box->setTimeOverCallback([this] { requestList(); });
        // Started at 0 it would end at once and ask the list again, over and over.
        if (long long seconds = secondsLeft(caravan); seconds > 0) {
            box->instanceTimeController(seconds);
        } else {
            // No countdown is started here; the label takes the white of the neighbouring cells.
            box->setTimeLabelColor(engine::colors::kWhite);
        }
        cellText(row, 3, fmt::format("{}", caravan.profit()));
        return true;
    }
    // A queue without a caravan says so across the row.
    engine::Vec2 middle{row->contentSize().width / 2, row->contentSize().height / 2};
    if (index < m_openQueues) {
        place::label(row, "空", caravan::kTextSize, {.position = middle, .z = 1}, caravan::kGrey);
    } else {
        place::label(row, "未开启", caravan::kTextSize, {.position = middle, .z = 1}, caravan::kRed);
    }
    return false;
}

// Null for a row without a caravan, since no box was added there.
UITimeController* GameTransportEscortLayer::timeBox(int index) const {
    GameListItemLayer* r = row(index);
    return r ? dynamic_cast<UITimeController*>(r->getChildByTag(kTimeTagBase + index)) : nullptr;
}

// Changes the main view first and closes the window last, because the tab leaves the screen with
// its window. Without a main layer or an area the window still closes. If the parent is not a
// `GameLayer`, the topmost layer is removed instead.
void GameTransportEscortLayer::goEscort() {
    if (GameMainLayer* main = GameMainLayer::existing()) {
        if (GameAreaLayer* area = GameAreaLayer::create(kOwnArea)) main->replaceBodyLayer(area);
    }
    if (auto* window = dynamic_cast<GameLayer*>(parent())) {
        GameLayerManager::removeLayer(window, false);
    } else {
        GameLayerManager::removeToplayer(false);
    }
}

void GameTransportEscortLayer::buyQueue() {
    m_queue.offer(m_queuePrice);
}

void GameTransportEscortLayer::buyCars() {
    m_cars.offer(m_carPrice);
}

// The sender sits inside the time box, so the row comes from the parent's tag: `kTimeTagBase` + 2
// means the third caravan. The index is checked against the list before it is used.
void GameTransportEscortLayer::clearCoolDown(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* box = button ? button->parent() : nullptr;
    if (!box) return;
    int index = box->tag() - kTimeTagBase;
    if (index < 0 || static_cast<std::size_t>(index) >= m_caravans.size()) return;
    long long id = m_caravans[static_cast<std::size_t>(index)].caravanId();
    if (id <= 0) {
        GameScene::popMessage("请选择其中一项.");
        return;
    }
    // Set before asking, because `onMsg` accepts the quote only while its id equals the selection.
    m_selectedCaravanId = id;
    m_quoteAsks.askLocked(id, id);
}
