// The rankings: generals by combat power, players by reputation and legions, five entries a page
// as the player scrolls, with his own standing under the list. A general's row opens its detail.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBaseLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "social/rank/RankMessages.h"

// Declares a dialog that acts as data source and delegate of a table view and keeps the state of
// three rankings side by side. m_tab names the current one, and the arrays of three hold a page, a
// page count and flags for each Tab value. The rows sit in three vectors, because each ranking has
// its own record type, request and reply method.
class GameRankLayer : public GameDialogBaseLayer,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    // The values run from 0 without a gap, to match the arrays of three below; a fourth ranking
    // would need each of those arrays lengthened and a row vector of its own.
    enum Tab : int { kGenerals = 0, kReputation = 1, kLegions = 2 };

    static GameRankLayer* create();
    bool init() override;

    void onEnter() override;
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void onMenuSelect(int tab);
    void requestRankOfJiaJiang(int zero, int page, int count);
    void requestRankOfShengW(int zero, int page, int count);
    void requestRankOfBangP(int zero, int page, int count);
    void responeRankOfJiaJiang(InputMessage* message);
    void responeRankOfShengW(InputMessage* message);
    void responeRankOfBangP(InputMessage* message);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::TableView* tableView() const { return m_table; }
    // The own-standing values under the list.
    engine::Label* firstValue() const { return m_values[0]; }
    // Like firstValue, this is null until the label is made, because m_values starts zeroed.
    engine::Label* secondValue() const { return m_values[1]; }

    int m_tab = kGenerals;
    // Pages count from 1, while the page counts start at 0.
    int m_pages[3] = {1, 1, 1};
    int m_pageCounts[3] = {0, 0, 0};
    bool m_firstReply[3] = {true, true, true};
    std::vector<MyrmidonInfoDto> m_generals;
    std::vector<ReputationDto> m_reputations;
    std::vector<FactionDto> m_factions;
    // -1 is no valid row index, so at first no row is selected.
    int m_selectedIndex = -1;

private:
    void drawBgLayer();
    void addLabel();
    void addMenu();
    void onMyrmidonMenuSelect();
    void onReputationMenuSelect();
    void onFactionMenuSelect();
    // The reference to an array of six makes the compiler reject a title list of another length,
    // in step with m_titles.
    void setColumns(const char* const (&titles)[6], const char* first, const char* second);
    void addLabelToJiaJiangList(engine::Node* cell, int index);
    void addLabelToShengwList(engine::Node* cell, int index);
    void addLabelToBangpList(engine::Node* cell, int index);
    void addRowLabels(engine::Node* cell, int index, const std::string (&texts)[6]);
    int loadedCount() const;
    void requestPage(int tab, int page);
    void afterReply(int tab);

    engine::Node* m_frame = nullptr;  // child
    engine::Label* m_titles[6] = {};  // in the header bar
    engine::Label* m_captions[2] = {};
    engine::Label* m_values[2] = {};
    engine::TableView* m_table = nullptr;  // in the frame
    float m_columnWidth = 0;
    bool m_pageAsked[3] = {false, false, false};
    // Declared last, so it is destroyed first, while the vectors and flags above still exist.
    MessageHandlers m_handlers{this};
};
