/*
 * Lays out one page of a bag tab as a grid of tagged cell sprites and turns a tap on a cell into
 * calls on the bag. onShow builds the cells and onHide removes them, while the item pointers stay
 * with the page for its next show. Drawing and tapping share one cell index k, which gives the
 * sprite's tag, the entry in m_items and, with the page index, the slot in the whole tab.
 */
#include "item/bag/GameBagPage.h"

#include <fmt/printf.h>

#include "base/util/TimeFunctions.h"
#include "common/Place.h"
#include "item/bag/GameBagLayer.h"

namespace {
constexpr const char* kCellFrame = "1_52.png";
constexpr const char* kLockedFrame = "1_53.png";
constexpr float kGap = 10;
constexpr float kCountSize = 19.8f;
}  // namespace

GameBagPage* GameBagPage::create(GameBagLayer* bag, int tab, int capacity, int cols, int rows) {
    return engine::create<GameBagPage>(bag, tab, capacity, cols, rows);
}

bool GameBagPage::init(GameBagLayer* bag, int tab, int capacity, int cols, int rows) {
    if (!bag || cols <= 0 || rows <= 0) return false;
    m_bag = bag;
    m_tab = tab;
    m_capacity = capacity;
    m_cols = cols;
    m_rows = rows;
    return true;
}

bool GameBagPage::isLocked(int k) const {
    // Capacity counts slots over the whole tab, so k is widened by the page index first: with 20
    // cells a page, page index 1 and k 3 give slot 23, locked while the capacity is 23 or less.
    return m_tab == kEquipTab && bagIndex(k) >= m_capacity;
}

void GameBagPage::onShow() {
    GameBagLayer* bag = m_bag.get();
    if (!bag) return;
    engine::Size page = contentSize();
    engine::Size c = bag->cellSize();
    // The grid is centred with 10 points between cells; rows go down from the top.
    float x0 = static_cast<int>((page.width - (m_cols * c.width + kGap * (m_cols - 1))) * 0.5f);
    // Cells hang from their top left corner, so y0 is the grid's top edge: a grid 300 high on a
    // page 400 high gives 400 - 50 = 350.
    float y0 =
        static_cast<int>(page.height - (page.height - (m_rows * c.height + kGap * (m_rows - 1))) * 0.5f);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            int k = i * m_cols + j;
            engine::Node* node = cellAt(k, {x0 + j * (c.width + kGap), y0 - i * (c.height + kGap)});
            if (isLocked(k)) place::sprite(node, kLockedFrame, {.anchor = {0, 0}});
            if (k < static_cast<int>(m_items.size())) drawItem(node, *m_items[k]);
        }
    }
}

engine::Node* GameBagPage::cellAt(int k, engine::Vec2 origin) {
    // A cell still there from an earlier onShow is emptied and reused, so no second sprite takes
    // the same tag; origin is ignored then.
    if (engine::Node* existing = cell(k)) {
        existing->removeAllChildren();
        return existing;
    }
    return place::sprite(this, kCellFrame, {.position = origin, .anchor = {0, 1}, .tag = kCellTagBase + k});
}

void GameBagPage::drawItem(engine::Node* cell, StoreItemDto& item) {
    place::sprite(cell, fmt::sprintf("item/%s.png", item.m_icon), {.anchor = {0, 0}, .z = 1});
    drawCount(cell, item);
    drawCountdown(cell, item);
    if (GameBagLayer* bag = m_bag.get()) bag->checkMultipleItem(item, cell);
}

void GameBagPage::drawCount(engine::Node* cell, const StoreItemDto& item) {
    std::string text;
    if (m_tab == kGemsTab || m_tab == kOtherTab) {
        text = fmt::sprintf("%d", item.m_count);
    } else if (item.m_stackable) {
        text = fmt::sprintf("%d/%d", item.m_count, item.m_maxCount);
    } else {
        return;
    }
    engine::Size size = cell->contentSize();
    place::label(cell, text, kCountSize, {.position = {size.width / 2, 0}, .anchor = {0.5f, 0}, .z = 3});
}

void GameBagPage::drawCountdown(engine::Node* cell, StoreItemDto& item) {
    if (item.m_remainTime <= 0) return;
    engine::Size size = cell->contentSize();
    engine::Label* label =
        place::label(cell, formatTimeToString(item.m_remainTime / 1000, "%02d:%02d:%02d"), kCountSize,
                     {.position = {size.width / 2, size.height / 2}, .z = 3, .tag = kCountdownTag});
    item.m_timeLabel = label;
}

void GameBagPage::onHide() {
    removeAllChildren();
}

void GameBagPage::GameTouchEnded(engine::Touch* touch) {
    GameBagLayer* bag = m_bag.get();
    if (!bag) return;
    // This strong reference keeps the bag alive through the calls below, whatever they release.
    engine::RefPtr<GameBagLayer> keep(bag);
    bool hit = false;
    for (int k = 0; k < cellsPerPage(); ++k) {
        engine::Node* node = cell(k);
        if (!node) continue;
        engine::Size size = node->contentSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(node->convertTouchToNodeSpace(touch)))
            continue;
        hit = true;
        bag->closeTip();
        if (k < static_cast<int>(m_items.size())) {
            bag->selectItem(*m_items[k], node, true);
        } else if (isLocked(k)) {
            bag->onLockedCellTapped(node);
        }
    }
    // A tap between cells changes nothing; one on an empty unlocked cell still closes the tip and
    // gets here.
    if (hit) bag->resetBtnState();
}
