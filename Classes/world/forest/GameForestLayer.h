// The mines, a body of the main screen: one page of sixteen mines on a map the player drags,
// with the holders' name plates. Tapping a mine opens its panel to take it by a fight, give it up
// or hold it anonymously. Details already fetched are kept until an action on that mine.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/RequestBook.h"
#include "world/common/AreaMap.h"
#include "world/common/PagedMapLayer.h"
#include "world/forest/ForestMessages.h"

class GameForestLayer : public AreaFieldLayer {
public:
    static constexpr int kSlotCount = 16;
    static constexpr int kPagerTag = 130;
    static constexpr int kPlateTag = 132;  // on this map the plates carry the tag the area gives its menu
    static constexpr int kMenuTag = 133;
    static const std::array<areamap::Slot, kSlotCount> mineSlotTable;
    static const std::array<engine::Vec2, kSlotCount> mineLabelTable;

    GameForestLayer();
    static GameForestLayer* create() { return engine::create<GameForestLayer>(); }
    bool init() override;
    ~GameForestLayer() override;

    // The handler of the three actions' answers.
    virtual void onMsg(InputMessage* message);

    void menuPlayerLabelCallFunc(engine::Ref* sender);
    void controlFuncCallback(engine::Ref* sender, uint32_t controlEvent);

    const std::vector<AreaForestDto>& mineInfoCache() const { return m_mineInfoCache; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onPage(InputMessage* message);
    void onMineInfo(InputMessage* message);
    void drawPage() override { drawByData(); }
    void drawByData();
    void showGameForestInfo(const AreaForestDto& mine);
    void dropCachedSelection();

    int m_selectedSlot = 0;
    std::vector<AreaCityDto> m_mines;
    std::vector<AreaForestDto> m_mineInfoCache;
    // Where each mine whose details were asked was tapped: page, slot.
    RequestBook<std::array<int, 2>> m_mineAsks{msg::kForestInfo};
};
