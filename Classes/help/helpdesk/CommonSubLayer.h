// The questions of one FAQ category, eight rows to a page, the next page asked for as soon as the
// last loaded question scrolls into view; touching a question opens its answer.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class CommonSubLayer : public engine::Layer,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    struct Entry {
        int id = 0;
        std::string question;
    };
    static constexpr int kPageSize = 8;
    static constexpr int kFrameTag = 1;

    static CommonSubLayer* create(int kindId, int count, engine::Size size);
    bool init(int kindId, int count, engine::Size size);

    void requestGetSubFAQList(int kindId, int page, int pageSize);
    // The answer to the request of `page`.
    int responeGetSubFAQList(int page, const char* body);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    const std::vector<Entry>& entries() const { return m_entries; }
    int totalPages() const { return m_totalPages; }
    int currentPage() const { return m_currentPage; }
    engine::TableView* table() const { return m_table; }

protected:
    void onEnter() override;

private:
    // Asks for the next page unless one is on its way or all have come.
    void requestNextPage();

    int m_kindId = 0;
    int m_count = 0;
    std::vector<Entry> m_entries;
    int m_totalPages = 1;
    // The last page that arrived, and whether a request is on its way: a page counts only when it
    // arrives, so a rebuilt row never asks twice or skips a page.
    int m_currentPage = 0;
    bool m_pagePending = false;
    // A request that never came back (a failure is silent) no longer holds up the paging once
    // the wait would have given up.
    long long m_pendingSince = 0;
    int m_selected = -1;
    engine::TableView* m_table = nullptr;  // child
};
