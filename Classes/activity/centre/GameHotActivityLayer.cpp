/*
 * Shows the running events as a list and the selected event's page beside it. Entering the scene
 * builds an empty page area and asks for the list; the reply rebuilds the list display as a column
 * or a table, and createSubLayer fills the page area. m_iTouchIndex is the selection both forms
 * share, m_shownActivityId and m_shownPageKind tell which event the page belongs to, and
 * m_tableOffset carries the scroll from one table to the next. Leaving the scene clears the
 * pointers to the removed children, but keeps selection and scroll.
 */
#include "activity/centre/GameHotActivityLayer.h"

#include "activity/centre/ActivityMessages.h"
#include "activity/goods/ActivityAnotherCell.h"
#include "activity/goods/ActivityAnotherNewCell.h"
#include "activity/pages/ActivityCell.h"
#include "activity/pages/AnnouncementLayer.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/menus/GameTouchMenu.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/widgets/Scale9Sprite.h"

namespace {
constexpr const char* kEntryPicture = "activity/base/ac_02.png";
constexpr const char* kSelectedPicture = "activity/base/ac_01.png";
constexpr const char* kOrnament = "1_15.png";
constexpr engine::Vec2 kPageAreaAt{200, 25};
constexpr engine::Vec2 kTableAt{20, 60};
constexpr engine::Vec2 kFirstEntry{105, 412};
constexpr float kEntryStep = 76;
constexpr engine::Vec2 kCellNameAt{85, 30};
constexpr float kSlideSeconds = 2;
constexpr float kSlideStart = 5;

// Does not own the window: init sets it and the destructor clears it.
GameHotActivityLayer* g_live = nullptr;
}  // namespace

// With no centre open, each call makes a new window through the NotShown init, which neither sizes
// it nor registers it in g_live.
GameHotActivityLayer* GameHotActivityLayer::shareInstance() {
    if (g_live) return g_live;
    return engine::create<GameHotActivityLayer>(NotShown{});
}

bool GameHotActivityLayer::init() {
    if (!initWithConfig(kSize)) return false;
    g_live = this;
    return true;
}

GameHotActivityLayer::~GameHotActivityLayer() {
    m_activityList.clear();
    // A later window may have taken g_live over; the end of an older one must not clear it.
    if (g_live == this) g_live = nullptr;
}

// The base draws the frame first. The page area has to exist before the request, because a reply
// that finds none only stores the list.
void GameHotActivityLayer::onEnter() {
    HotActivityBase::onEnter();
    m_handlers.on(msg::kOpenHotActivities, &GameHotActivityLayer::responeOpenHotActivities);
    engine::Scale9Sprite* inner = engine::Scale9Sprite::create("activity/base/ac_inBg.png");
    inner->setContentSize(kPageSize);
    inner->setAnchorPoint({0, 0});
    inner->setPosition(kPageAreaAt);
    addChild(inner, 1);
    m_pageArea = engine::Node::create();
    m_pageArea->setContentSize(kPageSize);
    inner->addChild(m_pageArea);
    requestOpenHotActivities();
}

void GameHotActivityLayer::onExit() {
    // Must come before the base's onExit, which removes the table along with all other children.
    keepTableScroll();
    HotActivityBase::onExit();
    m_handlers.off(msg::kOpenHotActivities);
    m_tableView = nullptr;
    m_pageArea = nullptr;
    m_listDisplay = nullptr;
    // No known page kind is -1, so the page counts as not shown and is built again after the next
    // entry.
    m_shownPageKind = -1;
    m_activityList.clear();
}

void GameHotActivityLayer::requestOpenHotActivities() {
    sendLocked(msg::kOpenHotActivities);
}

// Replaces the list and its display. Five events still make a column, a sixth makes a table.
void GameHotActivityLayer::responeOpenHotActivities(InputMessage* message) {
    m_activityList = readActivityList(message);
    if (!m_pageArea) return;
    // A shorter list may have lost the selected event; the first one takes its place.
    if (m_iTouchIndex >= static_cast<int>(m_activityList.size())) m_iTouchIndex = 0;
    // Reads the old table before its display is removed. After a new entry there is no old table,
    // and the offset noted by onExit stands.
    keepTableScroll();
    if (m_listDisplay) m_listDisplay->removeFromParent(true);
    m_tableView = nullptr;
    m_listDisplay = engine::Node::create();
    addChild(m_listDisplay, 1);
    if (m_activityList.size() <= kMaxColumnEntries) {
        // A column has no scroll, and an old offset must not reach some later table.
        m_tableOffset.reset();
        buildColumn();
    } else {
        buildTable();
    }
}

void GameHotActivityLayer::addOrnaments(engine::Vec2 above, engine::Vec2 below) {
    engine::Sprite* top = place::sprite(m_listDisplay, kOrnament, {.position = above, .anchor = {0.5f, 0}});
    top->setRotation(270);
    engine::Sprite* bottom =
        place::sprite(m_listDisplay, kOrnament, {.position = below, .anchor = {0.5f, 1}});
    bottom->setRotation(90);
}

// Entry i has its button at tag 111 + i and its highlight at 999 + i, so entry 2 uses 113 and
// 1001. Entries go down in steps of 76 from 412, which puts the fifth at 108.
void GameHotActivityLayer::buildColumn() {
    addOrnaments({125, 450}, {125, 50});
    GameTouchMenu* menu = GameTouchMenu::create();
    menu->setPosition(0, 0);
    m_listDisplay->addChild(menu);
    for (std::size_t i = 0; i < m_activityList.size(); ++i) {
        engine::Vec2 at = kFirstEntry - engine::Vec2(0, kEntryStep * static_cast<float>(i));
        auto* button = engine::MenuItemImage::create(kEntryPicture, kSelectedPicture, std::string_view(),
                                                     this, &GameHotActivityLayer::ButtonCallBack);
        button->setPosition(at);
        menu->addChild(button, 0, kFirstButtonTag + static_cast<int>(i));
        place::sprite(m_listDisplay, kSelectedPicture,
                      {.position = at, .z = 1, .tag = kFirstHighlightTag + static_cast<int>(i)});
        place::label(m_listDisplay, m_activityList[i].name, place::kTextSize, {.position = at, .z = 2});
    }
    showHighlights();
    // The column builds the page anew for each list, whereas a table keeps a page that still fits
    // the selection.
    if (!m_activityList.empty()) createSubLayer();
}

void GameHotActivityLayer::showHighlights() {
    for (std::size_t i = 0; i < m_activityList.size(); ++i) {
        if (engine::Node* mark = m_listDisplay->getChildByTag(kFirstHighlightTag + static_cast<int>(i)))
            mark->setVisible(static_cast<int>(i) == m_iTouchIndex);
    }
}

void GameHotActivityLayer::ButtonCallBack(engine::MenuItem* sender) {
    // Turns the tag back into an index, so 113 selects entry 2.
    int index = sender->tag() - kFirstButtonTag;
    if (index < 0 || index >= static_cast<int>(m_activityList.size())) return;
    m_iTouchIndex = index;
    showHighlights();
    createSubLayer();
}

void GameHotActivityLayer::buildTable() {
    m_tableView = engine::TableView::create(this, kTableSize);
    m_tableView->setDelegate(this);
    m_tableView->setDirection(engine::ScrollDirection::Vertical);
    m_tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    m_tableView->setPosition(kTableAt);
    m_listDisplay->addChild(m_tableView);
    // The rows must be loaded before the old offset is applied, as its limits depend on the new
    // content.
    m_tableView->reloadData();
    // Back where the player left it, as far as the new list reaches.
    if (m_tableOffset) m_tableView->setContentOffset(m_tableView->clampOffset(*m_tableOffset));
    m_tableOffset.reset();
    engine::Vec2 at = m_tableView->position();
    float middle = at.x + kCellSize.width / 2 + 20;
    addOrnaments({middle, at.y + kTableSize.height + 10}, {middle, at.y - 10});
    // The selected row may be out of view, or the page may belong to an earlier list.
    if (!pageShowsSelection()) createSubLayer();
}

void GameHotActivityLayer::keepTableScroll() {
    if (m_tableView) m_tableOffset = m_tableView->contentOffset();
}

unsigned GameHotActivityLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(m_activityList.size());
}

// Every row gets a highlight, hidden unless the row is selected, so that a touch only has to
// switch visibility. An index past the list gives an empty cell.
engine::TableViewCell* GameHotActivityLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
    auto* cell = engine::TableViewCell::create();
    if (idx >= m_activityList.size()) return cell;
    cell->setContentSize(kCellSize);
    place::sprite(cell, kEntryPicture, {.anchor = {0, 0}});
    engine::Sprite* mark =
        place::sprite(cell, kSelectedPicture, {.anchor = {0, 0}, .tag = kCellHighlightTag});
    bool selected = static_cast<int>(idx) == m_iTouchIndex;
    mark->setVisible(selected);
    // The first selected row ever drawn opens its page. The flag stays false from then on, so rows
    // made again while scrolling do not rebuild the page; buildTable covers later lists.
    if (selected && m_firstPagePending) {
        m_firstPagePending = false;
        createSubLayer();
    }
    place::label(cell, m_activityList[idx].name, place::kTextSize,
                 {.position = kCellNameAt, .z = 1, .tag = kCellNameTag});
    return cell;
}

// Goes over all rows to move the highlight. Rows without a cell are skipped and get the right
// highlight from tableCellAtIndex when they are made. Touching the selected row again builds its
// page anew.
void GameHotActivityLayer::tableCellTouched(engine::TableView* table, engine::TableViewCell* touched) {
    m_iTouchIndex = static_cast<int>(touched->idx());
    for (unsigned i = 0; i < m_activityList.size(); ++i) {
        engine::TableViewCell* cell = table->cellAtIndex(i);
        if (!cell) continue;
        engine::Node* mark = cell->getChildByTag(kCellHighlightTag);
        engine::Node* name = cell->getChildByTag(kCellNameTag);
        if (static_cast<int>(i) == m_iTouchIndex) {
            if (mark) mark->setVisible(true);
            createSubLayer();
            if (name) slideName(name);
        } else {
            if (mark) mark->setVisible(false);
            if (name) name->stopAllActions();
        }
    }
}

// Slides a long name back and forth, two seconds each way. A name 230 wide overhangs the 170 wide
// row by 60 and moves between x = 0 and x = -60, where its right end meets the row's edge; one 175
// wide overhangs by just 5 and stays still.
void GameHotActivityLayer::slideName(engine::Node* name) {
    float overhang = name->contentSize().width - kTableSize.width;
    if (overhang <= kSlideSlack) return;
    name->stopAllActions();
    // Measuring x from the name's left end is what makes -overhang the right stopping point.
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kSlideStart, kCellNameAt.y);
    name->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, {-overhang, kCellNameAt.y}),
                                 engine::MoveTo::create(kSlideSeconds, {0, kCellNameAt.y}))));
}

// The page area holds at most one page, since createSubLayer empties it before adding another.
engine::Node* GameHotActivityLayer::page() const {
    if (!m_pageArea || m_pageArea->children().empty()) return nullptr;
    return m_pageArea->children().front().get();
}

// A selection outside the list counts as shown, as there is no page to build for it. Kind and id
// must both match, so an event whose kind changed gets a new page.
bool GameHotActivityLayer::pageShowsSelection() const {
    if (m_iTouchIndex < 0 || m_iTouchIndex >= static_cast<int>(m_activityList.size())) return true;
    const ActivityList& entry = m_activityList[m_iTouchIndex];
    return m_shownPageKind == entry.pageKind && m_shownActivityId == entry.activityId;
}

// Removes the old page first and marks none as shown, so an early return leaves no stale record
// behind.
void GameHotActivityLayer::createSubLayer() {
    if (!m_pageArea) return;
    m_pageArea->removeAllChildren(true);
    m_shownPageKind = -1;
    if (m_iTouchIndex < 0 || m_iTouchIndex >= static_cast<int>(m_activityList.size())) return;
    const ActivityList& entry = m_activityList[m_iTouchIndex];
    engine::Node* page = nullptr;
    switch (entry.pageKind) {
        case kAnnouncementPage:
            page = AnnouncementLayer::create(entry.activityId, kPageSize);
            break;
        case kActionPage:
            page = ActivityCell::create(entry.activityId, kPageSize);
            break;
        case kGoodsPage:
            page = ActivityAnotherCell::create(entry.activityId, kPageSize);
            break;
        case kGoodsClaimPage:
            page = ActivityAnotherNewCell::create(entry.activityId, kPageSize);
            break;
        default:
            break;
    }
    // An unknown kind shows nothing, and so counts as shown: a reload does not try it again.
    m_shownActivityId = entry.activityId;
    m_shownPageKind = entry.pageKind;
    if (!page) return;
    page->setPosition(0, 0);
    m_pageArea->addChild(page);
}
