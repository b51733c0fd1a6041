// One page of the workshop grid. It owns the records of its place in the list and draws a card
// for each place while it is in sight; a page the player reaches before its records arrived asks
// for them itself.
#pragma once

#include <vector>

#include "base/GamePageLayer.h"
#include "common/records/GameItem.h"
#include "item/workshop/WorkshopMessages.h"

class GameUPgradesLayer;
class GameUPgradesItem;

class UPgradesPageLayer : public GamePageLayer {
public:
    static constexpr int kCardTagBase = 1000;
    static constexpr float kGap = 10;

    static UPgradesPageLayer* create(GameUPgradesLayer* window, ItemShowType type, int cols, int rows);
    bool init(GameUPgradesLayer* window, ItemShowType type, int cols, int rows);

    void addItem(GameItem* record);
    // Drops the page's records.
    void removeAllItems();
    // Asks for this page's records.
    void callGetList();

    // Takes the records of a reply and draws them when the page is in sight.
    void fill(const std::vector<engine::RefPtr<GameItem>>& records);

    bool needsData() const { return m_needsData; }
    const std::vector<engine::RefPtr<GameItem>>& items() const { return m_items; }
    // The card of place k while the page is drawn, else null.
    GameUPgradesItem* card(int k) const;
    int cellsPerPage() const { return m_cols * m_rows; }

    void onShow() override;
    void onHide() override;
    void GameTouchEnded(engine::Touch*) override {}

private:
    engine::WeakRef<GameUPgradesLayer> m_window;
    ItemShowType m_type = kShowBuy;
    int m_cols = 1, m_rows = 1;
    std::vector<engine::RefPtr<GameItem>> m_items;
    bool m_needsData = true;
};
