// What the two goods-page cells of the activity centre share: a header, the event's description
// and a vertical paged view of goods pages, fetched when the cell enters the stage and again
// after every page request.
#pragma once

#include "activity/goods/GoodsMessages.h"
#include "activity/pages/CentrePage.h"
#include "base/MessageHandlers.h"

class GamePageView;

class GoodsEventCell : public CentrePage {
public:
    static constexpr int kTipZ = 999;

    // Sends 681002 for the cell's event.
    void requestActivityInfo();
    void responeActivityInfo(InputMessage* message);

    virtual PageType pageType() const = 0;
    const std::vector<PageData>& pages() const { return m_pages; }
    GamePageView* pageView() const { return m_pageView; }

protected:
    void onEnter() override;
    void onExit() override;
    // Kind 3 draws only the first header pair.
    virtual bool drawsSecondHeader() const = 0;

private:
    void drawHeader(const GoodsEventInfo& info);
    void drawDescription(const std::string& text);
    void drawPages();

    MessageHandlers m_handlers{this};
    std::vector<PageData> m_pages;
    GamePageView* m_pageView = nullptr;  // in the panel, a child
};
