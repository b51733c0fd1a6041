// An experience map, a body of the main screen: a force's armies along a road on a map the player
// drags, opening one after another; the next to beat carries a blinking flag. An army shows its
// details and can be fought; a group of armies on one place opens a chooser; a beaten chief may be
// recruited. The bar at the bottom shows the progress and leads to neighbouring maps.
//
// The map puts itself on screen: created, it asks for its map and replaces the main screen's body
// with itself when the first answer arrives.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameBackgroundMap.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "world/experience/ExperienceMessages.h"

class GameExperiencNPC;
class GameExperiencControl;
class GameExperiencGroupNPC;
class GameExperiencePanel;

class GameExperienceLayer : public GameLayer {
public:
    static constexpr int kLastMap = 18;
    static constexpr int kFirstMap = 14;  // new players' map: no HP or energy checks
    static constexpr float kMapScale = 1.5f;
    static constexpr int kMapTag = 1;
    static constexpr int kNpcMenuPriority = -121;
    static constexpr int kFlagZ = 49;
    static constexpr int kFlagTag = 50;
    static constexpr int kFocusGuideRect = 1;
    // Bosses whose defeat moves the guide on, in order.
    static const std::array<const char*, 6> kBossNames;

    // Null, with a toast, for a map this version does not have.
    static GameExperienceLayer* create(int map);
    GameExperienceLayer();
    virtual bool initLayer(int map);
    ~GameExperienceLayer() override;

    virtual void onMsg(InputMessage* message);
    virtual void onExperienceMsg(InputMessage* message);

    void menuNpcClickCallFunc(engine::Ref* sender);
    void gameFight(engine::Ref* sender, uint32_t controlEvent);
    void callFightOver(char result);
    void controlPageCallback(engine::Ref* sender, int powerId);
    void recruitCallback(engine::Ref* sender, uint32_t controlEvent);

    int mapId() const { return m_mapId; }
    int state() const { return m_state; }
    int guideTrigger() const { return m_guideTrigger; }
    bool refreshAfterFight() const { return m_refreshAfterFight; }
    engine::Vec2 savedMapPosition() const { return m_savedMapPosition; }
    const std::vector<StructExperiencNPCDetails>& detailsCache() const { return m_detailsCache; }
    GameExperiencNPC* npcItem(int index) const;
    GameBackgroundMap* map() const { return m_map; }
    GameExperiencControl* bar() const { return m_bar; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void drawByData();
    void addFlag(GameExperiencNPC* item);
    void clearCacheMapData();
    void postData();
    void showGuide();
    void openDetails(int armyNumber);
    const StructExperiencNPCDetails* cachedDetails(int armyNumber) const;
    // Puts the panel of `m_details` over the map.
    void showDetailsPanel();
    void startFight(bool forceAttack);
    void setGuideTrigger(const StructExperiencNPCDetails& army);
    void onDetails(InputMessage* message);
    void onRecruitOffer(InputMessage* message);
    void onHelp(InputMessage* message);
    bool ownsMapMessage() const;

    int m_mapId = 0;
    int m_firstNpcRow = 0;
    std::string m_mapName;
    std::string m_mapKey;
    int m_progress = 0;
    std::array<std::string, 3> m_pictureNames;
    std::vector<PowerDto> m_powers;
    std::vector<ArmyDto> m_armies;
    std::map<int, GameExperiencNPC*> m_npcByIndex;  // items on the map while shown
    engine::WeakRef<GameExperiencGroupNPC> m_groupDialog;
    int m_state = 0;  // 0 not shown yet, 1 ready, 2 switching to another map
    StructExperiencNPCDetails m_details;
    std::vector<StructExperiencNPCDetails> m_detailsCache;
    // The armies whose details were asked: details name their army, and those of an army this map
    // did not ask for (a left map's, come late) open no panel here.
    RequestBook<int> m_detailsAsked{msg::kExperienceDetails, Answers::ByKey};
    int m_armyWanted = 0;  // the army last tapped: only its details open a panel
    engine::WeakRef<GameExperiencePanel> m_detailsPanel;
    // The army each challenge help was asked for.
    RequestBook<int> m_helpAsked{msg::kExperienceHelp};
    bool m_recruitKeep = false;
    bool m_recruitFlag = false;
    int m_recruitGeneralId = 0;
    int m_guideTrigger = 0;
    GameBackgroundMap* m_map = nullptr;     // child while shown
    GameExperiencControl* m_bar = nullptr;  // child while shown
    engine::Vec2 m_savedMapPosition{0, 0};
    bool m_dataReceived = false;
    bool m_refreshAfterFight = false;
    bool m_teamFightStarted = false;
    bool m_fightStartedHere = false;
    bool m_receivesResults = false;  // made the battle-result receiver by a fight of its own
    uint64_t m_mapToken = 0;
    MessageHandlers m_handlers{this};
};
