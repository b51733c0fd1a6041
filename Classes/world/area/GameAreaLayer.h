// A world area, a body of the main screen: one page of up to sixteen player cities on a map that
// the player drags, paged with the pager at the bottom. Each city is a name plate tinted by the
// viewer's relation to its owner; tapping one opens its panel, whose actions mail, duel, attack,
// escort or sign. Details already fetched are kept until an action or the next showing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/RequestBook.h"
#include "world/area/AreaMessages.h"
#include "world/common/AreaMap.h"
#include "world/common/PagedMapLayer.h"

class GameAreaLayer : public AreaFieldLayer {
public:
    static constexpr int kSlotCount = 16;
    static const std::array<areamap::Slot, kSlotCount> areaSlotTable;
    static const std::array<engine::Vec2, kSlotCount> areaMarkerTable;

    GameAreaLayer();
    // `area` -2 asks for the player's own area.
    static GameAreaLayer* create(int area) { return engine::create<GameAreaLayer>(area); }
    using GameLayer::init;
    virtual bool init(int area);
    ~GameAreaLayer() override;

    // The handler of the signature's answer.
    virtual void onMsg(InputMessage* message);

    void menuPlayerLabelCallFunc(engine::Ref* sender);
    void controlFuncCallback(engine::Ref* sender, uint32_t controlEvent);

    // The number the area was asked for with.
    int requestedArea() const { return m_requestedArea; }
    const std::vector<AreaCityDto>& cities() const { return m_cities; }
    const std::vector<CityInfoDto>& cityInfoCache() const { return m_cityInfoCache; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onPage(InputMessage* message);
    void onCityInfo(InputMessage* message);
    void drawPage() override { createInterface(); }
    void createInterface();
    void showGameAreaInfo(const CityInfoDto& info);
    void dropCachedSelection();
    void dropCachedPlayer(int64_t playerId);
    void attack();
    void sign();

    int m_requestedArea = 0;
    std::vector<AreaCityDto> m_cities;
    std::vector<CityInfoDto> m_cityInfoCache;
    int m_selectedSlot = 0;
    int64_t m_selectedPlayerId = 0;
    std::string m_selectedPlayerName;
    // Where each city whose details were asked was tapped: area, page, slot.
    RequestBook<std::array<int, 3>> m_cityAsks{msg::kAreaCityInfo};
};

// The plate colour of a relation, 1-8; grey for any other.
engine::Color3B GetHostility_Color(int relation);
