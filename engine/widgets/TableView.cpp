/*
 * Turns a scroll view into a list that holds cells just for the rows overlapping the view. A
 * reload asks the data source for the row count and sizes, stores running totals of the sizes, and
 * restores the scroll position. Each change of offset then comes back through the scroll hook to a
 * layout pass, which puts away cells that left the view and asks the source for missing ones.
 * Cells move between a used list and a free list, from which the source can take them again.
 * Source and delegate callbacks may call back into the table, so methods keep references and flags
 * across those calls.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
// More rows than any list shows; a larger count (a corrupt reply) is cut to it.
constexpr unsigned kMaxCells = 100000;
}  // namespace

// Without a source nothing is measured here, and setDataSource() merely stores its pointer, so
// rows appear only after a later reloadData().
bool TableView::init(TableViewDataSource* source, Size viewSize, Node* container) {
    if (!ScrollView::init(viewSize, container)) return false;
    ScrollView::setDirection(ScrollDirection::Vertical);
    m_source = InterfaceRef<TableViewDataSource>(source);
    if (source) reloadData();
    return true;
}

// Held twice: cell callbacks go through m_tableDelegate, scroll callbacks through the base's own
// reference.
void TableView::setDelegate(TableViewDelegate* delegate) {
    m_tableDelegate = InterfaceRef<TableViewDelegate>(delegate);
    ScrollView::setDelegate(delegate);
}

// Row starts are heights or widths depending on the direction, so a loaded table must measure
// again. Everything but Horizontal counts as vertical.
void TableView::setDirection(ScrollDirection direction) {
    if (direction == m_direction) return;
    ScrollView::setDirection(direction);
    if (m_loaded) reloadData();
}

void TableView::setVerticalFillOrder(TableFillOrder order) {
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    if (m_loaded) reloadData();
}

// Fills m_starts with running totals: sizes 40, 60 and 50 give 0, 40, 100, 150, so row i spans
// m_starts[i] to m_starts[i + 1] and the last entry is the total. A negative size counts as 0,
// which keeps the list sorted for the binary searches.
void TableView::measure() {
    m_starts.assign(1, 0);
    float cross = 0;
    TableViewDataSource* source = m_source.get();
    for (unsigned i = 0; source && i < m_count; ++i) {
        Size s = source->tableCellSizeForIndex(this, i);
        float along = std::max(vertical() ? s.height : s.width, 0.f);
        m_starts.push_back(m_starts.back() + along);
        cross = std::max(cross, vertical() ? s.width : s.height);
    }
    if (m_count == 0) cross = vertical() ? m_viewSize.width : m_viewSize.height;
    float total = m_starts.back();
    ScrollView::setContentSize(vertical() ? Size{cross, total} : Size{total, cross});
}

// The y axis points up, so a top-down list subtracts from the total: with sizes 40, 60 and 50, row
// 0 sits at 150 - 40 = 110 and row 2 at 0. The second test covers a call made while measure() is
// still filling m_starts.
Vec2 TableView::offsetFromIndex(unsigned idx) const {
    if (idx >= m_count || idx + 1 >= m_starts.size()) return {0, 0};
    if (!vertical()) return {m_starts[idx], 0};
    if (m_fillOrder == TableFillOrder::BottomUp) return {0, m_starts[idx]};
    return {0, m_starts.back() - m_starts[idx + 1]};
}

unsigned TableView::indexAt(Vec2 p) const {
    if (m_count == 0) return TableViewCell::kInvalidIndex;
    float total = m_starts.back();
    float along = !vertical() ? p.x : (m_fillOrder == TableFillOrder::BottomUp ? p.y : total - p.y);
    if (along < 0 || along >= total) return TableViewCell::kInvalidIndex;
    // The last start not beyond the point wins, so a shared edge belongs to the later row: with
    // starts 0, 40, 100, the point 40 gives row 1. Rows of zero size are never hit.
    auto it = std::upper_bound(m_starts.begin(), m_starts.end(), along);
    auto idx = static_cast<unsigned>(it - m_starts.begin()) - 1;
    return idx < m_count ? idx : TableViewCell::kInvalidIndex;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    for (auto& cell : m_used) {
        if (cell->idx() == idx) return cell.get();
    }
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (m_free.empty()) return nullptr;
    TableViewCell* cell = m_free.back().get();
    // Handed out like a new cell: the frame's pool keeps it until the source places it.
    cell->retain();
    cell->autorelease();
    // The free list may hold the last reference, so this must come after the retain.
    m_free.pop_back();
    return cell;
}

// The delegate hears first, while the cell still has its index and parent. The local reference
// keeps the cell alive between leaving m_used and entering m_free.
void TableView::recycle(TableViewCell* cell) {
    RefPtr<TableViewCell> keep(cell);
    if (TableViewDelegate* d = m_tableDelegate.get()) d->tableCellWillRecycle(this, cell);
    std::erase(m_used, keep);
    if (cell->parent()) cell->removeFromParent(true);
    cell->reset();
    if (std::find(m_free.begin(), m_free.end(), keep) == m_free.end()) m_free.push_back(keep);
}

void TableView::placeCell(TableViewCell* cell, unsigned idx) {
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setPosition(offsetFromIndex(idx));
    if (cell->parent() != m_container.get()) {
        RefPtr<TableViewCell> keep(cell);
        if (cell->parent()) cell->removeFromParent(false);
        m_container->addChild(cell);
    }
    // The source may hand back a cell that still lies in the free list; it must not be offered
    // again while in use.
    std::erase(m_free, RefPtr<TableViewCell>(cell));
    if (std::find(m_used.begin(), m_used.end(), cell) == m_used.end()) m_used.emplace_back(cell);
}

void TableView::layoutVisibleCells() {
    // A source that reloads while handing out a cell makes the pass start again.
    if (m_layingOut) {
        m_layoutAgain = true;
        return;
    }
    RefPtr<TableView> self(this);
    RefPtr<Ref> owner = m_source.lockOwner();
    m_layingOut = true;
    do {
        m_layoutAgain = false;
        TableViewDataSource* source = m_source.get();
        unsigned first = 1, last = 0;  // empty
        if (source && m_count > 0) {
            Vec2 off = contentOffset();
            float sx = m_container->scaleX(), sy = m_container->scaleY();
            float total = m_starts.back();
            float a = 0, b = 0;
            if (!vertical()) {
                a = -off.x / sx, b = a + m_viewSize.width / sx;
            } else {
                float y0 = -off.y / sy, y1 = y0 + m_viewSize.height / sy;
                if (m_fillOrder == TableFillOrder::BottomUp) {
                    a = y0, b = y1;
                } else {
                    // Distances from the list's top run against y. Ten rows of 50 in a view of 200
                    // at offset -300 give y 300 to 500, so a = 0 and b = 200, which selects rows 0
                    // to 3.
                    a = total - y1, b = total - y0;
                }
            }
            // Only rows that really overlap the view: one that merely touches its edge waits.
            if (b > 0 && a < total) {
                auto firstIt = std::upper_bound(m_starts.begin(), m_starts.end(), a);
                auto lastIt = std::lower_bound(m_starts.begin(), m_starts.end(), b);
                // Pulled past its start, the list has a negative a and the search yields -1, hence
                // the floor at 0.
                first = static_cast<unsigned>(std::max<std::ptrdiff_t>(firstIt - m_starts.begin() - 1, 0));
                last = static_cast<unsigned>(std::max<std::ptrdiff_t>(lastIt - m_starts.begin() - 1, 0));
                last = std::min(last, m_count - 1);
            }
        }
        // A copy, because recycle() erases from m_used.
        std::vector<RefPtr<TableViewCell>> used = m_used;
        for (auto& cell : used) {
            if (cell->idx() < first || cell->idx() > last) recycle(cell.get());
        }
        for (unsigned i = first; i <= last && !m_layoutAgain; ++i) {
            if (cellAtIndex(i)) continue;
            // Fetched anew for each row, since the previous callback may have replaced the source.
            source = m_source.get();
            if (!source) break;
            TableViewCell* cell = source->tableCellAtIndex(this, i);
            // A null cell leaves a gap, and the row is asked for again on the next pass while in
            // view.
            if (!cell) continue;
            if (m_layoutAgain) {
                // The rows changed under this cell: keep it for reuse instead.
                RefPtr<TableViewCell> keep(cell);
                if (!cell->parent()) {
                    cell->reset();
                    if (std::find(m_free.begin(), m_free.end(), keep) == m_free.end()) m_free.push_back(keep);
                }
                break;
            }
            placeCell(cell, i);
        }
    } while (m_layoutAgain);
    m_layingOut = false;
}

void TableView::onScrolled() {
    if (m_loaded) layoutVisibleCells();
}

// Old cells are recycled before the source is asked, so every row in view is built afresh and can
// reuse them. The distance from the top has to be taken before measure() overwrites m_starts.
void TableView::reloadData() {
    RefPtr<TableView> self(this);
    RefPtr<Ref> owner = m_source.lockOwner();
    TableViewDataSource* source = m_source.get();
    bool topDown = vertical() && m_fillOrder == TableFillOrder::TopDown;
    float sy = m_container->scaleY();
    // Keep the rows where they are on screen: for a list filled from the top that is the
    // distance of the view's top from the list's top, which new rows at the end do not change.
    float fromTop =
        m_loaded && !m_starts.empty() ? m_starts.back() * sy + contentOffset().y - m_viewSize.height : 0;

    std::vector<RefPtr<TableViewCell>> used = m_used;
    for (auto& cell : used) recycle(cell.get());
    unsigned count = source ? source->numberOfCellsInTableView(this) : 0;
    if (count > kMaxCells) {
        log("table: {} rows cut to {}", count, kMaxCells);
        count = kMaxCells;
    }
    m_count = count;
    measure();
    // Must be set before the offset is applied, or onScrolled() would skip the layout.
    m_loaded = true;

    Vec2 offset = contentOffset();
    // With ten rows of 50, a view of 200 and offset -200, fromTop is 100. Growing to twelve rows
    // gives 200 - 600 + 100 = -300, and the same row stays at the top.
    if (topDown) offset.y = m_viewSize.height - m_starts.back() * sy + fromTop;
    offset = clampOffset(offset);
    if (offset != contentOffset()) {
        applyOffset(offset);
    } else {
        layoutVisibleCells();
    }
}

void TableView::updateCellAtIndex(unsigned idx) {
    if (idx >= m_count) return;
    if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
    layoutVisibleCells();
}

void TableView::scrollToCell(unsigned idx, bool animated) {
    if (idx >= m_count) return;
    Vec2 offset = contentOffset();
    if (!vertical()) {
        offset.x = -m_starts[idx] * m_container->scaleX();
    } else {
        float sy = m_container->scaleY();
        float top =
            m_fillOrder == TableFillOrder::BottomUp ? m_starts[idx + 1] : m_starts.back() - m_starts[idx];
        offset.y = m_viewSize.height - top * sy;
    }
    // Rows near the end cannot reach the top: for the last of ten rows of 50 in a view of 200, the
    // offset 150 is clamped to 0.
    setContentOffset(clampOffset(offset), animated);
}

TableViewCell* TableView::cellUnder(const Touch* touch) const {
    // The container reaches beyond the view, so a point outside the view could otherwise match a
    // row.
    if (!m_container || !viewRectInWorld().containsPoint(touch->location())) return nullptr;
    unsigned idx = indexAt(m_container->convertToNodeSpace(touch->location()));
    return idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx);
}

void TableView::unhighlight() {
    // Cleared before the delegate is called, so a nested call finds nothing and the cell is
    // reported once.
    RefPtr<TableViewCell> cell = std::move(m_touched);
    m_touched = nullptr;
    if (!cell) return;
    RefPtr<Ref> owner = m_tableDelegate.lockOwner();
    if (TableViewDelegate* d = m_tableDelegate.get()) d->tableCellUnhighlight(this, cell.get());
}

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    m_touched = cellUnder(touch);
    if (m_touched) {
        RefPtr<Ref> owner = m_tableDelegate.lockOwner();
        if (TableViewDelegate* d = m_tableDelegate.get()) d->tableCellHighlight(this, m_touched.get());
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    ScrollView::onTouchMoved(touch);
    if (m_touchMoved) unhighlight();
}

void TableView::onTouchEnded(Touch* touch) {
    // The base call below resets m_touchId, so the finger is checked first.
    if (touch->id() != m_touchId) return;
    RefPtr<TableView> self(this);
    bool tap = !m_touchMoved;
    RefPtr<TableViewCell> pressed = m_touched;
    ScrollView::onTouchEnded(touch);
    unhighlight();
    // A tap counts on the cell it began on, still built and still under the finger.
    if (!tap || !pressed || cellUnder(touch) != pressed.get()) return;
    RefPtr<Ref> owner = m_tableDelegate.lockOwner();
    if (TableViewDelegate* d = m_tableDelegate.get()) d->tableCellTouched(this, pressed.get());
}

void TableView::onTouchCancelled(Touch* touch) {
    ScrollView::onTouchCancelled(touch);
    unhighlight();
}

}  // namespace engine
