/*
 * Serves a table view from two callbacks, one that counts the rows and one that fills a cell, so
 * the data stays with the owner and is read anew on each call.
 */
#include "battle/campwar/RowTable.h"

RowTable* RowTable::create(std::function<unsigned()> count, FillRow fill) {
    return engine::create<RowTable>(std::move(count), std::move(fill));
}

bool RowTable::init(std::function<unsigned()> count, FillRow fill) {
    m_count = std::move(count);
    m_fill = std::move(fill);
    return true;
}

engine::TableView* RowTable::createTable(RowTable* rows, engine::Size viewSize) {
    engine::TableView* table = engine::TableView::create(rows, viewSize);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table->reloadData();
    return table;
}

engine::Size RowTable::cellSizeForTable(engine::TableView* table) {
    engine::Size view = table->viewSize();
    // A view 300 high gets rows 30 high, so ten fit.
    return {view.width, view.height / 10};
}

engine::TableViewCell* RowTable::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // A reused cell still holds the labels of its former row, and the fill callbacks add
        // theirs without removing old ones.
        cell->removeAllChildren();
    } else {
        cell = engine::TableViewCell::create();
    }
    if (m_fill) m_fill(cell, idx, cellSizeForTable(table));
    return cell;
}

unsigned RowTable::numberOfCellsInTableView(engine::TableView*) {
    return m_count ? m_count() : 0;
}
