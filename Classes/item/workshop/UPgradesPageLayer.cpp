/*
 * Holds the records of one grid page and keeps cards for them only while the page is in sight.
 * Hiding removes the cards but not the records, so coming back draws them again without a new
 * request. Button presses go from the card straight to the window's onItemOperation.
 */
#include "item/workshop/UPgradesPageLayer.h"

#include "item/workshop/GameUPgradesItem.h"
#include "item/workshop/GameUPgradesLayer.h"

UPgradesPageLayer* UPgradesPageLayer::create(GameUPgradesLayer* window, ItemShowType type, int cols,
                                             int rows) {
    return engine::create<UPgradesPageLayer>(window, type, cols, rows);
}

bool UPgradesPageLayer::init(GameUPgradesLayer* window, ItemShowType type, int cols, int rows) {
    if (!window || cols <= 0 || rows <= 0) return false;
    m_window = window;
    m_type = type;
    m_cols = cols;
    m_rows = rows;
    return true;
}

void UPgradesPageLayer::addItem(GameItem* record) {
    // Records beyond the page's places are dropped, as are null ones.
    if (record && static_cast<int>(m_items.size()) < cellsPerPage()) m_items.emplace_back(record);
}

void UPgradesPageLayer::removeAllItems() {
    m_items.clear();
}

void UPgradesPageLayer::fill(const std::vector<engine::RefPtr<GameItem>>& records) {
    m_items.clear();
    for (const auto& record : records) addItem(record.get());
    // Set even when the reply was empty, so a page without records does not ask again at every
    // showing. It must come before onShow, which tests it.
    m_needsData = false;
    if (isShown()) onShow();
}

void UPgradesPageLayer::callGetList() {
    if (GameUPgradesLayer* window = m_window.get()) window->callGetList(getPageIndex());
}

GameUPgradesItem* UPgradesPageLayer::card(int k) const {
    return dynamic_cast<GameUPgradesItem*>(getChildByTag(kCardTagBase + k));
}

void UPgradesPageLayer::onShow() {
    removeAllChildren();
    GameUPgradesLayer* window = m_window.get();
    if (!window) return;
    engine::Size page = contentSize();
    const float w = GameUPgradesItem::kWidth, h = GameUPgradesItem::kHeight;
    // Centres the grid on whole pixels: two columns take 2 * 320 + 10 = 650, so a page 700 wide
    // starts them at 25.
    float x0 = static_cast<int>((page.width - (m_cols * w + kGap * (m_cols - 1))) * 0.5f);
    float y0 = static_cast<int>(page.height - (page.height - (m_rows * h + kGap * (m_rows - 1))) * 0.5f);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            int k = i * m_cols + j;
            GameUPgradesItem* item = GameUPgradesItem::create();
            item->setAnchorPoint({0, 1});
            item->setPosition(x0 + j * (w + kGap), y0 - i * (h + kGap));
            addChild(item, 0, kCardTagBase + k);
            if (k < static_cast<int>(m_items.size()))
                item->setData(m_type, m_items[k].get(), window, &GameUPgradesLayer::onItemOperation);
        }
    }
    // The first page is asked for by the window; a later one the first time the player reaches it.
    if (getPageIndex() > 0 && m_items.empty() && m_needsData) callGetList();
}

void UPgradesPageLayer::onHide() {
    removeAllChildren();
}
