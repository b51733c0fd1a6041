/*
 * Draws a bordered table with column captions and alternating row colours, leaving the content to
 * the caller's hooks. The table asks the hooks for the row count, then each cell gets its stripe,
 * its content if loaded, and a frame if selected. A tap moves the selection, rebuilds the table
 * and then calls the tapped hook.
 */
#include "social/table/StripedTable.h"

#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIPanelColor.h"

namespace {
constexpr engine::Color4B kOddStripe{0, 0, 0, 220};
constexpr float kCaptionDrop = 30;
constexpr float kInset = 2;
}  // namespace

bool StripedTable::init(engine::Size box, const std::vector<Column>& columns, Hooks hooks, Frame frame,
                        Rows rows) {
    if (!engine::Layer::init()) return false;
    // Size, hooks and rows must be set before the table is made: rowSize() and the first reload
    // read them.
    setContentSize(box);
    m_hooks = std::move(hooks);
    m_rows = rows;
    if (frame == Frame::Colour) {
        addChild(UIPanelColor::create(kOddStripe, box.width, box.height, {255, 255, 255, 125}, 1.5f), -1);
    } else {
        auto* picture = engine::Scale9Sprite::create(kBoxPicture);
        picture->setPreferredSize(box);
        picture->setPosition(box.width / 2, box.height / 2);
        addChild(picture, -1);
    }
    for (const Column& column : columns) {
        place::label(this, column.caption, place::kTextSize,
                     {.position = {column.x, box.height - kCaptionDrop}}, kCaptionColor, "Helvetica-Bold");
    }
    // Leaves about one row free at the top for the captions: a box 400 high with rows of 60 gives
    // a table of 340, from 2 up to 342.
    m_table = engine::TableView::create(static_cast<engine::TableViewDataSource*>(this),
                                        engine::Size{box.width - 2 * kInset, box.height - rowSize().height});
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    m_table->setPosition(kInset, kInset);
    addChild(m_table);
    m_table->reloadData();
    return true;
}

void StripedTable::reload() {
    if (m_table) m_table->reloadData();
}

void StripedTable::setSelectedRow(int row) {
    m_selectedRow = row;
    reload();
}

engine::Size StripedTable::rowSize() const {
    engine::Size box = contentSize();
    // Without a fixed height, a row takes a share of the box height.
    return {box.width - 2 * kInset, m_rows.height > 0 ? m_rows.height : box.height * kRowShare};
}

bool StripedTable::wantsNextPage(int index, int loaded, int page, int pageCount, int perPage) {
    // True for the last loaded row while pages remain. With 5 a page and 3 pages, row 4 of 5 on
    // page 1 passes (4 <= 9), and so does row 9 on page 2; row 14 on page 3 does not.
    return index == loaded - 1 && index <= pageCount * perPage - perPage - 1 && page < pageCount;
}

unsigned StripedTable::numberOfCellsInTableView(engine::TableView*) {
    int rows = m_hooks.rowCount ? m_hooks.rowCount() : 0;
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    return rows > 0 ? static_cast<unsigned>(rows) : 0u;
}

engine::TableViewCell* StripedTable::tableCellAtIndex(engine::TableView*, unsigned idx) {
    auto* cell = engine::TableViewCell::create();
    engine::Size size = rowSize();
    cell->setContentSize(size);
    auto* stripe = engine::LayerColor::create(idx % 2 ? m_rows.odd : m_rows.even, size.width, size.height);
    cell->addChild(stripe, -1);
    int index = static_cast<int>(idx);
    int loaded = m_hooks.loadedCount ? m_hooks.loadedCount() : 0;
    // The row count may exceed the loaded count; rows beyond it show only their stripe, and the
    // selection frame if chosen.
    if (index < loaded) {
        if (m_hooks.drawRow) m_hooks.drawRow(cell, index);
        // Runs whenever this cell is built, so the hook can be called again for the same index
        // after a reload.
        if (index == loaded - 1 && m_hooks.lastLoadedDrawn) m_hooks.lastLoadedDrawn(index);
    }
    if (index == m_selectedRow) {
        auto* frame = engine::Scale9Sprite::create(kSelectionFrame);
        frame->setPreferredSize(size);
        frame->setPosition(size.width / 2, size.height / 2);
        cell->addChild(frame, 10, kSelectionTag);
    }
    return cell;
}

void StripedTable::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    // The index is taken first because the reload below may discard the cell.
    int index = static_cast<int>(cell->idx());
    // Keeps the table alive should the tapped hook remove it.
    engine::RefPtr<StripedTable> keep(this);
    setSelectedRow(index);
    if (m_hooks.tapped) m_hooks.tapped(index);
}
