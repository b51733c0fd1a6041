// The camp war battlefield: the map of the three camps and their six roads, the players' figures
// walking to their sites turn by turn, the duels of each turn replayed short, and the march of
// those who reached an enemy camp. The server moves everyone and decides every duel; the screen
// asks for the next turn once the last duel of this one has ended.
#pragma once

#include <array>
#include <vector>

#include "base/MessageHandlers.h"
#include "battle/campwar/CampWarMessages.h"
#include "common/GameLayer.h"
#include "social/chat/ChatMsgDto.h"

class ForceFight;
class ForceFightRole;
class UITimeLabel;
namespace engine {
class Label;
}

class ForceFightLayer : public GameLayer {
public:
    static constexpr int kRoleData = 1;
    static constexpr int kFightData = 2;
    static constexpr int kChatPopupTag = 108;
    static constexpr int kMaxFiguresPerRoad = 200;

    // `startMillis`: the time until the war starts; 0 or less, it has started.
    static ForceFightLayer* create(long long startMillis);
    using GameLayer::init;
    bool init(long long startMillis);
    ~ForceFightLayer() override;

    void initLayer();
    void drawLayer();
    // Reads one figure record and places its figure on the road; null when the road or the site
    // is not on the map.
    ForceFightRole* createRole(int roadId, InputMessage* message);
    void requestAllRoadReport();
    void responeAllRoadReport(InputMessage* message);
    void fightingOverCallBack(const std::string& text);
    void roleEndingAction();
    void timeIsOverCallBack();
    void requestExitGame();
    void responeExitGame(InputMessage* message);
    void closeButtonEvent(engine::Ref* sender, uint32_t event);
    void closeTipHandle(bool ok);
    void lookGroupPlayerCallback(engine::Ref* sender);
    void controlChatButtonCallback(engine::Ref* sender, uint32_t event);
    void chatPushMessageCallback(ChatMsgDto line);

    // ---- For tests ----
    bool started() const { return m_started; }
    int turns() const { return m_turns; }
    int duelsOfTurn() const { return m_duels; }
    int duelsEnded() const { return m_duelsEnded; }
    engine::Node* road(int roadId) const;
    engine::Node* map() const { return m_map; }
    std::vector<ForceFightRole*> figures(int roadId) const;
    std::vector<ForceFight*> duels(int roadId) const;
    engine::Node* comradesMenu() const { return m_comrades; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void readRoad(InputMessage* message);
    void after(float seconds, void (ForceFightLayer::*then)());

    MessageHandlers m_handlers{this};
    engine::Node* m_map = nullptr;
    std::array<engine::Label*, 3> m_flagLabels{};  // camps bq, nq, xc
    UITimeLabel* m_countdown = nullptr;
    engine::Node* m_comrades = nullptr;
    bool m_started = false;
    int m_duels = 0;
    int m_duelsEnded = 0;
    int m_turns = 0;
    std::vector<int> m_flags;
};
