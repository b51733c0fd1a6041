/*
 * Sets up a menu from a list of items and places them by walking a running line through the items
 * in child order. The two anchor layouts use scaled item sizes along their direction, while the
 * column layout uses unscaled ones. Nothing is laid out again by itself, so a layout has to be
 * called anew after items or spacings change.
 */
#include "ui/GameTouchMenu.h"

#include <algorithm>

bool GameTouchMenu::init(const std::vector<engine::MenuItem*>& items) {
    std::vector<engine::MenuItem*> present;
    // Null items are dropped here, so callers may pass optional items without checking them.
    for (engine::MenuItem* item : items) {
        if (item) present.push_back(item);
    }
    if (!engine::Menu::init(present)) return false;
    setTouchPriority(kDefaultTouchPriority);
    return true;
}

void GameTouchMenu::alignItemsVerticallyByAnchor(float gap) {
    float height = m_contentSize.height;
    bool down = m_anchorPoint.y >= 0.5f;
    // The line starts at height × anchor y. With height 100, anchor y 1, gap 5 and centre-anchored
    // items 20 high, the items land at y = 90 and 65.
    float y = height * m_anchorPoint.y;
    for (engine::MenuItem* item : items()) {
        engine::Size size = item->contentSize();
        engine::Vec2 anchor = item->anchorPoint();
        float h = size.height * item->scaleY();
        item->setPosition(size.width * anchor.x, y - h * (1 - anchor.y));
        y += down ? -(h + gap) : h + gap;
    }
}

void GameTouchMenu::alignItemsHorizontallyByAnchor(float gap) {
    float width = m_contentSize.width;
    bool left = m_anchorPoint.x >= 0.5f;
    float x = width * m_anchorPoint.x;
    for (engine::MenuItem* item : items()) {
        float w = item->contentSize().width * item->scaleX();
        item->setPosition(x + w * item->anchorPoint().x, 0);
        x += left ? -(w + gap) : w + gap;
    }
}

void GameTouchMenu::alignItemsInRows(const std::vector<int>& itemsPerColumn) {
    std::vector<engine::MenuItem*> list = items();
    std::vector<std::vector<engine::MenuItem*>> columns;
    std::size_t next = 0;
    for (int count : itemsPerColumn) {
        std::vector<engine::MenuItem*> column;
        // Items beyond the sum of the counts join no column and keep their position; a count of 0
        // makes no column.
        for (int i = 0; i < count && next < list.size(); ++i) column.push_back(list[next++]);
        if (!column.empty()) columns.push_back(std::move(column));
    }
    if (columns.empty()) return;
    const int wide = static_cast<int>(m_wideSpacing), narrow = static_cast<int>(m_narrowSpacing);

    // Starting at minus one gap leaves gaps only between columns: widths 40 and 60 with gap 10
    // give -10 + 50 + 70 = 110.
    int width = -wide;
    std::vector<int> widths, heights;
    for (auto& column : columns) {
        int columnWidth = 0, columnHeight = -narrow;
        for (engine::MenuItem* item : column) {
            columnWidth = std::max(columnWidth, static_cast<int>(item->contentSize().width));
            columnHeight += static_cast<int>(item->contentSize().height) + narrow;
        }
        widths.push_back(columnWidth);
        heights.push_back(columnHeight);
        width += columnWidth + wide;
    }

    float half = m_contentSize.height / 2;
    // With that width of 110, x starts at -55; the column centres fall at -35 and, after a step of
    // 40 + 5, at 20.
    float x = static_cast<float>(-width / 2);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        float y = static_cast<float>(heights[c]);
        float centre = x + static_cast<float>(widths[c] / 2);
        for (engine::MenuItem* item : columns[c]) {
            item->setPosition(centre, y - half);
            y -= item->contentSize().height + m_wideSpacing;
        }
        x += static_cast<float>(widths[c]) + m_narrowSpacing;
    }
}
