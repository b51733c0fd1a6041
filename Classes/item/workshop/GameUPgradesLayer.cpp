/*
 * Drives the workshop window, from choosing a list to acting on one of its cards. Choosing a type
 * rebuilds the sub-tabs; showing a sub-tab empties the paged view and asks for page 0; the reply
 * builds the pages and fills the one that was asked for. The current type and sub-tab select the
 * request and are compared again when its reply comes. Figures from list replies stay in members
 * until a later reply renews them, because the dialogs opened from the cards need them.
 */
#include "item/workshop/GameUPgradesLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "item/workshop/GameCompositeLayer.h"
#include "item/workshop/GameDecompositionLayer.h"
#include "item/workshop/GameForgingLayer.h"
#include "item/workshop/GameGrownupLayer.h"
#include "item/workshop/GamePunchLayer.h"
#include "item/workshop/GameUPgradesItem.h"
#include "item/workshop/UPgradesPageLayer.h"
#include "item/workshop/WorkshopTabs.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

namespace {
constexpr const char* kRadioOff = "bt_1.png";
constexpr const char* kRadioOn = "bt_2.png";
constexpr float kRadioFromContent = 56, kRadioBelowTop = 40, kRadioStep = 96;
constexpr float kCardGap = 10;
constexpr float kToast = 19.8f;
constexpr int kGuideFirstCard = 31;
constexpr int kGuideStep = 3;
constexpr engine::Vec2 kGuidePointOnCard{245, 30};
}  // namespace

GameUPgradesLayer* GameUPgradesLayer::create() {
    return engine::create<GameUPgradesLayer>();
}

bool GameUPgradesLayer::init() {
    if (!initDialogBaseLayer("购买", kListTypeNarrow)) return false;
    engine::Size content = getContentPanelSize();
    m_pageSize = {content.width - 10, content.height - 30};
    // A row of n cards needs n widths but only n - 1 gaps, so one gap is added to the page before
    // dividing. With 320 wide cards and a gap of 10, a page 650 wide gives 660 / 330 = 2 columns
    // and one 649 wide gives 1. Rows are counted the same way, and max keeps one of each on a
    // panel that is too small.
    m_cols =
        std::max(1, static_cast<int>((m_pageSize.width + kCardGap) / (GameUPgradesItem::kWidth + kCardGap)));
    m_rows = std::max(
        1, static_cast<int>((m_pageSize.height + kCardGap) / (GameUPgradesItem::kHeight + kCardGap)));
    // At least 1, since both factors are, so the page arithmetic in the list requests and in
    // buildPages can divide by it.
    m_cellsPerPage = m_cols * m_rows;

    // One paged view for the window's whole life: leaving the scene only empties it.
    m_pageView = GamePageView::create(static_cast<int>(m_pageSize.width), static_cast<int>(m_pageSize.height),
                                      place::sprite("b_c_d_0.png"), place::sprite("b_c_d_1.png"), 10,
                                      kGamePageViewHorizontal);
    m_pageView->setAnchorPoint({0, 1});
    // The anchor is the top left corner, so the offset of 5 and the width reduced by 10 leave
    // equal margins on the left and right.
    m_pageView->setPosition(kContentX + 5, contentTop() - 5);
    addChild(m_pageView.get(), kPageViewZ);

    m_handlers.on({msg::kWorkshopStoreList, msg::kForgeList, msg::kPunchList, msg::kComposeList,
                   msg::kWorkshopBuy, msg::kTemperList, msg::kDecomposeList},
                  &GameUPgradesLayer::onMsg);
    return true;
}

GameUPgradesLayer::~GameUPgradesLayer() = default;

void GameUPgradesLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// ---- Entering and leaving ----

void GameUPgradesLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    // Set before the list is asked for, because onListReply drops replies while this is false. It
    // also makes setShowTypeAndMenuIndex switch at once instead of storing its arguments.
    m_inScene = true;
    addTypeRadios();
    setTitle(workshopTypeTitle(m_curType));
    initList();
    // Needs the radios that addTypeRadios has just made; a radio that is not found is passed over.
    switchTypeRadio(m_curType);
    setTouchEnabled(true);
}

void GameUPgradesLayer::onExit() {
    // Cleared first, so a list reply that comes after the window has left is not put into the
    // emptied view. The type and sub-tab are not reset here, so the next onEnter starts from the
    // same list.
    m_inScene = false;
    removeTypeRadios();
    clear();
    if (m_pageView) m_pageView->clear();
    GameDialogBaseLayer::onExit();
}

void GameUPgradesLayer::addTypeRadios() {
    // Removes an earlier set first, so that two radios never share a tag.
    removeTypeRadios();
    auto& frames = engine::SpriteFrameCache::instance();
    UIRadioGroup* group = UIRadioGroup::create();
    float x = kContentX + getContentPanelSize().width + kRadioFromContent;
    for (int i = 0; i < kShowTypeCount; ++i) {
        // The type also serves as the radio's child tag: typeRadio finds the radio by it and
        // onTypeChange reads the type back from it. This relies on the types being consecutive
        // values starting at kShowBuy.
        auto type = static_cast<ItemShowType>(kShowBuy + i);
        UIRadio* radio =
            UIRadio::create("1", frames.spriteFrameByName(kRadioOff), frames.spriteFrameByName(kRadioOn),
                            this, &GameUPgradesLayer::onTypeChange, kTypeGroup, workshopTypeCaption(type));
        radio->setLabelAlgin(kSwitchLabelCenter);
        radio->setLabelFontSize(kTabFontSize);
        radio->setGroup(group);
        // Radios go down the column in steps of 96: the third one (i = 2) sits 40 + 192 = 232
        // below the top of the content.
        radio->setPosition(x, contentTop() - kRadioBelowTop - kRadioStep * static_cast<float>(i));
        addChild(radio, 1, type);
    }
}

void GameUPgradesLayer::removeTypeRadios() {
    for (int type = kShowBuy; type <= kShowDecompose; ++type) removeChildByTag(type, true);
}

UIRadio* GameUPgradesLayer::typeRadio(ItemShowType type) const {
    return dynamic_cast<UIRadio*>(getChildByTag(type));
}

void GameUPgradesLayer::switchTypeRadio(ItemShowType type) {
    for (int t = kShowBuy; t <= kShowDecompose; ++t) {
        if (UIRadio* radio = typeRadio(static_cast<ItemShowType>(t))) radio->setOn(t == type);
    }
}

// ---- Types and sub-tabs ----

void GameUPgradesLayer::setShowTypeAndMenuIndex(int showType, int menuIndex) {
    if (!isShowType(showType)) return;
    auto type = static_cast<ItemShowType>(showType);
    // Outside the scene there are no radios or tabs to switch, so the choice is stored for
    // onEnter. The index is not checked here; initList does that once it knows the tabs of the
    // type.
    if (!m_inScene) {
        m_curType = type;
        m_subTab = menuIndex;
        return;
    }
    switchTypeRadio(type);
    if (type != m_curType) switchType(type, menuIndex);
}

void GameUPgradesLayer::onTypeChange(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    // Tapping the radio of the type already shown does nothing, so its list is not asked for
    // again.
    if (!radio || !isShowType(radio->tag()) || radio->tag() == m_curType) return;
    // Starts at sub-tab 0, because the old index belongs to the tabs of the type being left.
    switchType(static_cast<ItemShowType>(radio->tag()), 0);
}

void GameUPgradesLayer::switchType(ItemShowType type, int subTab) {
    // Type and sub-tab must both be stored before initList, which takes the tabs from the one and
    // the selection from the other.
    m_curType = type;
    m_subTab = subTab;
    setTitle(workshopTypeTitle(type));
    initList();
}

void GameUPgradesLayer::initList() {
    clear();
    std::span<const WorkshopSubTab> tabs = workshopSubTabs(m_curType);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        addListItemPanel(tabs[i].caption, nullptr);
        if (tabs[i].kind == kKindRare) setMenuColor(static_cast<unsigned>(i), kRareTabColor);
    }
    // An index that does not fit this type falls back to the first tab: with 5 tabs, both -1 and 5
    // become 0.
    if (m_subTab < 0 || m_subTab >= tabCount()) m_subTab = 0;
    initShowPanelByIndex(static_cast<unsigned>(m_subTab));
}

void GameUPgradesLayer::showPanel(int index) {
    GameDialogBaseLayer::showPanel(index);
    m_subTab = index;
    // Emptying the view does more than hide old cards: a page count of 0 is how onListReply knows
    // that it must build pages from the new total.
    m_pageView->clear();
    callGetList(0);
}

// ---- Lists ----

namespace {
// Ties each type to the message that both asks for its list and brings the reply. The 0 after the
// switch stands for no list.
int listIdOf(ItemShowType type) {
    switch (type) {
        case kShowBuy:
            return msg::kWorkshopStoreList;
        case kShowForge:
            return msg::kForgeList;
        case kShowPunch:
            return msg::kPunchList;
        case kShowCompose:
            return msg::kComposeList;
        case kShowTemper:
            return msg::kTemperList;
        case kShowDecompose:
            return msg::kDecomposeList;
    }
    return 0;
}
}  // namespace

// Used both ways: askList finds the book to send with, onListReply the book that knows what was
// asked. Null means the id belongs to no list, and both callers then do nothing.
RequestBook<GameUPgradesLayer::ListAsk>* GameUPgradesLayer::listAsks(int listId) {
    for (RequestBook<ListAsk>* book :
         {&m_storeAsks, &m_forgeAsks, &m_punchAsks, &m_composeAsks, &m_temperAsks, &m_decomposeAsks}) {
        if (book->msgId() == listId) return book;
    }
    return nullptr;
}

// The ListAsk is not meant for the server: it notes type, sub-tab and page at the time of asking,
// and onListReply gets it back to decide whether and where the records belong. The fields are the
// request itself, and their order matters.
template <class... Fields>
void GameUPgradesLayer::askList(int page, const Fields&... fields) {
    if (RequestBook<ListAsk>* book = listAsks(listIdOf(m_curType)))
        book->askLocked(ListAsk{m_curType, m_subTab, page}, fields...);
}

void GameUPgradesLayer::callGetList(int page) {
    const WorkshopSubTab* tab = workshopSubTab(m_curType, m_subTab);
    if (!tab) return;
    // The requests count in records, not pages: with 6 cards a page, page 2 starts at record 12.
    int first = page * m_cellsPerPage;
    switch (m_curType) {
        case kShowBuy:
            callGetStoreList(tab->kind, tab->code, first);
            break;
        case kShowForge:
            callGetForgingList(tab->code, first);
            break;
        case kShowPunch:
            callGetPunchList(tab->code, first);
            break;
        case kShowCompose:
            callGetCompositeList(tab->code, first);
            break;
        case kShowTemper:
            callGetGrownUpList(tab->code, first);
            break;
        case kShowDecompose:
            callGetDecomposition(tab->code, first);
            break;
    }
}

// The trailing -1 and false are what the server expects of the forge, punch and temper lists.
namespace {
constexpr long long kNoItem = -1;
}

void GameUPgradesLayer::callGetStoreList(int kind, int type, int first) {
    // Turns the record offset back into a page number, so `first` should be a multiple of the page
    // size. With 6 cards a page, 12 gives page 2, but 13 would give page 2 as well. The other list
    // requests do the same.
    askList(first / m_cellsPerPage, kind, type, first, m_cellsPerPage);
}

void GameUPgradesLayer::callGetForgingList(int type, int first) {
    askList(first / m_cellsPerPage, type, first, m_cellsPerPage, kNoItem, false);
}

void GameUPgradesLayer::callGetPunchList(int type, int first) {
    askList(first / m_cellsPerPage, type, first, m_cellsPerPage, kNoItem, false);
}

void GameUPgradesLayer::callGetCompositeList(int colour, int first) {
    askList(first / m_cellsPerPage, colour, -1, first, m_cellsPerPage);
}

void GameUPgradesLayer::callGetGrownUpList(int type, int first) {
    askList(first / m_cellsPerPage, type, first, m_cellsPerPage, kNoItem, false);
}

void GameUPgradesLayer::callGetDecomposition(int type, int first) {
    askList(first / m_cellsPerPage, type, first, m_cellsPerPage);
}

void GameUPgradesLayer::callGetList() {
    // While pages exist the reply only refills the page in view and the total it carries is not
    // used; an empty view asks for page 0 and gets its pages built.
    callGetList(m_pageView && m_pageView->getPageCount() > 0 ? m_pageView->getCurrentPage() : 0);
}

UPgradesPageLayer* GameUPgradesLayer::page(int index) const {
    return m_pageView ? dynamic_cast<UPgradesPageLayer*>(m_pageView->getGamePageLayer(index)) : nullptr;
}

void GameUPgradesLayer::onMsg(InputMessage* message) {
    int id = message->getMsgId();
    if (id == msg::kWorkshopBuy) {
        onPurchase(message);
    } else {
        onListReply(id, message);
    }
}

void GameUPgradesLayer::onListReply(int id, InputMessage* message) {
    RequestBook<ListAsk>* book = listAsks(id);
    std::optional<ListAsk> asked = book ? book->answer() : std::nullopt;
    // A list of a type or sub-tab the player has left: its pages were cleared with the switch.
    if (!asked || !m_inScene || asked->type != m_curType || asked->subTab != m_subTab) return;
    // The reply is read into copies, and the members are replaced only after the overrun check, so
    // a message that ends too early leaves the old figures whole. Starting from the current values
    // also keeps the figures that this kind of list does not carry.
    Updata updata = m_updata;
    GrownUp grownUp = m_grownUp;
    Decomposition decomposition = m_decomposition;
    bool bagFull = m_bagFull;
    WorkshopPage reply;
    readWorkshopPage(id, message, reply, {&updata, &grownUp, &decomposition, &bagFull});
    if (message->overrun()) return;
    m_updata = updata;
    m_grownUp = std::move(grownUp);
    m_decomposition = std::move(decomposition);
    m_bagFull = bagFull;

    bool fresh = m_pageView->getPageCount() == 0;
    if (fresh) buildPages(reply.total);
    // The clamp keeps the index inside the view: with 2 pages, 5 becomes 1. Its upper bound is not
    // below 0, because buildPages adds at least one page to an empty view.
    if (UPgradesPageLayer* filled = page(std::clamp(asked->page, 0, m_pageView->getPageCount() - 1)))
        filled->fill(reply.records);
    if (fresh) m_pageView->update();
    if (id == msg::kForgeList) markGuide();
}

void GameUPgradesLayer::buildPages(int total) {
    // Rounds up: 13 records at 6 a page give (13 + 5) / 6 = 3 pages. A total of 0 or less still
    // gives one page, which shows the empty cards, and kMaxPages caps a huge one. The sum is done
    // in long long because a total near the int limit would overflow.
    long long pages = (static_cast<long long>(std::max(total, 0)) + m_cellsPerPage - 1) / m_cellsPerPage;
    int count = static_cast<int>(std::clamp<long long>(pages, 1, kMaxPages));
    for (int p = 0; p < count; ++p)
        m_pageView->addPage(UPgradesPageLayer::create(this, m_curType, m_cols, m_rows));
}

void GameUPgradesLayer::markGuide() {
    if (!GameNewbieGuideManager::hasTopLayer()) return;
    UPgradesPageLayer* shown = page(m_pageView->getCurrentPage());
    // A drawn page has cards for its empty places too, so card(0) alone does not prove that there
    // is a record to point at; the items are checked first.
    GameUPgradesItem* first = shown && !shown->items().empty() ? shown->card(0) : nullptr;
    if (!first) return;
    // The point is given in the card's own coordinates and must be converted, since the card's
    // place depends on the grid and the page.
    GameGuideCache::setRectPoint(kGuideFirstCard, first->convertToWorldSpace(kGuidePointOnCard), false);
    GameGuideLayer::setNextGuideInStep(kGuideStep, 0);
}

void GameUPgradesLayer::onPurchase(InputMessage* message) {
    WorkshopPurchase purchase;
    readWorkshopPurchase(purchase, message);
    if (message->overrun()) return;
    m_bagFull = purchase.bagFull;
    // Only the page in view is searched, as other pages have no cards drawn.
    if (UPgradesPageLayer* shown = page(m_pageView->getCurrentPage())) {
        for (int k = 0; k < shown->cellsPerPage(); ++k) {
            GameUPgradesItem* card = shown->card(k);
            // The player may have changed type before the answer came. Cards then hold other kinds
            // of record, or none, and the cast gives null, so they are skipped.
            auto* goods = card ? dynamic_cast<GoodsDto*>(card->record()) : nullptr;
            if (!goods || goods->m_templateId != purchase.goodsId) continue;
            // The answer carries the new count itself, so it replaces the old one and is not added
            // to it.
            goods->m_buyCount = purchase.bought;
            card->reInit();
            card->upDate();
            break;
        }
    }
    GameScene::popMessage("购买成功!", kToast);
}

// ---- Cards ----

void GameUPgradesLayer::buy(GoodsDto& goods) {
    // The bag flag comes from the last store list or purchase answer. Gems are exempt from it.
    if (m_bagFull && goods.m_shopKind != kKindGems) {
        GameScene::popMessage("背包已满无法购买！", kToast);
        return;
    }
    // Short of copper, the pawn shop opens over the workshop, which stays; short of yuanbao, the
    // recharge screen takes its place.
    bool paid = goods.m_shopKind == kKindEquipment ? GameLayerManager::checkCoin(nullptr, goods.m_price)
                                                   : GameLayerManager::checkGold(this, goods.m_price);
    // The card is left as it is here; its count changes when the answer reaches onPurchase.
    if (paid) requestWorkshopBuy(goods.m_shopKind, goods.m_templateId);
}

void GameUPgradesLayer::onItemOperation(GameUPgradesItem* card, GameItem* record, ItemShowType type) {
    GameLayer* dialog = nullptr;
    // Null for goods, gems and a missing record, in which case the equipment types below open
    // nothing.
    auto* equip = dynamic_cast<EquipDto*>(record);
    switch (type) {
        case kShowBuy:
            if (auto* goods = dynamic_cast<GoodsDto*>(record)) buy(*goods);
            return;
        case kShowForge:
            if (equip) dialog = GameForgingLayer::create(equip, m_updata, card);
            break;
        case kShowPunch:
            if (equip) dialog = GamePunchLayer::create(this, equip);
            break;
        case kShowCompose:
            if (auto* gem = dynamic_cast<ComposeStoneDto*>(record)) {
                if (GameCompositeLayer* compose = GameCompositeLayer::create(this, gem)) {
                    // Added here and not at the end of the method, because the dialog asks for its
                    // data once it is among the layers.
                    GameLayerManager::addLayer(compose, false);
                    compose->askComposeInfo();
                }
                return;
            }
            break;
        case kShowTemper:
            if (equip) dialog = GameGrownupLayer::create(equip, m_grownUp, card);
            break;
        case kShowDecompose:
            if (equip) dialog = GameDecompositionLayer::create(equip, m_decomposition, this);
            break;
    }
    if (dialog) GameLayerManager::addLayer(dialog, false);
}

void GameUPgradesLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameGuideLayer::toShowNextGuide(0);
    GameLayerManager::removeLayer(this, false);
}
