// The world map of nations, a body of the main screen: one big picture of the world with the
// area buildings on it, dragged with a finger. A building opens its area's panel; from there the
// player enters the area, moves home to it or donates; the guide has the player choose a force.
//
// The areas come from the server on the first showing and are kept for the layer's life, so a
// map shown again draws from them without asking again; the cool-downs stay counted from their
// replies.
#pragma once

#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameBackgroundMap.h"
#include "common/RequestBook.h"
#include "ui/GameTouchMenu.h"
#include "world/worldmap/AreaDto.h"
#include "world/worldmap/WorldMessages.h"

class GameWorldAreaMenuItem;
class GameWorldDonatePanel;
class GameWorldChoiceNactionPanel;

class GameWorldLayer : public GameBackgroundMap {
public:
    static constexpr float kMapScale = 1.5f;
    static constexpr const char* kMapPicture = "world/dt_sj.png";
    static constexpr const char* kHomeMarker = "area/dt_yqs_dqxz.png";
    static constexpr int kMarkerZ = 5;
    static constexpr int kMarkerTag = 5;
    static constexpr engine::Color3B kEnterableTint{255, 255, 0};
    // Where the map looks when no area is home: the building of area 2.
    static constexpr engine::Vec2 kDefaultFocus{328.5f, 119.5f};
    static constexpr int kAreaGuideRect = 91;

    static GameWorldLayer* create() { return engine::create<GameWorldLayer>(); }
    bool init() override { return initWorldLayer(); }
    bool initWorldLayer();
    ~GameWorldLayer() override;

    // The handler of every message of the map.
    virtual void onMsg(InputMessage* message);

    void menuItemWorldAreaCallBack(engine::MenuItem* sender);
    void onEnterArea(engine::Ref* sender, uint32_t controlEvent);
    void onMigrateArea(engine::Ref* sender, uint32_t controlEvent);
    void onDonateArea(engine::Ref* sender, uint32_t controlEvent);
    void onDonate(GameWorldDonatePanel* panel);
    void onChooseForce(GameWorldChoiceNactionPanel* panel);

    const std::vector<AreaDto>& areas() const { return m_areas; }
    int selectedArea() const { return m_selectedArea; }
    GameTouchMenu* areaMenu() const { return m_areaMenu; }
    GameWorldAreaMenuItem* areaItem(int areaId) const;
    engine::Sprite* homeMarker() const { return m_marker; }
    // When the cool-downs were last counted from (milliseconds of the game's clock).
    long long cooldownBaseMs() const { return m_cooldownBaseMs; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildMap();
    void showGuide();
    void applyAreaList();
    void onAreaList(InputMessage* message);
    void onDonateOptions(InputMessage* message);
    void onDonated(InputMessage* message);
    void onForceChosen(InputMessage* message);
    void onMovedHome();
    void askToMove(int areaId);
    void showTown();
    void showArea(int areaId);
    long long elapsedSinceCooldowns() const;

    std::vector<AreaDto> m_areas;
    long long m_donateCooldownMs = 0;
    long long m_migrateCooldownMs = 0;
    long long m_cooldownBaseMs = 0;
    int m_selectedArea = 0;
    int m_chosenForce = 0;
    GameTouchMenu* m_areaMenu = nullptr;  // child while the map is shown
    engine::Sprite* m_marker = nullptr;   // child while the map is shown
    engine::WeakRef<GameWorldChoiceNactionPanel> m_forceChoice;
    // The area each move and each donation's options were asked for: neither answer names it, and
    // the player may have tapped another area by the time a late one comes.
    RequestBook<int> m_moveAsks{msg::kWorldMigrate};
    RequestBook<int> m_donateAsks{msg::kWorldDonateOptions};
    MessageHandlers m_handlers{this};
};
