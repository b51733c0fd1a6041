/*
 * Runs the life of a numbered map page: map and pager are built together, and a page change marks
 * the page stale so that postCurrentPageData asks for it instead of drawing the kept one.
 * AreaFieldLayer supplies the asking, keyed by field and page, and uses the same pair to tell
 * whether a reply still matches the screen.
 */
#include "world/common/PagedMapLayer.h"

#include "common/Request.h"
#include "engine/scene/Director.h"
#include "world/area/AreaMessages.h"
#include "world/common/AreaMap.h"

void PagedMapLayer::addMapAndPager() {
    m_map = areamap::addMap(this, m_look.sheet, m_look.leftHalf, m_look.rightHalf);
    m_pager = GameAreaPageControl::create(m_look.kind, this, &PagedMapLayer::controlPageCallback);
    m_pager->setIgnoreAnchorPointForPosition(false);
    m_pager->setAnchorPoint({0.5f, 0});
    m_pager->setPosition(engine::Director::instance().winSize().width / 2, 0);
    addChild(m_pager, 1, m_look.pagerTag);
}

void PagedMapLayer::removeMapAndPager() {
    // The handlers go first, so no reply is handled while the children are being removed. The
    // pointers are cleared because they refer to those children; refreshPager relies on the null.
    m_handlers.clear();
    removeAllChildren(true);
    m_map = nullptr;
    m_pager = nullptr;
}

void PagedMapLayer::postCurrentPageData() {
    if (m_pageStale) {
        requestPage();
    } else {
        drawPage();
    }
}

void PagedMapLayer::controlPageCallback(engine::Ref*, int page) {
    if (page < 1 || page > m_pageCount) return;
    m_currentPage = page;
    m_pageStale = true;
    postCurrentPageData();
}

void PagedMapLayer::refreshPager() {
    if (m_pager) m_pager->setInitData(m_pagePrefix, m_currentPage, m_pageCount);
}

void AreaFieldLayer::onEntered(InputMessage* message) {
    AreaEntry entry = readAreaEntry(message);
    m_areaId = entry.areaId;
    m_pagePrefix = std::move(entry.areaName);
    m_currentPage = entry.currentPage;
    m_pageCount = entry.pageCount;
    m_unused = std::move(entry.unused);
    m_entered = true;
    // Set before posting, so entering a field leads to a request even if a page was kept from
    // before.
    m_pageStale = true;
    refreshPager();
    postCurrentPageData();
}

void AreaFieldLayer::requestPage() {
    m_pageAsks.askLocked({m_areaId, m_currentPage}, m_areaId, m_currentPage);
}

bool AreaFieldLayer::answersShownPage() {
    // No recorded question, or a different pair, means no: if field 7 page 2 was asked and the
    // pager is now on 3, the reply is refused.
    std::optional<std::pair<int, int>> asked = m_pageAsks.answer();
    return asked && *asked == std::pair(m_areaId, m_currentPage);
}
