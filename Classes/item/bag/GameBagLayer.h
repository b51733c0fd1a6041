// The bag: every item the player owns, in four tabs of pages of cells. The player picks an item
// to see its tip and then shows, uses, claims, sells or re-rolls it, sells many at once, or buys
// one more equipment slot. The server decides everything; the window asks for one tab at a time
// and redraws from the answers.
#pragma once

#include <array>
#include <vector>

#include "base/MessageHandlers.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialogBaseLayer.h"
#include "common/GamePageView.h"
#include "item/bag/BagMessages.h"

class UIButtonObject;
class GameBagPage;

class GameBagLayer : public GameDialogBaseLayer {
public:
    static GameBagLayer* create();
    bool init() override;
    ~GameBagLayer() override;

    // ---- Tabs and pages ----
    // Shows a tab (-1: the shown one, only resetting its buttons and selection).
    void onMenuSelect(int tab);
    void onPageChange(GamePageView* sender, int page);

    // ---- Selection ----
    void selectItem(StoreItemDto& item, engine::Node* cell, bool showTip);
    void checkMultipleItem(StoreItemDto& item, engine::Node* cell);
    bool isMultiple() const { return m_isMultiple; }
    void resetBtnState();
    void rePositionBtn();
    void onCloseInfoLayer(engine::Ref* sender, uint32_t event);
    void closeTip();
    // A tap on a locked equipment slot: offer to buy one more.
    void onLockedCellTapped(engine::Node* cell);

    // ---- Buttons and dialogs ----
    void onShowBtnClick(engine::Ref* sender, uint32_t event);
    void onUseBtnClick(engine::Ref* sender, uint32_t event);
    void onProBtnClick(engine::Ref* sender, uint32_t event);
    void onSellBtnClick(engine::Ref* sender, uint32_t event);
    void onOpenBtnClick(engine::Ref* sender, uint32_t event);
    void onGetBtnClick(engine::Ref* sender, uint32_t event);
    void onMultipleBtnClick(engine::Ref* sender, uint32_t event);
    void callSell(bool ok);
    void callSellNum(engine::Node* dialog, std::optional<std::string> text);
    void callOpen(bool ok);
    void callSellMultiple(bool ok);

    // ---- Replies and time ----
    void onOpenBagMsg(InputMessage* message);
    void updateTime(float dt);

    // ---- For pages and tests ----
    int currentTab() const { return m_curTab; }
    std::vector<StoreItemDto>& tabItems(int tab) { return m_tabItems[tab]; }
    // The record of that instance id in any tab's list, or null: a dialog over the bag keeps the
    // id, not the record, since a new page replaces the records.
    StoreItemDto* listedItem(long long itemId);
    const StoreItemDto* selectedItem() const { return m_selectedItem; }
    GamePageView* pageView() const { return m_pageView.get(); }
    int capacity() const { return m_capacity; }
    engine::Size cellSize() const { return m_cellSize; }
    // Instance ids of the items picked for a batch sale, in the order picked.
    const std::vector<long long>& pickedItems() const { return m_pickedItems; }
    // What is left now of an item's time, counted from when its tab's list arrived.
    long long millisLeft(const StoreItemDto& item, int tab) const;

    bool onTouchBegan(engine::Touch* touch) override { return true; }
    void registerWithTouchDispatcher() override;

protected:
    void onEnter() override;

private:
    void buildContent();
    UIButtonObject* addButton(const char* caption, void (GameBagLayer::*handler)(engine::Ref*, uint32_t));
    void rebuildPages(int tab);
    void markSelected(engine::Node* cell);
    // Shows the reply's new count of an item (0 or less: it is gone) and selects it again.
    void applyCountLeft(long long itemId, int countLeft);
    // Selects the item again on its cell, when its cell is on the page shown.
    void reselect(long long itemId);
    StoreItemDto* findItem(long long itemId);
    bool isPicked(long long itemId) const;
    void dropGonePicks();
    void reloadAllTabs() { m_needReload.fill(true); }

    void onPageReply(InputMessage* message);
    void onSellReply(InputMessage* message);
    void onUseReply(InputMessage* message);
    void onClaimReply(InputMessage* message);
    void onBatchSellReply(InputMessage* message);
    void onRingReply(InputMessage* message);

    MessageHandlers m_handlers{this};
    std::array<std::vector<StoreItemDto>, kBagTabCount> m_tabItems;
    std::array<int, kBagTabCount> m_pageIndex{};
    std::array<long long, kBagTabCount> m_receivedAt{};
    std::array<bool, kBagTabCount> m_needReload{true, true, true, true};
    int m_curTab = kEquipTab;
    bool m_isMultiple = false;
    // By instance id: a reload replaces the records, and picks of items no longer listed go.
    std::vector<long long> m_pickedItems;
    int m_capacity = 0;
    int m_slotPrice = 0;
    int m_cols = 1, m_rows = 1, m_cellsPerPage = 1;
    engine::Size m_pageSize;
    engine::Size m_cellSize;
    engine::RefPtr<GamePageView> m_pageView;
    StoreItemDto* m_selectedItem = nullptr;
    engine::WeakRef<GameDetailsInfoLayer> m_tipLayer;
    engine::WeakRef<engine::Sprite> m_selectMark;
    bool m_built = false;

    // The action buttons, laid out right to left in this order.
    UIButtonObject* m_openBtn = nullptr;
    UIButtonObject* m_useBtn = nullptr;
    UIButtonObject* m_proBtn = nullptr;
    UIButtonObject* m_sellBtn = nullptr;
    UIButtonObject* m_showBtn = nullptr;
    UIButtonObject* m_getBtn = nullptr;
    UIButtonObject* m_multipleBtn = nullptr;
};
