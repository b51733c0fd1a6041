// An event's ranking as the server computes it: the server names the window, the columns and
// every row's cells as comma-separated texts; the window lays them out under their headings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "activity/pages/ActivityDialog.h"
#include "common/RequestBook.h"
#include "engine/widgets/TableView.h"

class UIPanelBox;

namespace msg {
constexpr int kOpenRanking = 680200;  // {ranking key} -> RankingReply
}  // namespace msg

struct RankingReply {
    std::string title;
    std::string headings;           // comma-separated
    std::vector<std::string> rows;  // each comma-separated
};
RankingReply readRanking(InputMessage* message);

class ActivityRankLayer : public ActivityDialog,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
public:
    static constexpr engine::Size kPanelSize{644, 416};
    static constexpr float kHeaderHeight = 38;
    static constexpr int kVisibleRows = 10;
    static constexpr engine::Color4B kOddRow{0, 0, 0, 220};
    static constexpr engine::Color4B kEvenRow{28, 28, 28, 255};

    static ActivityRankLayer* create(std::string_view title, std::string_view key);
    bool init(std::string_view title, std::string_view key);

    void requestOpenRanking(std::string_view key);
    void responeOpenRanking(InputMessage* message);
    // Nothing calls it: the frame's own close button closes the window.
    virtual void cloaseButtonEvent(engine::Ref*, uint32_t) {}  // NOLINT(bugprone-virtual-near-miss)

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    const std::string& rankKey() const { return m_rankKey; }
    UIPanelBox* header() const { return m_header; }
    engine::TableView* tableView() const { return m_tableView; }

protected:
    void buildContent(engine::Node* content) override;
    void dropContent() override;

private:
    float columnCentre(int column) const;

    std::string m_rankKey;
    RequestBook<std::string> m_rankAsks{msg::kOpenRanking};
    std::vector<std::string> m_rows;
    int m_columns = 0;
    UIPanelBox* m_panel = nullptr;             // in the content
    UIPanelBox* m_header = nullptr;            // in the panel
    engine::TableView* m_tableView = nullptr;  // in the panel
};
