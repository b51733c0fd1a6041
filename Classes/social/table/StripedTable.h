// The list look of the legion and social screens: a framed box with column captions over a
// table of striped rows, the selection frame over the chosen row, and a request for the next
// page once the last loaded row comes into view while pages remain.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

// The rows' look: their height (0: a seventh of the box) and the colours of odd and even rows.
// The captions take the height of one row above them.
struct StripedRows {
    float height = 0;
    engine::Color4B odd{0, 0, 0, 220};
    engine::Color4B even{28, 28, 28, 255};
};

class StripedTable : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
public:
    static constexpr const char* kBoxPicture = "ui/UI_06.png";
    static constexpr const char* kSelectionFrame = "r_c.png";
    static constexpr int kSelectionTag = 77;
    static constexpr engine::Color3B kCaptionColor{220, 220, 150};
    // The box shows its captions over 6 rows: each row is a seventh of its height.
    static constexpr float kRowShare = 1.0f / 7;

    struct Column {
        std::string caption;
        float x = 0;  // centre, in the box
    };
    struct Hooks {
        std::function<int()> rowCount;
        // Rows that hold a record; the others are empty stripes.
        std::function<int()> loadedCount;
        // Draws the record of a loaded row on its stripe.
        std::function<void(engine::Node* row, int index)> drawRow;
        // A tap on any row, loaded or not; the table has already moved the frame there.
        std::function<void(int index)> tapped;
        // The last loaded row came into view; the owner asks for the next page if one remains.
        std::function<void(int index)> lastLoadedDrawn;
    };

    // The box's look: the framed picture, or a dark fill with a light border.
    enum class Frame { Picture, Colour };
    using Rows = StripedRows;

    static StripedTable* create(engine::Size box, const std::vector<Column>& columns, Hooks hooks,
                                Frame frame = Frame::Picture, Rows rows = {}) {
        return engine::create<StripedTable>(box, columns, std::move(hooks), frame, rows);
    }
    using engine::Layer::init;
    bool init(engine::Size box, const std::vector<Column>& columns, Hooks hooks, Frame frame, Rows rows);

    // Redraws the rows from the owner's data, keeping the scroll place.
    void reload();
    // -1: none.
    int selectedRow() const { return m_selectedRow; }
    void setSelectedRow(int row);
    engine::Size rowSize() const;
    engine::TableView* tableView() const { return m_table; }

    // Whether a list of `loaded` rows shown `perPage` a page, `page` of `pageCount` asked so
    // far, should ask for the next page when row `index` is drawn.
    static bool wantsNextPage(int index, int loaded, int page, int pageCount, int perPage = 6);

    engine::Size cellSizeForTable(engine::TableView* table) override { return rowSize(); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    Hooks m_hooks;
    Rows m_rows;
    engine::TableView* m_table = nullptr;  // child
    int m_selectedRow = -1;
};
