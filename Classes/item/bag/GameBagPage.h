// One page of the bag's grid: cells of one tab, drawn when the page comes into sight and dropped
// when it leaves. The page only points into the bag's lists; it owns no item.
#pragma once

#include <vector>

#include "base/GamePageLayer.h"
#include "common/records/ItemDtos.h"

class GameBagLayer;

class GameBagPage : public GamePageLayer {
public:
    static constexpr int kCellTagBase = 10000;
    static constexpr int kCountdownTag = 3;
    static constexpr int kTickTag = 65;

    static GameBagPage* create(GameBagLayer* bag, int tab, int capacity, int cols, int rows);
    bool init(GameBagLayer* bag, int tab, int capacity, int cols, int rows);

    void addItem(StoreItemDto* item) { m_items.push_back(item); }
    const std::vector<StoreItemDto*>& items() const { return m_items; }
    int cellsPerPage() const { return m_cols * m_rows; }
    // The cell node of index k on this page, or null while the page is not drawn.
    engine::Node* cell(int k) const { return getChildByTag(kCellTagBase + k); }

    void onShow() override;
    void onHide() override;
    void GameTouchEnded(engine::Touch* touch) override;

private:
    // Index of cell k in the whole tab.
    int bagIndex(int k) const { return getPageIndex() * cellsPerPage() + k; }
    bool isLocked(int k) const;
    engine::Node* cellAt(int k, engine::Vec2 origin);
    void drawItem(engine::Node* cell, StoreItemDto& item);
    void drawCount(engine::Node* cell, const StoreItemDto& item);
    void drawCountdown(engine::Node* cell, StoreItemDto& item);

    engine::WeakRef<GameBagLayer> m_bag;
    int m_tab = 0;
    int m_capacity = 0;
    int m_cols = 1, m_rows = 1;
    std::vector<StoreItemDto*> m_items;
};
