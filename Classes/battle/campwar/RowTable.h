// A table of plain rows for the camp war's lists: the owner says how many rows there are and
// fills each row's cell; touching a row does nothing.
#pragma once

#include <functional>

#include "engine/widgets/TableView.h"

class RowTable : public engine::Ref, public engine::TableViewDataSource {
public:
    using FillRow = std::function<void(engine::TableViewCell* cell, unsigned row, engine::Size size)>;

    // A vertical table of `viewSize`, rows from the top down, each one tenth of the view high.
    static engine::TableView* createTable(RowTable* rows, engine::Size viewSize);
    static RowTable* create(std::function<unsigned()> count, FillRow fill);
    bool init(std::function<unsigned()> count, FillRow fill);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

private:
    std::function<unsigned()> m_count;
    FillRow m_fill;
};
