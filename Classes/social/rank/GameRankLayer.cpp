/*
 * Shows three ranking lists, one per tab, and loads them page by page. Choosing a tab empties its
 * list, forgets its pending requests and asks for page 1; each accepted reply appends its rows and
 * then builds or reloads the table. Drawing the last loaded row asks for the next page, so
 * tableCellAtIndex drives the loading as well as the display. Page numbers, page counts and
 * first-reply flags are kept per tab, while the table, the column titles and the two value boxes
 * are shared and refilled for the current tab.
 */
#include "social/rank/GameRankLayer.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/util/QualityColor.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/Scale9Sprite.h"
#include "social/rank/MyrmidonInfoLayer.h"
#include "social/table/Look.h"

namespace {
constexpr float kLineSize = 19.8f;
constexpr engine::Color4B kOddStripe{0, 0, 0, 220};
constexpr engine::Color4B kEvenStripe{28, 28, 28, 255};
constexpr engine::Color3B kNoteGrey{0xA6, 0xA6, 0xA6};
constexpr int kFrameZ = 5;
constexpr int kHighlightZ = 10;
constexpr const char* kNone = "暂无";

const char* const kGeneralTitles[6] = {"排名", "玩家名", "家将名", "战斗力", "家将等级", "查看"};
const char* const kReputationTitles[6] = {"排名", "玩家名", "所属势力", "所属帮派", "等级", "声望"};
const char* const kLegionTitles[6] = {"排名", "帮派名", "所属势力", "帮派等级", "帮徽", "人数"};

std::string orNone(const std::string& text) {
    return text.empty() ? kNone : text;
}
// Zero stands for no value here: a legion rank of 0 reads 暂无, a rank of 7 reads 7.
std::string numberOrNone(int value) {
    return value == 0 ? kNone : fmt::sprintf("%d", value);
}
}  // namespace

GameRankLayer* GameRankLayer::create() {
    return engine::create<GameRankLayer>();
}

bool GameRankLayer::init() {
    if (!initDialogBaseLayer("排行榜", kListTypeFull)) return false;
    m_handlers.on(msg::kRankGenerals, &GameRankLayer::responeRankOfJiaJiang);
    m_handlers.on(msg::kRankReputation, &GameRankLayer::responeRankOfShengW);
    m_handlers.on(msg::kRankLegions, &GameRankLayer::responeRankOfBangP);
    engine::Size size = getContentPanelSize();
    auto empty = [size] {
        engine::Layer* panel = engine::Layer::create();
        panel->setContentSize(size);
        return panel;
    };
    // The tabs get empty panels because the visible content is the shared frame, which drawBgLayer
    // places above them.
    setInitListItems({{"家将", empty()}, {"声望", empty()}, {"帮派", empty()}});
    drawBgLayer();
    // Needs m_frame from drawBgLayer. Both must be done before a tab is selected, since setColumns
    // writes to the titles, captions and values they create.
    addLabel();
    return true;
}

void GameRankLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    // Set before the panel is chosen, so that this first choice can reach onMenuSelect, which
    // sends the first request. m_tab still holds the last tab when the layer is entered again.
    setTarget(this, &GameRankLayer::onMenuSelect);
    initShowPanelByIndex(static_cast<unsigned>(m_tab));
}

void GameRankLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void GameRankLayer::drawBgLayer() {
    engine::Size area = getContentPanelSize();
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(area);
    holder->setPosition(contentX() + 1, contentTop() - 1 - area.height);
    addChild(holder, kFrameZ);
    engine::Size frame{area.width - 20, area.height - 110};
    m_frame = look::framedBox(holder, frame, {10, 100});
    // Six equal columns, with each title centred in its own: a frame 600 wide gives columns of 100
    // and centres at 50, 150 and so on up to 550.
    m_columnWidth = frame.width / 6;
    for (int i = 0; i < 6; ++i) {
        m_titles[i] =
            place::label(m_frame, "", kLineSize,
                         {.position = {m_columnWidth * (i + 0.5f), frame.height - 20}}, look::kCaption);
    }
    place::label(holder, "提示：每半小时刷新", kLineSize, {.position = {20, 25}, .anchor = {0, 0.5f}},
                 kNoteGrey);
}

void GameRankLayer::addLabel() {
    engine::Node* holder = m_frame->parent();
    // These are the x positions of the two captions, not widths: a holder 620 wide gives 20 and
    // 330.
    float widths[2] = {20, holder->contentSize().width / 2 + 20};
    for (int i = 0; i < 2; ++i) {
        m_captions[i] = place::label(holder, "", place::kTextSize,
                                     {.position = {widths[i], 65}, .anchor = {0, 0.5f}}, look::kCaption);
        auto* box = engine::Scale9Sprite::create("ui/UI_16.png");
        box->setPreferredSize({141, 27});
        box->setAnchorPoint({0, 0.5f});
        // setColumns finds the box by this tag and positions it there, because its place depends
        // on the width of a caption that is still empty now.
        box->setTag(100 + i);
        holder->addChild(box);
        m_values[i] = place::label(box, kNone, kLineSize, {.position = {70, 13.5f}});
    }
}

void GameRankLayer::setColumns(const char* const (&titles)[6], const char* first, const char* second) {
    for (int i = 0; i < 6; ++i) {
        m_titles[i]->setString(titles[i]);
        // The generals tab hides its sixth title, and the titles are shared, so each change of tab
        // has to show them all again first.
        m_titles[i]->setVisible(true);
    }
    const char* captions[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        m_captions[i]->setString(captions[i]);
        // Clears the previous tab's figures until the reply for this one brings its own.
        m_values[i]->setString(kNone);
        engine::Node* box = m_captions[i]->parent()->getChildByTag(100 + i);
        // Follows the caption's new width: a caption at 20 that is 90 wide puts its box at 118.
        box->setPosition(m_captions[i]->position().x + m_captions[i]->contentSize().width + 8, 65);
    }
}

void GameRankLayer::onMyrmidonMenuSelect() {
    setColumns(kGeneralTitles, "我的最强家将战斗力", "排名");
    // The sixth column of the generals has no title: a row's touch opens the general.
    m_titles[5]->setVisible(false);
}

void GameRankLayer::onReputationMenuSelect() {
    setColumns(kReputationTitles, "我的声望", "我的排名");
}

void GameRankLayer::onFactionMenuSelect() {
    setColumns(kLegionTitles, "我的帮派等级", "我的帮派排名");
}

void GameRankLayer::onMenuSelect(int tab) {
    // m_tab indexes the per-tab arrays, so a number outside the three tabs must not get past this
    // line.
    if (tab < kGenerals || tab > kLegions) return;
    m_tab = tab;
    m_pages[tab] = 1;
    // Makes the first reply build a new table instead of reloading. Until then the previous table
    // stays up; its row drawing checks loadedCount, so the emptied list is not indexed.
    m_firstReply[tab] = true;
    // Keeps a late page of an earlier visit from being appended to the fresh list. It must precede
    // requestPage, or the new request would be forgotten as well.
    pagesOf(tab).forget();
    switch (tab) {
        case kGenerals:
            onMyrmidonMenuSelect();
            m_generals.clear();
            break;
        case kReputation:
            onReputationMenuSelect();
            m_reputations.clear();
            break;
        default:
            onFactionMenuSelect();
            m_factions.clear();
            break;
    }
    requestPage(tab, 1);
}

void GameRankLayer::requestPage(int tab, int page) {
    if (tab == kGenerals) requestRankOfJiaJiang(0, page, rank::kPerPage);
    if (tab == kReputation) requestRankOfShengW(0, page, rank::kPerPage);
    if (tab == kLegions) requestRankOfBangP(0, page, rank::kPerPage);
}

// The page is given twice: first as the key in the request book, then as a field of the message
// between zero and count.
void GameRankLayer::requestRankOfJiaJiang(int zero, int page, int count) {
    m_generalPages.askLocked(page, zero, page, count);
}
void GameRankLayer::requestRankOfShengW(int zero, int page, int count) {
    m_reputationPages.askLocked(page, zero, page, count);
}
void GameRankLayer::requestRankOfBangP(int zero, int page, int count) {
    m_legionPages.askLocked(page, zero, page, count);
}

RequestBook<int>& GameRankLayer::pagesOf(int tab) {
    return tab == kGenerals ? m_generalPages : tab == kReputation ? m_reputationPages : m_legionPages;
}

// Asks the tab's book whether the reply belongs to a request it still remembers. The handlers call
// this before reading anything, so a refused reply changes neither the list nor the page count.
bool GameRankLayer::answersThisVisit(int tab) {
    return pagesOf(tab).answer().has_value();
}

void GameRankLayer::responeRankOfJiaJiang(InputMessage* message) {
    if (!answersThisVisit(kGenerals)) return;
    std::vector<MyrmidonInfoDto> page = readCountedList<MyrmidonInfoDto>(message, readMyrmidonInfoDto);
    m_generals.insert(m_generals.end(), page.begin(), page.end());
    // Limits the count before it is multiplied into a number of rows: -1 becomes 0, and anything
    // above kMaxPages becomes kMaxPages.
    m_pageCounts[kGenerals] = std::clamp(message->getInt32(), 0, rank::kMaxPages);
    // Rank comes before power in this message, while the boxes show power first. The other two
    // replies carry the value first and the rank second.
    std::string ownRank = message->getUTF8String();
    std::string ownPower = message->getUTF8String();
    if (m_tab == kGenerals) {
        m_values[0]->setString(orNone(ownPower));
        m_values[1]->setString(orNone(ownRank));
    }
    afterReply(kGenerals);
}

void GameRankLayer::responeRankOfShengW(InputMessage* message) {
    if (!answersThisVisit(kReputation)) return;
    std::vector<ReputationDto> page = readCountedList<ReputationDto>(message, readReputationDto);
    m_reputations.insert(m_reputations.end(), page.begin(), page.end());
    m_pageCounts[kReputation] = std::clamp(message->getInt32(), 0, rank::kMaxPages);
    int reputation = message->getInt32();
    std::string ownRank = message->getUTF8String();
    if (m_tab == kReputation) {
        // A reputation of 0 is shown as 0, unlike the legion figures, where 0 turns into 暂无.
        m_values[0]->setString(fmt::sprintf("%d", reputation));
        m_values[1]->setString(orNone(ownRank));
    }
    afterReply(kReputation);
}

void GameRankLayer::responeRankOfBangP(InputMessage* message) {
    if (!answersThisVisit(kLegions)) return;
    std::vector<FactionDto> page = readCountedList<FactionDto>(message, readFactionDto);
    m_factions.insert(m_factions.end(), page.begin(), page.end());
    m_pageCounts[kLegions] = std::clamp(message->getInt32(), 0, rank::kMaxPages);
    int level = message->getInt32();
    int ownRank = message->getInt32();
    if (m_tab == kLegions) {
        m_values[0]->setString(numberOrNone(level));
        m_values[1]->setString(numberOrNone(ownRank));
    }
    afterReply(kLegions);
}

void GameRankLayer::afterReply(int tab) {
    // Another tab's list is kept for when it is shown; the table shows the current one.
    if (tab != m_tab) return;
    // The first reply after a tab is chosen gets a new table without a selection; later pages
    // reload the existing one, which keeps m_selectedIndex.
    if (m_firstReply[tab] || !m_table) {
        m_firstReply[tab] = false;
        addMenu();
    } else {
        m_table->reloadData();
    }
}

void GameRankLayer::addMenu() {
    m_selectedIndex = -1;
    if (m_table) m_table->removeFromParent();
    engine::Size frame = m_frame->contentSize();
    m_table = engine::TableView::create(static_cast<engine::TableViewDataSource*>(this),
                                        engine::Size{frame.width - 4, frame.height - 42});
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    m_table->setPosition(2, 2);
    m_frame->addChild(m_table);
    m_table->reloadData();
}

int GameRankLayer::loadedCount() const {
    switch (m_tab) {
        case kGenerals:
            return static_cast<int>(m_generals.size());
        case kReputation:
            return static_cast<int>(m_reputations.size());
        default:
            return static_cast<int>(m_factions.size());
    }
}

engine::Size GameRankLayer::cellSizeForTable(engine::TableView*) {
    engine::Size frame = m_frame ? m_frame->contentSize() : engine::Size{};
    // A page of rows spans the frame height less 40, just 2 more than the table's view, so one
    // page nearly fills the view.
    return {frame.width - 2, (frame.height - 40) / rank::kPerPage};
}

unsigned GameRankLayer::numberOfCellsInTableView(engine::TableView*) {
    // Counts the rows of all announced pages from the first reply on, so the table has its full
    // length at once. The larger number wins, so loaded rows beyond the announced pages stay
    // reachable.
    int rows = std::max(m_pageCounts[m_tab] * rank::kPerPage, loadedCount());
    return static_cast<unsigned>(std::max(rows, 0));
}

engine::TableViewCell* GameRankLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = engine::TableViewCell::create();
    engine::Size size = cellSizeForTable(table);
    cell->setContentSize(size);
    cell->addChild(engine::LayerColor::create(idx % 2 ? kOddStripe : kEvenStripe, size.width, size.height),
                   -1);
    int index = static_cast<int>(idx);
    int loaded = loadedCount();
    // Rows whose page has not arrived stay bare stripes. This check also protects the unchecked
    // indexing in the three label functions below.
    if (index >= loaded) return cell;
    if (m_tab == kGenerals) addLabelToJiaJiangList(cell, index);
    if (m_tab == kReputation) addLabelToShengwList(cell, index);
    if (m_tab == kLegions) addLabelToBangpList(cell, index);
    if (m_tab == kGenerals && index == m_selectedIndex) {
        engine::Sprite* mark =
            place::sprite(cell, "r_c.png", {.position = {size.width / 2, size.height / 2}, .z = kHighlightZ});
        engine::Size picture = mark->contentSize();
        // Avoids dividing by zero for a picture without a size. A picture 100 wide in a cell 600
        // wide is stretched by 6.
        if (picture.width > 0 && picture.height > 0) {
            mark->setScaleX(size.width / picture.width);
            mark->setScaleY(size.height / picture.height);
        }
    }
    int page = m_pages[m_tab];
    // Only the last loaded row asks for more, and only while no request is pending; without
    // awaiting() each redraw before the reply would ask for yet another page. The very last row of
    // a completely filled list fails the second test. With 0 pages, -6 turns into a huge unsigned
    // number and passes that test, but page < 0 then stops the request.
    if (!pagesOf(m_tab).awaiting() && index == loaded - 1 &&
        static_cast<unsigned>(index) <= static_cast<unsigned>(m_pageCounts[m_tab] * rank::kPerPage - 6) &&
        page < m_pageCounts[m_tab]) {
        // Advanced when the page is requested, not when it arrives, so m_pages is the last page
        // asked for.
        m_pages[m_tab] = page + 1;
        requestPage(m_tab, page + 1);
    }
    return cell;
}

// The colour follows the row's index, not the rank sent with it: row 0 gets quality 6, row 5
// quality 1, and row 6 is the first white one. With columns 100 wide the texts are centred at 49,
// 149 and so on.
void GameRankLayer::addRowLabels(engine::Node* cell, int index, const std::string (&texts)[6]) {
    // The top six are coloured by their place; the rest are white.
    engine::Color3B colour = index < 6 ? getQualityColor(6 - index) : engine::colors::kWhite;
    float y = cell->contentSize().height / 2;
    for (int i = 0; i < 6; ++i)
        place::label(cell, texts[i], kLineSize, {.position = {m_columnWidth * (i + 0.5f) - 1, y}}, colour);
}

// The sixth text is empty to match the hidden title of that column.
void GameRankLayer::addLabelToJiaJiangList(engine::Node* cell, int index) {
    const MyrmidonInfoDto& e = m_generals[index];
    const std::string texts[6] = {
        fmt::sprintf("%d", e.rank),         e.ownerName, e.generalName, fmt::sprintf("%d", e.combatPower),
        fmt::sprintf("%d", e.generalLevel), ""};
    addRowLabels(cell, index, texts);
}

// A player without a legion gets a dash in the legion column.
void GameRankLayer::addLabelToShengwList(engine::Node* cell, int index) {
    const ReputationDto& e = m_reputations[index];
    const std::string texts[6] = {fmt::sprintf("%d", e.rank),
                                  e.playerName,
                                  e.forceName,
                                  e.legionName.empty() ? "－" : e.legionName,
                                  fmt::sprintf("%d", e.playerLevel),
                                  fmt::sprintf("%d", e.reputation)};
    addRowLabels(cell, index, texts);
}

void GameRankLayer::addLabelToBangpList(engine::Node* cell, int index) {
    const FactionDto& e = m_factions[index];
    const std::string texts[6] = {
        fmt::sprintf("%d", e.rank),        e.legionName, e.forceName,
        fmt::sprintf("%d", e.legionLevel), e.banner,     fmt::sprintf("%d", e.memberCount)};
    addRowLabels(cell, index, texts);
}

void GameRankLayer::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (!cell) return;
    // Holds the layer until the method ends, whatever the reload and the opening of the new layer
    // release.
    engine::RefPtr<GameRankLayer> keep(this);
    // Read before reloadData, which may replace the cells and leave this pointer invalid.
    int index = static_cast<int>(cell->idx());
    m_selectedIndex = index;
    // Draws the rows again so that the highlight moves to the new selection; only the generals tab
    // draws one.
    table->reloadData();
    // Blank rows of pages not yet loaded can be touched too, so the index is checked before the
    // list is read.
    if (m_tab != kGenerals || index < 0 || index >= static_cast<int>(m_generals.size())) return;
    const MyrmidonInfoDto& general = m_generals[index];
    GameLayerManager::addLayer(MyrmidonInfoLayer::create(general.ownerId, general.generalId), false);
}
