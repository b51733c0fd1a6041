// The help window's first tab: the FAQ categories in a striped list; touching one slides its
// questions in over the list, and "返回" slides them out again.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class CommonSubLayer;
class UIButtonObject;

class HelpCommonLayer : public engine::Layer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    // One FAQ category; the client uses the id, the count and the name and keeps the rest.
    struct FAQData {
        int id = 0;  // sent back as kind_id
        int gameTypeId = 0;
        int langId = 0;
        int count = 0;  // questions in the category
        std::string name;
        int sortId = 0;
        int copyFrom = 0;
    };
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kVisibleRows = 8;

    static HelpCommonLayer* create(engine::Size size);
    bool init(engine::Size size);

    void requestFAQClassify();
    int responeFAQClassify(const char* body);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    const std::vector<FAQData>& categories() const { return m_categories; }
    engine::TableView* table() const { return m_table; }
    CommonSubLayer* openList() const { return m_subLayer; }
    bool isListOpen() const { return m_listOpen; }
    UIButtonObject* backButton() const { return m_backButton; }
    // Drops the categories and any question list, so that the next showing of the tab asks for
    // them again; the window calls it when another tab takes the tab's place.
    void startAfresh();

protected:
    void onEnter() override;

private:
    void rebuildTable();
    void openCategory(const FAQData& category);
    void onBack(engine::Ref* sender, uint32_t controlEvent);
    void removeList();

    std::vector<FAQData> m_categories;
    engine::Node* m_panel = nullptr;         // child
    engine::Node* m_host = nullptr;          // the slide-in viewport, child of the panel
    engine::Node* m_hostContent = nullptr;   // child of the host
    engine::TableView* m_table = nullptr;    // child of the panel
    CommonSubLayer* m_subLayer = nullptr;    // child of the host's content
    UIButtonObject* m_backButton = nullptr;  // child
    int m_selected = -1;
    int m_kindId = 0;
    int m_kindCount = 0;
    bool m_listOpen = false;
};
