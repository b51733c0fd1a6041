// The mines, a body of the main screen: one page of sixteen mines on a map the player drags,
// with the holders' name plates. Tapping a mine opens its panel to take it by a fight, give it up
// or hold it anonymously. Details already fetched are kept until an action on that mine.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameBackgroundMap.h"
#include "common/GameLayer.h"
#include "ui/GameAreaPageControl.h"
#include "world/common/AreaMap.h"
#include "world/forest/ForestMessages.h"

class GameForestLayer : public GameLayer {
public:
    static constexpr int kSlotCount = 16;
    static constexpr int kPagerTag = 130;
    static constexpr int kPlateTag = 132;  // on this map the plates carry the tag the area gives its menu
    static constexpr int kMenuTag = 133;
    static const std::array<areamap::Slot, kSlotCount> mineSlotTable;
    static const std::array<engine::Vec2, kSlotCount> mineLabelTable;

    static GameForestLayer* create() { return engine::create<GameForestLayer>(); }
    bool init() override;
    ~GameForestLayer() override;

    // The handler of the three actions' answers.
    virtual void onMsg(InputMessage* message);

    void controlPageCallback(engine::Ref* sender, int page);
    void menuPlayerLabelCallFunc(engine::Ref* sender);
    void controlFuncCallback(engine::Ref* sender, uint32_t controlEvent);

    int areaId() const { return m_areaId; }
    int currentPage() const { return m_currentPage; }
    bool pageStale() const { return m_pageStale; }
    const std::vector<AreaForestDto>& mineInfoCache() const { return m_mineInfoCache; }
    GameBackgroundMap* map() const { return m_map; }
    GameAreaPageControl* pager() const { return m_pager; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onEntered(InputMessage* message);
    void onPage(InputMessage* message);
    void onMineInfo(InputMessage* message);
    void postCurrentPageData();
    void drawByData();
    void showGameForestInfo(const AreaForestDto& mine);
    void dropCachedSelection();

    int m_areaId = 0;
    std::string m_areaName;
    std::string m_unused;
    int m_currentPage = 1;
    int m_pageCount = 1;
    int m_selectedSlot = 0;
    std::vector<AreaCityDto> m_mines;
    std::vector<AreaForestDto> m_mineInfoCache;
    GameBackgroundMap* m_map = nullptr;      // child while shown
    GameAreaPageControl* m_pager = nullptr;  // child while shown
    bool m_entered = false;
    bool m_pageStale = true;
    MessageHandlers m_handlers{this};
};
