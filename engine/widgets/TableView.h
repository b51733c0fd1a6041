// A scrolling list of cells that builds only the cells in view and reuses those scrolled away.
//
// The data source tells how many cells there are, their size and the cell at an index (taking
// one from `dequeueCell()` when it can). A cell is asked for only when it comes into view, so a
// source can fetch more rows when the last one is asked for. `reloadData()` rebuilds the cells
// in view at once, keeping the rows where they are on screen, and may be called from any
// callback, the table's own tap included. A touch that drags further than a few points is a
// scroll, not a tap.
#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = ~0u;
    ENGINE_CREATE_FUNC(TableViewCell)

    unsigned idx() const { return m_idx; }
    void setIdx(unsigned idx) { m_idx = idx; }
    // Called when the cell is put away for reuse.
    virtual void reset() { m_idx = kInvalidIndex; }

private:
    unsigned m_idx = kInvalidIndex;
};

// When the source is also an engine object it is held weakly.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) { return {}; }
    // Per-row sizes, for tables whose rows differ; by default every row has the one size.
    virtual Size tableCellSizeForIndex(TableView* table, unsigned idx) { return cellSizeForTable(table); }
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

enum class TableFillOrder : uint8_t { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    bool init() override { return init(nullptr, {200, 200}); }
    // Vertical, filled from the top; builds the cells in view when there is a source.
    bool init(TableViewDataSource* source, Size viewSize, Node* container = nullptr);
    ENGINE_CREATE_FUNC(TableView)

    void setDataSource(TableViewDataSource* source) { m_source = InterfaceRef<TableViewDataSource>(source); }
    TableViewDataSource* dataSource() const { return m_source.get(); }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* tableDelegate() const { return m_tableDelegate.get(); }
    // Horizontal lays cells left to right; vertical uses the fill order.
    void setDirection(ScrollDirection direction);
    void setVerticalFillOrder(TableFillOrder order);
    TableFillOrder verticalFillOrder() const { return m_fillOrder; }

    void reloadData();
    // Builds the cell at the index afresh, when it is in view.
    void updateCellAtIndex(unsigned idx);
    // The built cell at the index, or null.
    TableViewCell* cellAtIndex(unsigned idx) const;
    // A cell put away for reuse, or null.
    TableViewCell* dequeueCell();
    // Scrolls so that the row lies in view (at the top when vertical, at the left when horizontal).
    void scrollToCell(unsigned idx, bool animated = false);
    unsigned numberOfCells() const { return m_count; }
    // The cell's corner in the container.
    Vec2 offsetFromIndex(unsigned idx) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    void onScrolled() override;

private:
    bool vertical() const { return m_direction != ScrollDirection::Horizontal; }
    // Row sizes along the scrolling axis, and the container's size from them.
    void measure();
    // The row under a point of the container, or kInvalidIndex.
    unsigned indexAt(Vec2 inContainer) const;
    // Builds what came into view and puts away what left it.
    void layoutVisibleCells();
    void recycle(TableViewCell* cell);
    void placeCell(TableViewCell* cell, unsigned idx);
    TableViewCell* cellUnder(const Touch* touch) const;
    void unhighlight();

    InterfaceRef<TableViewDataSource> m_source;
    InterfaceRef<TableViewDelegate> m_tableDelegate;
    TableFillOrder m_fillOrder = TableFillOrder::TopDown;
    unsigned m_count = 0;
    std::vector<float> m_starts;  // along the axis, from the top (vertical top-down) or left; m_count + 1
    std::vector<RefPtr<TableViewCell>> m_used;
    std::vector<RefPtr<TableViewCell>> m_free;
    RefPtr<TableViewCell> m_touched;
    bool m_loaded = false;
    bool m_layingOut = false;
    bool m_layoutAgain = false;
};

}  // namespace engine
