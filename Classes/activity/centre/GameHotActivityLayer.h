// The activity centre: the events the server runs now, listed by name on the left, and the page
// of the selected event on the right, which fetches and draws its own content. Up to five events
// are a column of buttons; more scroll in a table, where a name too long for its row slides to
// show its end while the row is selected.
//
// The list is asked for each time the window enters the scene; the selection and the table's
// scroll survive a new list, so a window that was covered comes back as the player left it.
#pragma once

#include <optional>
#include <vector>

#include "activity/centre/ActivityList.h"
#include "activity/centre/HotActivityBase.h"
#include "base/MessageHandlers.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"

class GameHotActivityLayer : public HotActivityBase,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr engine::Size kSize{694, 518};
    static constexpr engine::Size kPageSize{470, 420};
    static constexpr engine::Size kCellSize{170, 75};
    static constexpr engine::Size kTableSize{170, 380};
    static constexpr int kMaxColumnEntries = 5;
    static constexpr int kFirstButtonTag = 111;
    static constexpr int kFirstHighlightTag = 999;
    static constexpr int kCellHighlightTag = 111;
    static constexpr int kCellNameTag = 100;
    // How far a name may overhang its row before it slides.
    static constexpr float kSlideSlack = 5;

    static GameHotActivityLayer* create() { return engine::create<GameHotActivityLayer>(); }
    // The open centre; with none open, a window that is never shown.
    static GameHotActivityLayer* shareInstance();

    bool init() override;
    ~GameHotActivityLayer() override;

    void requestOpenHotActivities();
    void responeOpenHotActivities(InputMessage* message);
    void createSubLayer();
    void ButtonCallBack(engine::MenuItem* sender);

    engine::Size cellSizeForTable(engine::TableView* table) override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    const std::vector<ActivityList>& activities() const { return m_activityList; }
    int selectedIndex() const { return m_iTouchIndex; }
    engine::Node* pageArea() const { return m_pageArea; }
    // The page shown now, or null.
    engine::Node* page() const;
    engine::TableView* tableView() const { return m_tableView; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct NotShown {};
    bool init(NotShown) { return true; }
    template <class T, class... Args>
    friend T* engine::create(Args&&...);

    void buildColumn();
    void buildTable();
    void addOrnaments(engine::Vec2 above, engine::Vec2 below);
    void showHighlights();
    void slideName(engine::Node* name);
    // Whether the page shown belongs to the selected event.
    bool pageShowsSelection() const;
    // Notes where the table is scrolled to, for the table built next.
    void keepTableScroll();

    std::vector<ActivityList> m_activityList;
    engine::Node* m_pageArea = nullptr;        // in the inner background while shown
    engine::Node* m_listDisplay = nullptr;     // the column or the table with its ornaments
    engine::TableView* m_tableView = nullptr;  // in m_listDisplay, with six events or more
    int m_iTouchIndex = 0;
    std::optional<engine::Vec2> m_tableOffset;  // of the last table, while none is shown
    bool m_firstPagePending = true;
    int m_shownActivityId = 0;
    int m_shownPageKind = -1;
    MessageHandlers m_handlers{this};
};
