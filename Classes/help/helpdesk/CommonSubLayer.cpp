/*
 * Loads the questions of one category page by page into m_entries and shows them in a table that
 * is created with the first readable answer. Paging is driven by drawing: when tableCellAtIndex
 * builds the row of the last loaded question, requestNextPage asks for the following page.
 * m_currentPage advances only when a page arrives, and m_pagePending with m_pendingSince keeps the
 * redrawing of rows from sending the same request over and over.
 */
#include "help/helpdesk/CommonSubLayer.h"

#include "base/util/TimeFunctions.h"
#include "common/GameLayerManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "help/helpdesk/HelpAnswerLayer.h"
#include "help/service/HelpDesk.h"
#include "help/service/HelpJson.h"

namespace {
constexpr long long kGiveUpMilliseconds = 20000;
}

CommonSubLayer* CommonSubLayer::create(int kindId, int count, engine::Size size) {
    return engine::create<CommonSubLayer>(kindId, count, size);
}

bool CommonSubLayer::init(int kindId, int count, engine::Size size) {
    if (!engine::Layer::init()) return false;
    m_kindId = kindId;
    m_count = count;
    setContentSize(size);
    return true;
}

void CommonSubLayer::onEnter() {
    engine::Layer::onEnter();
    if (!getChildByTag(kFrameTag)) addChild(help::framedPanel(contentSize()), 0, kFrameTag);
    // Page 0 means that nothing has arrived yet, so coming back to the stage after a failed first
    // request tries again.
    if (m_currentPage == 0) requestNextPage();
    setTouchEnabled(true);
}

void CommonSubLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

bool CommonSubLayer::onTouchBegan(engine::Touch* touch) {
    // Whatever falls on the list stays with it: the categories beneath cannot be touched.
    engine::Vec2 at = convertTouchToNodeSpace(touch);
    engine::Size size = contentSize();
    return isVisible() && at.x >= 0 && at.y >= 0 && at.x < size.width && at.y < size.height;
}

void CommonSubLayer::requestGetSubFAQList(int kindId, int page, int pageSize) {
    m_pagePending = true;
    m_pendingSince = millisecondNow();
    // The page asked for travels in the callback, since the answer is matched against it and not
    // against anything in the body.
    help::request(help::tag::kFaqList, help::kFaq, "List",
                  {{"kind_id", std::to_string(kindId)},
                   {"page", std::to_string(page)},
                   {"ps", std::to_string(pageSize)}},
                  this, [this, page](const char* body) { return responeGetSubFAQList(page, body); });
}

void CommonSubLayer::requestNextPage() {
    // Before the first answer this compares 0 with the initial total of 1, which lets page 1
    // through.
    if (m_currentPage >= m_totalPages) return;
    if (m_pagePending && millisecondNow() - m_pendingSince < kGiveUpMilliseconds) return;
    requestGetSubFAQList(m_kindId, m_currentPage + 1, kPageSize);
}

int CommonSubLayer::responeGetSubFAQList(int page, const char* body) {
    // A page asked again once the wait gave up answers twice: the second answer, or any page but
    // the next, is not listed.
    if (page != m_currentPage + 1) return 0;
    // Cleared after the page check, so a late duplicate of page 1 does not end the wait for page
    // 2, and before parsing, so a page with an unreadable body can be asked for again at once.
    m_pagePending = false;
    auto root = helpjson::parse(body ? body : "");
    if (!root) return 0;
    const Json::Value& data = helpjson::member(*root, "data");
    m_totalPages = std::max(1, helpjson::integer(helpjson::member(data, "page"), "total_page"));
    const Json::Value& list = helpjson::member(data, "list");
    unsigned received = 0;
    for (; list.isArray() && received < list.size(); ++received) {
        m_entries.push_back(
            {helpjson::decimal(list[received], "Id"), helpjson::text(list[received], "question")});
    }
    // Must come before reloadData below: the reload may build the last loaded row, which asks for
    // m_currentPage + 1 and would otherwise request this page again.
    ++m_currentPage;
    engine::log("help desk: {} questions received", received);
    if (!m_table) {
        m_selected = -1;
        engine::Size size = contentSize();
        m_table = engine::TableView::create(this, engine::Size{size.width, size.height - 2});
        m_table->setDelegate(this);
        m_table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
        addChild(m_table, 1);
    }
    m_table->reloadData();
    return 0;
}

engine::Size CommonSubLayer::cellSizeForTable(engine::TableView*) {
    return {contentSize().width - 2, contentSize().height / kPageSize};
}

unsigned CommonSubLayer::numberOfCellsInTableView(engine::TableView*) {
    // Counts the rows of all pages, loaded or not: with 3 pages there are 24 rows, and after page
    // 1 those from index 8 on are drawn without text.
    return static_cast<unsigned>(std::max(m_totalPages, 0) * kPageSize);
}

engine::TableViewCell* CommonSubLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // The last loaded question coming into view asks for the page after it.
    if (!m_entries.empty() && idx == m_entries.size() - 1) requestNextPage();
    std::string question = idx < m_entries.size() ? m_entries[idx].question : std::string();
    return help::stripedRow(cellSizeForTable(table), idx, question, static_cast<int>(idx) == m_selected);
}

void CommonSubLayer::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    unsigned idx = cell->idx();  // before the reload recycles the cell
    m_selected = static_cast<int>(idx);
    table->reloadData();
    // A row whose question has not arrived can be highlighted but opens nothing.
    if (idx >= m_entries.size()) return;
    if (HelpAnswerLayer* answer = HelpAnswerLayer::create(m_entries[idx].id))
        GameLayerManager::addLayer(answer, false);
}
