/*
 * Shows a server-made ranking as a table. buildContent sets up the panel and the empty header and
 * asks for the ranking; the reply sets the headings, the title and m_rows, then builds a new table
 * that pulls its cells back from this object through the data source methods. m_columns links the
 * two halves: headings and cells both take their x from columnCentre, so it has to be set before
 * either is placed.
 */
#include "activity/ranking/ActivityRankLayer.h"

#include <optional>

#include "base/CountedList.h"
#include "base/util/TextFunctions.h"
#include "common/Place.h"
#include "common/Request.h"
#include "ui/UIPanelBox.h"

namespace {
constexpr engine::Color3B kHeadingColor{255, 255, 0};
constexpr float kTextSize = 19.8f;
constexpr float kCellTextY = 19;
}  // namespace

RankingReply readRanking(InputMessage* message) {
    RankingReply reply;
    reply.title = message->getUTF8String();
    reply.headings = message->getUTF8String();
    reply.rows = readCountedList<std::string>(
        message, [](std::string& row, InputMessage* m) { row = m->getUTF8String(); });
    return reply;
}

ActivityRankLayer* ActivityRankLayer::create(std::string_view title, std::string_view key) {
    return engine::create<ActivityRankLayer>(title, key);
}

bool ActivityRankLayer::init(std::string_view title, std::string_view key) {
    if (!initActivityDialog(title)) return false;
    // buildContent asks with this key, and responeOpenRanking compares each reply's booking with
    // it.
    m_rankKey = key;
    return true;
}

void ActivityRankLayer::buildContent(engine::Node* content) {
    m_handlers.on(msg::kOpenRanking, &ActivityRankLayer::responeOpenRanking);
    m_panel = UIPanelBox::create(kPanelSize, "ui/UI_06.png");
    m_panel->setPosition(25, 25);
    content->addChild(m_panel);
    m_header = UIPanelBox::create(kPanelSize.width, kHeaderHeight);
    // Anchored by its top left corner, the header hangs from the panel's top edge and covers y 378
    // to 416.
    m_header->setAnchorPoint({0, 1});
    m_header->setPosition(0, kPanelSize.height);
    m_panel->addChild(m_header, 1);
    m_columns = 0;
    requestOpenRanking(m_rankKey);
}

// The views belong to the content's tree, so only the pointers are cleared; a null m_panel then
// tells responeOpenRanking that there is nothing to draw on.
void ActivityRankLayer::dropContent() {
    m_panel = nullptr;
    m_header = nullptr;
    m_tableView = nullptr;
}

void ActivityRankLayer::requestOpenRanking(std::string_view key) {
    // The booking takes its own string, since the caller's view need not last until the reply.
    m_rankAsks.askLocked(std::string(key), key);
}

float ActivityRankLayer::columnCentre(int column) const {
    // Equal columns across the panel: with 4 of them each is 161 wide, so column 0 centres at 80.5
    // and column 3 at 563.5. Before any headings are known the width is divided by 1, not 0.
    float width = kPanelSize.width / static_cast<float>(m_columns > 0 ? m_columns : 1);
    return width * (static_cast<float>(column) + 0.5f);
}

void ActivityRankLayer::responeOpenRanking(InputMessage* message) {
    // The ranking names no key: a closed ranking's late one is not this ranking's.
    std::optional<std::string> asked = m_rankAsks.answerOr(m_rankKey);
    if (!asked || *asked != m_rankKey) return;
    RankingReply reply = readRanking(message);
    // The content may have been dropped while the reply was on its way; m_header is cleared
    // together with m_panel, so this one test covers both.
    if (!m_panel) return;
    std::vector<std::string> headings = getSubStringFromString(reply.headings);
    // A new reply replaces every heading, also those of a wider earlier one.
    m_header->removeAllChildren(true);
    // Set before the loop, because columnCentre divides by it.
    m_columns = static_cast<int>(headings.size());
    for (int j = 0; j < m_columns; ++j) {
        place::label(m_header, headings[j], kTextSize,
                     {.position = {columnCentre(j), kHeaderHeight / 2}, .tag = j}, kHeadingColor);
    }
    setTitle(reply.title);
    // The rows must be in place before reloadData, which makes the table ask this object for their
    // count and cells.
    m_rows = std::move(reply.rows);

    if (m_tableView) m_tableView->removeFromParent(true);
    // The height is 416 - 38 - 2 = 376; placed at y 2, the table ends at 378, just where the
    // header begins.
    m_tableView = engine::TableView::create(
        this, engine::Size{kPanelSize.width - 1, kPanelSize.height - kHeaderHeight - 2});
    m_tableView->setDelegate(this);
    m_tableView->setDirection(engine::ScrollDirection::Vertical);
    m_tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    m_tableView->setPosition(1, 2);
    m_panel->addChild(m_tableView);
    m_tableView->reloadData();
}

engine::Size ActivityRankLayer::cellSizeForTable(engine::TableView*) {
    // Ten rows share the height below the header: (416 - 38) / 10 = 37.8 each. tableCellAtIndex
    // uses the same height for its band.
    return {kPanelSize.width - 2, (kPanelSize.height - kHeaderHeight) / kVisibleRows};
}

unsigned ActivityRankLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(m_rows.size());
}

engine::TableViewCell* ActivityRankLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
    auto* cell = engine::TableViewCell::create();
    // An index past the rows gets a blank cell instead of a read beyond the vector.
    if (idx >= m_rows.size()) return cell;
    float height = (kPanelSize.height - kHeaderHeight) / kVisibleRows;
    auto* band =
        engine::create<engine::LayerColor>(idx % 2 ? kOddRow : kEvenRow, kPanelSize.width - 6, height);
    band->setPosition(2, 0);
    cell->addChild(band);
    // A row is split only when its cell is built, so one with fewer fields than headings just
    // leaves its last columns bare.
    std::vector<std::string> fields = getSubStringFromString(m_rows[idx]);
    // Cells stand under their headings; a field without a heading has no column to stand in.
    for (int j = 0; j < static_cast<int>(fields.size()) && j < m_columns; ++j) {
        place::label(band, fields[j], kTextSize, {.position = {columnCentre(j), kCellTextY}});
    }
    return cell;
}
