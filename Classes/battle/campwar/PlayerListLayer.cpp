/*
 * Keeps a table of waiting players up to date for as long as the layer is entered. onEnter() sends
 * one request at once and schedules the next ones; each answer replaces m_rows and builds a new
 * table, which reads the rows through the callbacks in m_source. onExit() stops the timer and
 * drops the handlers.
 */
#include "battle/campwar/PlayerListLayer.h"

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"

namespace {
constexpr float kRowSize = 19.8f;
}

PlayerListLayer* PlayerListLayer::create() {
    return engine::create<PlayerListLayer>();
}

bool PlayerListLayer::init() {
    if (!initPopup("等候出战")) return false;
    m_source = RowTable::create(
        [this] { return static_cast<unsigned>(m_rows.size()); },
        [this](engine::TableViewCell* cell, unsigned row, engine::Size size) { fillRow(cell, row, size); });
    return true;
}

void PlayerListLayer::onEnter() {
    CampWarPopup::onEnter();
    m_handlers.on(msg::kCampWarComrades, &PlayerListLayer::responePlayerList);
    // Asked directly too, so that the first list need not wait for the first tick of the timer.
    requestPlayerList();
    schedule(&PlayerListLayer::refresh, kRefresh);
}

void PlayerListLayer::onExit() {
    unschedule(&PlayerListLayer::refresh);
    m_handlers.clear();
    removeAllChildrenByTag(kTableTag);
    CampWarPopup::onExit();
}

void PlayerListLayer::refresh(float) {
    requestPlayerList();
}

void PlayerListLayer::requestPlayerList() {
    // Unlocked: a refresh every two seconds must not hold the screen.
    sendUnlocked(msg::kCampWarComrades, GameLayerManager::instance()->m_userData.m_forceId);
}

void PlayerListLayer::responePlayerList(InputMessage* message) {
    // m_rows is read first, since the new table counts and fills its rows from it while it is
    // being built.
    readCountedList(m_rows, message, readPlayerListDto);
    createTableView();
}

void PlayerListLayer::createTableView() {
    engine::Size size = contentSize();
    // Of the 120 taken off, 20 stay free below and 100 above: a layer 500 high has its table from
    // y = 20 to 400.
    engine::TableView* view = RowTable::createTable(m_source.get(), {size.width, size.height - 120});
    view->setPosition(0, 20);
    place::replaceChild(this, kTableTag, static_cast<engine::Node*>(view), 1);
}

engine::TableView* PlayerListLayer::table() const {
    return dynamic_cast<engine::TableView*>(getChildByTag(kTableTag));
}

void PlayerListLayer::fillRow(engine::TableViewCell* cell, unsigned row, engine::Size size) {
    if (row >= m_rows.size()) return;
    float y = size.height / 2;
    place::label(cell, fmt::sprintf("%d  %s", row + 1, m_rows[row].name), kRowSize,
                 {.position = {70, y}, .anchor = {0, 0.5f}});
    place::label(cell, fmt::sprintf("LV%d", m_rows[row].level), kRowSize, {.position = {250, y}});
}
