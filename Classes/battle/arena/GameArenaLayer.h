// The arena ("比武大擂台"): the player's rank and its reward, today's challenges, a row of
// opponents to challenge, the win streak and last season's rewards, and the battle reports. The
// server decides every outcome; a challenge is answered with a report and a battle replayed over
// the window, which refreshes itself when the replay closes.
#pragma once

#include "base/MessageHandlers.h"
#include "battle/arena/ArenaMessages.h"
#include "common/CoolDown.h"
#include "common/GameDialogBase.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"

class UIButtonObject;
class UIPanelBox;
class UITimeController;
class GameLabelTTF;
class PlayerCell;
namespace engine {
class ScrollView;
}

class GameArenaLayer : public GameDialogBase, public GameTempLayer {
public:
    static GameArenaLayer* create();
    bool init() override;

    // ---- Requests and buttons ----
    void requestOpenArena();
    // The cool-down box's clear icon: asks the price of clearing.
    void requestClearCDCost(engine::Ref* sender, uint32_t event);
    // Clears it, once the price was checked and confirmed.
    void requestClearCD();
    void introBtnCallBack(engine::Ref* sender, uint32_t event);
    void combWinBtnCallBack(engine::Ref* sender, uint32_t event);
    void lastSeasonBtnCallBack(engine::Ref* sender, uint32_t event);
    // Appends a card at the right end of the row and scrolls it into view.
    void addNewPlayerCell(PlayerCell* cell);

    // ---- Replies ----
    void responeOpenArena(InputMessage* message);
    void responeFightReport(InputMessage* message);
    void responeGetCombWinReward(InputMessage* message);
    void responeGetLastSeasonReward(InputMessage* message);
    void responeInfo(InputMessage* message);
    void responeClearCDCost(InputMessage* message);
    void responeClearCD(InputMessage* message);
    void timeIsOver();

    // ---- For tests ----
    std::vector<PlayerCell*> cards() const;
    UITimeController* coolDownBox() const { return m_coolDown; }
    UIButtonObject* streakButton() const { return m_streakBtn; }
    UIButtonObject* seasonButton() const { return m_seasonBtn; }
    engine::ScrollView* reportView() const { return m_reportView; }
    engine::Node* opponentBox() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildPanels();
    void drawMainPanel();
    void drawStreakPanel();
    void drawReportPanel();
    void layOutCards(const ArenaState& state);
    void applyLabels(const ArenaState& state);
    void applyCoolDown(const ArenaState& state);
    void applyStreakPanel(const ArenaState& state);
    CoolDown::Ask clearQuestion(int cost);

    MessageHandlers m_reportHandlers{this};  // from construction: reports arrive under the replay
    MessageHandlers m_handlers{this};        // while in the scene
    CoolDown m_clear{this, CoolDown::kQueueClear};
    // The rules this arena asked for: a closed arena's late rules open no pop-up over the next.
    RequestBook<int> m_rulesAsks{msg::kArenaRules};

    UIPanelBox* m_mainPanel = nullptr;
    UIPanelBox* m_reportPanel = nullptr;
    UIPanelBox* m_streakPanel = nullptr;
    engine::ScrollView* m_reportView = nullptr;  // built once, in the report panel
    engine::ScrollView* m_cardView = nullptr;    // rebuilt with the main panel
    engine::RefPtr<engine::Node> m_cardContainer;
    GameLabelTTF* m_challengesLabel = nullptr;
    GameLabelTTF* m_rankLabel = nullptr;
    GameLabelTTF* m_rankRewardLabel = nullptr;
    UITimeController* m_coolDown = nullptr;
    UIButtonObject* m_streakBtn = nullptr;
    UIButtonObject* m_seasonBtn = nullptr;
    float m_cardBoxWidth = 0;
    int m_streakStage = 0;
};
