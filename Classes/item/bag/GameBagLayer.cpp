/*
 * Shows the bag as four tabs of paged cells and turns taps into requests to use, claim, sell,
 * adjust or link an item. The lists live in m_tabItems, and both the pages and m_selectedItem hold
 * pointers into them, so a change to the shown list has to be followed by onMenuSelect, which
 * rebuilds the pages and drops the selection. Replies arrive at onOpenBagMsg, correct the lists
 * and, where the item is still there, choose it again before resetBtnState sets the buttons. Batch
 * picks are kept as ids instead, and are checked against the list again before they are sold.
 */
#include "item/bag/GameBagLayer.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "base/GamePasteboard.h"
#include "base/GameScene.h"
#include "base/TypedNumber.h"
#include "base/util/QualityColor.h"
#include "base/util/TimeFunctions.h"
#include "common/GameDialog.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "item/bag/GameBagPage.h"
#include "item/bag/GameRingPropertyChangesLayer.h"
#include "ui/UIButtonObject.h"

namespace {

constexpr const char* kTitle = "背包";
constexpr const char* kCellFrame = "1_52.png";
constexpr const char* kSelectFrame = "r_c.png";
constexpr const char* kTickFile = "ui/gougou.png";
constexpr float kToast = 19.8f;
constexpr int kTipZ = 2;
constexpr float kTipWidth = 310;
constexpr float kTipFontSize = 23;
constexpr int kSellCountMaxLength = 125;
constexpr float kButtonRowY = 55;
// Upper bound on the pages rebuildPages creates, whatever capacity the server reports.
constexpr long long kMaxPages = 200;

void toast(const std::string& text) {
    GameScene::popMessage(text, kToast);
}

}  // namespace

GameBagLayer* GameBagLayer::create() {
    return engine::create<GameBagLayer>();
}

bool GameBagLayer::init() {
    if (!initDialogBaseLayer(kTitle, kListTypeFull)) return false;
    engine::Size content = getContentPanelSize();
    m_pageSize = {content.width - 10, content.height - 100};
    if (engine::SpriteFrame* cell = engine::SpriteFrameCache::instance().spriteFrameByName(kCellFrame)) {
        m_cellSize = cell->originalSize();
    }
    // The cell size is a divisor in the grid below and places marks and tips later, so a missing
    // frame makes init fail.
    if (m_cellSize.width <= 0 || m_cellSize.height <= 0) return false;
    // Cells stand 10 apart and the last needs no gap, hence the 10 added to both sides: a page 440
    // wide with cells 80 wide gives 450 / 90 = 5 columns. At least one column and one row remain,
    // so m_cellsPerPage is never 0 when rebuildPages divides by it.
    m_cols = std::max(1, static_cast<int>((m_pageSize.width + 10) / (m_cellSize.width + 10)));
    m_rows = std::max(1, static_cast<int>((m_pageSize.height + 10) / (m_cellSize.height + 10)));
    m_cellsPerPage = m_cols * m_rows;
    // One handler takes all six ids; onOpenBagMsg tells them apart by the message's own id.
    m_handlers.on(
        {msg::kBagPage, msg::kBagUse, msg::kBagSell, msg::kBagClaim, msg::kRingReroll, msg::kBagSellBatch},
        &GameBagLayer::onOpenBagMsg);
    schedule(&GameBagLayer::updateTime, 1.0f);
    return true;
}

GameBagLayer::~GameBagLayer() = default;

void GameBagLayer::registerWithTouchDispatcher() {
    // Priority 0, swallowing: nothing beneath the bag takes a touch that reaches it.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// ---- Building ----

void GameBagLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    // The window is built on its first entry and kept: a return from a screen that covered it
    // shows the same tab, page, chosen item, buttons and tip again.
    if (!m_built) {
        // The widgets must exist before a tab is chosen: onMenuSelect returns at once without
        // m_pageView and uses the buttons unchecked.
        buildContent();
        initShowPanelByIndex(m_curTab);
    }
    // Equipment is asked for again on entry even while another tab is shown; onPageReply then
    // stores the list without redrawing. The flag is cleared before asking, so onMenuSelect does
    // not ask a second time.
    if (m_needReload[kEquipTab]) {
        m_needReload[kEquipTab] = false;
        askTab(kEquipTab);
    }
    setTouchEnabled(true);
}

UIButtonObject* GameBagLayer::addButton(const char* caption,
                                        void (GameBagLayer::*handler)(engine::Ref*, uint32_t)) {
    UIButtonObject* button = UIButtonObject::createDefault(this, handler, caption);
    addChild(button, 3);
    return button;
}

void GameBagLayer::buildContent() {
    m_built = true;
    m_showBtn = addButton("展示", &GameBagLayer::onShowBtnClick);
    m_useBtn = addButton("使用", &GameBagLayer::onUseBtnClick);
    m_proBtn = addButton("属性调整", &GameBagLayer::onProBtnClick);
    m_sellBtn = addButton("卖出", &GameBagLayer::onSellBtnClick);
    m_openBtn = addButton("开启空位", &GameBagLayer::onOpenBtnClick);
    m_getBtn = addButton("领取", &GameBagLayer::onGetBtnClick);
    // These depend on the chosen item or the tab, so they stay hidden and disabled until
    // onMenuSelect or resetBtnState shows them.
    for (UIButtonObject* b : {m_useBtn, m_proBtn, m_sellBtn, m_openBtn, m_getBtn}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    rePositionBtn();

    engine::Sprite* current = place::sprite("b_c_d_0.png");
    engine::Sprite* other = place::sprite("b_c_d_1.png");
    m_pageView = GamePageView::create(static_cast<int>(m_pageSize.width), static_cast<int>(m_pageSize.height),
                                      current, other, 10, kGamePageViewHorizontal);
    m_pageView->setAnchorPoint({0, 1});
    m_pageView->setPosition(kContentX + 5, contentTop() - 5);
    m_pageView->setPageChangeTarget(this, &GameBagLayer::onPageChange);
    addChild(m_pageView.get(), 2);

    setTarget(this, &GameBagLayer::onMenuSelect);
    // Panels are added in the order of kBagTabNames, which is the order of BagTab, since
    // onMenuSelect uses the index it gets as the tab number.
    for (const char* name : kBagTabNames) addListItemPanel(name, nullptr);

    m_multipleBtn = addButton("批量卖出", &GameBagLayer::onMultipleBtnClick);
    m_multipleBtn->setAnchorPoint({0, 0});
    m_multipleBtn->setPosition(10, 20);
}

// ---- Tabs and pages ----

void GameBagLayer::rebuildPages(int tab) {
    auto& items = m_tabItems[tab];
    // The equipment tab also has pages for empty slots, so the larger of item count and capacity
    // decides. With 20 cells per page, 3 items and a capacity of 45 give (45 + 19) / 20 = 3 pages;
    // an empty tab still gets one.
    long long shown = static_cast<long long>(items.size());
    if (tab == kEquipTab) shown = std::max<long long>(shown, m_capacity);
    // A capacity from the server is a number, not a promise: the pages stay within reason.
    int pages =
        static_cast<int>(std::clamp<long long>((shown + m_cellsPerPage - 1) / m_cellsPerPage, 1, kMaxPages));
    m_pageView->clear();
    for (int p = 0; p < pages; ++p) {
        GameBagPage* page = GameBagPage::create(this, tab, m_capacity, m_cols, m_rows);
        for (int i = p * m_cellsPerPage; i < (p + 1) * m_cellsPerPage && i < static_cast<int>(items.size());
             ++i) {
            // The page receives a pointer into the tab's vector, so erasing from or replacing that
            // vector calls for a rebuild.
            page->addItem(&items[i]);
        }
        m_pageView->addPage(page);
    }
    // The remembered page may be gone after a sale; the tab then opens on its last page.
    m_pageIndex[tab] = std::clamp(m_pageIndex[tab], 0, pages - 1);
    m_pageView->showPage(m_pageIndex[tab]);
    m_pageView->update();
    // The frame sat on a cell of the pages just cleared, so it is forgotten here and not removed.
    m_selectMark = nullptr;
}

void GameBagLayer::onMenuSelect(int tab) {
    if (!m_pageView) return;
    // A number outside the tabs, such as the -1 from onPageChange, keeps the tab and its pages and
    // only resets the selection, tip and buttons.
    if (tab >= 0 && tab < kBagTabCount) {
        m_curTab = tab;
        rebuildPages(tab);
    }
    for (UIButtonObject* b : {m_useBtn, m_sellBtn, m_showBtn, m_getBtn, m_proBtn}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    bool equip = m_curTab == kEquipTab;
    // The button for a new slot depends on the tab alone, not on an item. The row is laid out
    // again only when this button appears or goes, because the others have just been hidden.
    if (m_openBtn->isVisible() != equip) {
        m_openBtn->setVisible(equip);
        m_openBtn->setEnabled(equip);
        rePositionBtn();
    }
    // Cleared before asking, so coming back to the tab while the answer is on its way sends no
    // second request.
    if (m_needReload[m_curTab]) {
        m_needReload[m_curTab] = false;
        askTab(m_curTab);
    }
    // The pointer may refer to an item that has moved or gone. Callers that want the item chosen
    // again save its id first and call reselect afterwards.
    m_selectedItem = nullptr;
    if (engine::Sprite* mark = m_selectMark.get()) mark->removeFromParent();
    closeTip();
}

void GameBagLayer::onPageChange(GamePageView*, int page) {
    // Stored before the reset so that reselect and the next rebuild work with the page now shown.
    m_pageIndex[m_curTab] = page;
    onMenuSelect(-1);
}

// ---- Selection ----

void GameBagLayer::checkMultipleItem(StoreItemDto& item, engine::Node* cell) {
    // Puts the tick on a cell whose item is already picked. The picks are ids, so a cell that is
    // drawn anew can get its tick back from them.
    if (!m_isMultiple || !cell) return;
    if (!isPicked(item.m_uid)) return;
    engine::Size size = m_cellSize;
    place::sprite(cell, kTickFile,
                  {.position = {size.width - 1, 1}, .anchor = {1, 0}, .z = 2, .tag = GameBagPage::kTickTag});
}

void GameBagLayer::markSelected(engine::Node* cell) {
    // Only one cell carries the frame, so the old one goes before the new one is added.
    if (engine::Sprite* old = m_selectMark.get()) old->removeFromParent();
    m_selectMark = place::sprite(cell, kSelectFrame,
                                 {.position = {m_cellSize.width / 2, m_cellSize.height / 2}, .z = 2});
}

// In batch mode a tap adds or removes the item's pick and leaves m_selectedItem alone; otherwise
// it makes the item the chosen one. The buttons are not touched here, which is why the reply
// handlers call resetBtnState after reselect.
void GameBagLayer::selectItem(StoreItemDto& item, engine::Node* cell, bool showTip) {
    if (m_isMultiple) {
        if (item.m_itemType == kUnsellableType || !cell) return;
        auto picked = std::find(m_pickedItems.begin(), m_pickedItems.end(), item.m_uid);
        // The tick on the cell decides the direction of the toggle, and the list of ids is brought
        // into line with it; the find above prevents a duplicate id.
        if (cell->getChildByTag(GameBagPage::kTickTag)) {
            cell->removeAllChildrenByTag(GameBagPage::kTickTag);
            if (picked != m_pickedItems.end()) m_pickedItems.erase(picked);
        } else {
            if (picked == m_pickedItems.end()) m_pickedItems.push_back(item.m_uid);
            checkMultipleItem(item, cell);
        }
        return;
    }
    // The item counts as chosen even without a cell; only the tip and the frame need one.
    m_selectedItem = &item;
    if (!cell) return;
    if (showTip) {
        closeTip();
        engine::Vec2 centre = cell->convertToWorldSpace({m_cellSize.width * 0.5f, m_cellSize.height * 0.5f});
        // The tip's callback holds the bag weakly, so a close that comes after the bag is gone
        // does nothing.
        auto onClose = [weak = engine::WeakRef<GameBagLayer>(this)](engine::Ref* sender, uint32_t event) {
            if (GameBagLayer* bag = weak.get()) bag->onCloseInfoLayer(sender, event);
        };
        GameDetailsInfoLayer* tip =
            GameDetailsInfoLayer::create(onClose, centre, item.getShowInfo(), kTipWidth, kTipFontSize);
        if (tip) addChild(tip, kTipZ);
        m_tipLayer = tip;
    }
    markSelected(cell);
}

void GameBagLayer::closeTip() {
    if (GameDetailsInfoLayer* tip = m_tipLayer.get()) tip->removeFromParent();
    m_tipLayer = nullptr;
}

void GameBagLayer::onCloseInfoLayer(engine::Ref*, uint32_t) {
    closeTip();
}

void GameBagLayer::resetBtnState() {
    const StoreItemDto* s = m_selectedItem;
    auto show = [](UIButtonObject* b, bool on) {
        b->setVisible(on);
        b->setEnabled(on);
    };
    // Only equipment whose countdown is still running can be claimed. For such an item the claim
    // button takes the place of the show button; the two are never visible together.
    bool claimable = s && m_curTab == kEquipTab && millisLeft(*s, m_curTab) > 0;
    show(m_useBtn, s && s->usable());
    show(m_proBtn, s && s->m_itemType == kRingType);
    show(m_sellBtn, s && s->m_itemType != kUnsellableType);
    show(m_showBtn, s && !claimable);
    show(m_getBtn, claimable);
    rePositionBtn();
}

// Lays the visible buttons out from right to left in the order listed, 20 apart. In a window 900
// wide the first has its right edge at 860; if it is 120 wide, the next ends at 720. Hidden
// buttons take no room, so this must run after each change of visibility.
void GameBagLayer::rePositionBtn() {
    float x = contentSize().width - 40;
    for (UIButtonObject* b : {m_openBtn, m_useBtn, m_proBtn, m_sellBtn, m_showBtn, m_getBtn}) {
        if (!b || !b->isVisible()) continue;
        b->setAnchorPoint({1, 0.5f});
        b->setPosition(x, kButtonRowY);
        x -= b->contentSize().width + 20;
    }
}

// ---- Buttons ----

void GameBagLayer::onShowBtnClick(engine::Ref*, uint32_t) {
    if (!m_selectedItem) return;
    const StoreItemDto& item = *m_selectedItem;
    // The clipboard text is a link in chat markup: the item's id in the event, its quality colour
    // in hexadecimal and its name as the caption.
    GamePasteboard::setPastebordString(
        fmt::sprintf("<a href='event:item|%lld'><font color='#%X'>%s</font></a>", item.m_uid,
                     getQualityColorToInt(item.m_quality), item.m_name));
    toast("已拷贝到系统剪贴板，请到聊天框粘贴发送。");
}

void GameBagLayer::onUseBtnClick(engine::Ref*, uint32_t) {
    if (m_selectedItem) sendLocked(msg::kBagUse, m_selectedItem->m_uid, 0);
}

void GameBagLayer::onGetBtnClick(engine::Ref*, uint32_t) {
    if (m_selectedItem) sendLocked(msg::kBagClaim, m_selectedItem->m_uid);
}

void GameBagLayer::onProBtnClick(engine::Ref*, uint32_t) {
    if (m_selectedItem) sendLocked(msg::kRingReroll, m_selectedItem->m_uid);
}

void GameBagLayer::onSellBtnClick(engine::Ref*, uint32_t) {
    if (!m_selectedItem) return;
    const StoreItemDto& item = *m_selectedItem;
    // Equipment goes one piece at a time; a stack asks how many.
    if (m_curTab == kEquipTab || item.m_count <= 1) {
        GameDialog::create(fmt::sprintf("卖出【%s】可获得%d铜钱，是否确定卖出？", item.m_name, item.m_price),
                           this, &GameBagLayer::callSell);
        return;
    }
    GameDialogConfirm* entry =
        GameDialogConfirm::create("请输入要卖出的数量：", this, &GameBagLayer::callSellNum,
                                  engine::EditBoxInputMode::Number, kSellCountMaxLength);
    // The entry starts with the whole stack, so confirming it unchanged sells everything.
    if (entry) entry->setText(fmt::sprintf("%d", item.m_count));
}

void GameBagLayer::callSell(bool ok) {
    // The selection is tested again because a reply may have cleared it while the dialog was open.
    if (ok && m_selectedItem) sendLocked(msg::kBagSell, m_selectedItem->m_uid, 1);
}

void GameBagLayer::callSellNum(engine::Node*, std::optional<std::string> text) {
    if (!text || text->empty() || !m_selectedItem) return;
    std::optional<int> wanted = typedNumber(*text, 1);
    if (!wanted) return toast(kRefusedNumber);
    // More than the stack holds is cut down to it: 50 typed for a stack of 12 sells 12.
    sendLocked(msg::kBagSell, m_selectedItem->m_uid, std::min(*wanted, m_selectedItem->m_count));
}

void GameBagLayer::onOpenBtnClick(engine::Ref*, uint32_t) {
    GameDialog::create(
        fmt::sprintf(
            "扩充背包能存放更多物品。\n您确定花费<font color='#A66E1F'>%d元宝</font>，扩充一格背包位置吗？",
            m_slotPrice),
        this, &GameBagLayer::callOpen);
}

void GameBagLayer::onLockedCellTapped(engine::Node* cell) {
    // A locked cell holds no item, so nothing stays selected, yet the cell still gets the frame
    // while the purchase is offered.
    m_selectedItem = nullptr;
    onOpenBtnClick(nullptr, 0);
    markSelected(cell);
}

void GameBagLayer::callOpen(bool ok) {
    if (!ok || !GameLayerManager::checkGold(this, m_slotPrice)) return;
    // Buying a slot brings no reply, so it is sent without the lock and the equipment page is
    // asked for right after it; that page carries the capacity and the price of the next slot.
    sendUnlocked(msg::kBagBuySlot);
    askTab(kEquipTab);
}

void GameBagLayer::onMultipleBtnClick(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    if (!button) return;
    // The first press starts picking and drops the single selection, since both modes use the same
    // cell taps. The second ends picking and offers the sale of what was picked.
    if (!m_isMultiple) {
        m_isMultiple = true;
        button->setButtonLabel("确认卖出");
        m_selectedItem = nullptr;
        if (engine::Sprite* mark = m_selectMark.get()) mark->removeFromParent();
        closeTip();
        resetBtnState();
        toast("请选择要出售的物品，然后点击确认卖出");
        return;
    }
    m_isMultiple = false;
    button->setButtonLabel("批量卖出");
    // Ids are looked up in the shown tab only, so this also drops picks made on another tab.
    dropGonePicks();
    if (m_pickedItems.empty()) {
        toast("未选择物品");
        return;
    }
    int total = 0;
    for (long long id : m_pickedItems) {
        if (const StoreItemDto* item = findItem(id)) total += item->m_price;
    }
    GameDialog::create(fmt::sprintf("所选择的物品价值%d铜钱,是否确认卖出？", total), this,
                       &GameBagLayer::callSellMultiple);
}

void GameBagLayer::callSellMultiple(bool ok) {
    if (ok) {
        // The list may have changed while the dialog was open, so the picks are checked once more.
        // The ids are written into the request before they are cleared below.
        dropGonePicks();
        sendLocked(msg::kBagSellBatch, batchSellIds(m_pickedItems));
    }
    // Cleared on refusal too: the next round of picking starts empty.
    m_pickedItems.clear();
    // Redraw the page shown so its ticks go.
    if (GamePageLayer* page = m_pageView ? m_pageView->getCurGamePageLayer() : nullptr) page->onShow();
}

// ---- Replies ----

void GameBagLayer::onOpenBagMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kBagPage:
            onPageReply(message);
            break;
        case msg::kBagSell:
            onSellReply(message);
            break;
        case msg::kBagUse:
            onUseReply(message);
            break;
        case msg::kBagClaim:
            onClaimReply(message);
            break;
        case msg::kBagSellBatch:
            onBatchSellReply(message);
            break;
        case msg::kRingReroll:
            onRingReply(message);
            break;
        default:
            break;
    }
}

void GameBagLayer::askTab(int tab) {
    int category = kBagCategories[tab];
    // The page record that readBagPage fills names no tab, so the tab is noted with the request
    // and onPageReply gets it back from m_tabAsks.
    m_tabAsks.ask(tab, [category] { requestBagPage(category); });
}

void GameBagLayer::onPageReply(InputMessage* message) {
    // A page nobody here asked for is the shown tab's when the server sends it of itself; a
    // closed bag's late page is not this bag's at all.
    std::optional<int> tab = m_tabAsks.answerOr(m_curTab);
    if (!tab) return;
    BagPage page;
    readBagPage(page, message);
    m_capacity = page.capacity;
    m_slotPrice = page.slotPrice;
    m_tabItems[*tab] = std::move(page.items);
    // Remaining times count from the moment of arrival, so each tab keeps its own stamp for
    // millisLeft.
    m_receivedAt[*tab] = millisecondNow();
    // Another tab's list is kept for it; the tab shown is drawn again from its own.
    if (*tab != m_curTab) return;
    // The old pointer led into the list just replaced. Replies for other tabs return above and
    // leave it valid, as the chosen item belongs to the shown tab.
    m_selectedItem = nullptr;
    dropGonePicks();
    onMenuSelect(m_curTab);
}

// Searches the shown tab only, unlike listedItem, which goes through all tabs. The pointer holds
// until that tab's list is replaced or erased from.
StoreItemDto* GameBagLayer::findItem(long long itemId) {
    for (StoreItemDto& item : m_tabItems[m_curTab]) {
        if (item.m_uid == itemId) return &item;
    }
    return nullptr;
}

StoreItemDto* GameBagLayer::listedItem(long long itemId) {
    for (auto& items : m_tabItems) {
        auto found = std::find_if(items.begin(), items.end(),
                                  [itemId](const StoreItemDto& item) { return item.m_uid == itemId; });
        if (found != items.end()) return &*found;
    }
    return nullptr;
}

bool GameBagLayer::isPicked(long long itemId) const {
    return std::find(m_pickedItems.begin(), m_pickedItems.end(), itemId) != m_pickedItems.end();
}

void GameBagLayer::dropGonePicks() {
    std::erase_if(m_pickedItems, [this](long long id) { return findItem(id) == nullptr; });
}

// Finds the item by id after a rebuild and chooses it without opening its tip. With 20 cells per
// page, index 27 is cell 7 of page 1; if another page is shown, nothing is chosen.
void GameBagLayer::reselect(long long itemId) {
    auto& items = m_tabItems[m_curTab];
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].m_uid != itemId) continue;
        int index = static_cast<int>(i);
        if (index / m_cellsPerPage != m_pageIndex[m_curTab]) return;
        auto* page = dynamic_cast<GameBagPage*>(m_pageView->getGamePageLayer(m_pageIndex[m_curTab]));
        if (engine::Node* cell = page ? page->cell(index % m_cellsPerPage) : nullptr)
            selectItem(items[i], cell, false);
        return;
    }
}

// Applies the server's remaining count to the local list. A positive count rebuilds the tab and
// chooses the item again; zero or less removes the item. An item that is not in the shown tab
// changes no list, and only the buttons are refreshed.
void GameBagLayer::applyCountLeft(long long itemId, int countLeft) {
    if (StoreItemDto* item = findItem(itemId)) {
        if (countLeft > 0) {
            item->m_count = countLeft;
            onMenuSelect(m_curTab);
            reselect(itemId);
        } else {
            auto& items = m_tabItems[m_curTab];
            // The distance from the start of the vector gives the item's index. Later items move
            // down, so the pages' pointers are out of date until onMenuSelect rebuilds them.
            items.erase(items.begin() + (item - items.data()));
            dropGonePicks();
            onMenuSelect(m_curTab);
        }
    }
    resetBtnState();
}

void GameBagLayer::onSellReply(InputMessage* message) {
    BagSale sale;
    readBagSale(sale, message);
    toast(fmt::sprintf("获得%d铜钱", sale.copper));
    applyCountLeft(sale.itemId, sale.countLeft);
}

void GameBagLayer::onUseReply(InputMessage* message) {
    BagUse use;
    readBagUse(use, message);
    reloadAllTabs();
    toast(use.text);
    // Shows the new count at once from the reply itself, without waiting for a fresh page.
    applyCountLeft(use.itemId, use.countLeft);
}

void GameBagLayer::onClaimReply(InputMessage*) {
    if (!m_selectedItem) return;
    // The reply names no item, so the chosen one is taken as claimed. Its id is saved here because
    // onMenuSelect clears the pointer.
    long long id = m_selectedItem->m_uid;
    // With no time left millisLeft gives 0, so resetBtnState hides the claim button and offers the
    // show button again.
    m_selectedItem->m_remainTime = 0;
    if (engine::Node* label = m_selectedItem->m_timeLabel.get()) label->removeFromParent();
    m_selectedItem->m_timeLabel = nullptr;
    onMenuSelect(m_curTab);
    reselect(id);
    resetBtnState();
}

void GameBagLayer::onBatchSellReply(InputMessage* message) {
    BagBatchSale sale;
    readBagBatchSale(sale, message);
    toast(fmt::sprintf("获得%d铜钱", sale.copper));
    // The reply carries only the copper and not the ids sold, so nothing can be removed from the
    // lists here.
    reloadAllTabs();
    onMenuSelect(m_curTab);
}

void GameBagLayer::onRingReply(InputMessage* message) {
    closeTip();
    if (!m_selectedItem) return;
    // The message is passed on unread; the ring dialog takes its fields itself.
    GameLayerManager::addLayer(GameRingPropertyChangesLayer::create(this, m_selectedItem->m_uid, message),
                               false);
}

// ---- Countdowns ----

long long GameBagLayer::millisLeft(const StoreItemDto& item, int tab) const {
    if (item.m_remainTime <= 0 || tab < 0 || tab >= kBagTabCount) return 0;
    // The remaining time is a span measured at arrival, not a deadline: 60000 ms received at
    // 1000000 leaves 15000 at 1045000. Once it has run out the result stays 0.
    return std::max(0LL, item.m_remainTime + m_receivedAt[tab] - millisecondNow());
}

// The labels of the page shown follow the clock; a label whose time is up goes.
void GameBagLayer::updateTime(float) {
    for (StoreItemDto& item : m_tabItems[m_curTab]) {
        auto* label = dynamic_cast<engine::Label*>(item.m_timeLabel.get());
        // Items without a label have no countdown on display and are skipped.
        if (!label) continue;
        if (long long left = millisLeft(item, m_curTab); left > 0) {
            // Milliseconds are cut to whole seconds, so 15999 left is shown as 15 seconds.
            label->setString(formatTimeToString(left / 1000, "%02d:%02d:%02d"));
        } else {
            label->removeFromParent();
            // Forgotten together with its removal, so the next tick passes this item by.
            item.m_timeLabel = nullptr;
        }
    }
}
