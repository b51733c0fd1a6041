// A body of the main screen that shows one numbered page of places on a map the player drags:
// the map is built each time the screen is shown, with the pager at the bottom centre. A page the
// pager moves to is always fetched anew; a page already fetched is drawn from what was kept.
//
// `AreaFieldLayer` adds the numbered fields that reply 430001 names (an area's cities, the
// mines): the entry reply names the field, its first page and its page count.
#pragma once

#include <string>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameBackgroundMap.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "ui/GameAreaPageControl.h"

class PagedMapLayer : public GameLayer {
public:
    // The page chosen on the pager; pages outside 1..count are ignored.
    void controlPageCallback(engine::Ref* sender, int page);

    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    bool pageStale() const { return m_pageStale; }
    GameBackgroundMap* map() const { return m_map; }
    GameAreaPageControl* pager() const { return m_pager; }

protected:
    // The pictures of the map (two frames of a sheet) and the pager's kind and tag.
    struct MapLook {
        const char* sheet;
        const char* leftHalf;
        const char* rightHalf;
        GameAreaPageType kind;
        int pagerTag = engine::Node::kInvalidTag;
    };
    explicit PagedMapLayer(const MapLook& look) : m_look(look) {}

    // Builds the map and the pager; run on entering the scene.
    void addMapAndPager();
    // Drops the handlers and every child; run on leaving the scene.
    void removeMapAndPager();
    // Draws the kept page, or asks for it when it is stale.
    void postCurrentPageData();
    // The pager's title and count from the prefix, the page and the page count.
    void refreshPager();

    virtual void requestPage() = 0;
    virtual void drawPage() = 0;

    std::string m_pagePrefix;  // what the pager's title starts with
    int m_currentPage = 1;
    int m_pageCount = 1;
    bool m_pageStale = true;
    GameBackgroundMap* m_map = nullptr;      // child while shown
    GameAreaPageControl* m_pager = nullptr;  // child while shown
    MessageHandlers m_handlers{this};

private:
    MapLook m_look;
};

class AreaFieldLayer : public PagedMapLayer {
public:
    int areaId() const { return m_areaId; }

protected:
    AreaFieldLayer(const MapLook& look, int pageRequest) : PagedMapLayer(look), m_pageAsks(pageRequest) {}

    // Reply 430001: the field, its name, its first page and its page count; the page is fetched.
    void onEntered(InputMessage* message);
    // Asks the page of the field with the page request id.
    void requestPage() override;
    // Whether the page reply now arriving is of the field and page shown: a late page the pager
    // has left is not drawn under the page shown now.
    bool answersShownPage();

    int m_areaId = 0;
    std::string m_unused;
    bool m_entered = false;  // the entry reply has arrived

private:
    RequestBook<std::pair<int, int>> m_pageAsks;  // field, page
};
