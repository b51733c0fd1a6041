// The legion war screen: the players in the room, the battle log, the player's figures, the time
// until the war ends and the button that starts matching. The player is in the room only once
// the server has announced his own entry; a battle replay may play over the screen, which keeps
// its lists meanwhile and redraws from them on return.
#pragma once

#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "engine/text/Label.h"
#include "legion/war/LegionWarRecords.h"
#include "legion/window/LegionMessages.h"

class GameChatScrollView;
class GameLabelTTF;
class UIButtonObject;
class UIRadio;
class UITimeLabel;

class GameLegionFightLayer : public GameDialogBase, public GameTempLayer {
public:
    // The log keeps one entry over this many.
    static constexpr std::size_t kMaxLog = 200;
    static constexpr float kLineFontSize = 19.8f;

    static GameLegionFightLayer* create();
    bool init() override;
    ~GameLegionFightLayer() override;

    void onEnter() override;
    void onExit() override;
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    virtual void onMsg(InputMessage* message);

    void controlFilter(engine::Ref* sender, uint32_t event);
    void controlMatch(engine::Ref* sender, uint32_t event);

    // Whether the personal filter shows entries of this kind.
    static bool filterShows(int filter, int kind);
    static GameLabelTTF* playerLine(const PlayerMode& player, float width);
    static GameLabelTTF* logLine(const FightMsg& entry, float width);

    UIButtonObject* matchButton() const { return m_matchButton; }
    // The radio of filter 0 (all) or 1 (personal).
    UIRadio* filter(int i) const { return i == 0 || i == 1 ? m_filters[i] : nullptr; }

    std::vector<PlayerMode> m_players;
    std::vector<FightMsg> m_log;
    int m_logFilter = 0;
    int m_glory = 0;
    int m_merit = 0;
    int m_triesLeft = 0;
    bool m_canMatch = false;
    long long m_endLeft = 0;
    long long m_endReceivedAt = 0;
    bool m_entered = false;
    bool m_dataLoaded = false;
    bool m_onStage = false;
    GameChatScrollView* m_playerView = nullptr;  // child while on stage
    GameChatScrollView* m_logView = nullptr;     // child while on stage

private:
    void build();
    void onEntered(InputMessage* message);
    void onLeft(InputMessage* message);
    void onFigures(InputMessage* message);
    void onLogEntry(InputMessage* message);
    void askFigures();
    void drawFigures();
    void drawPlayers();
    void drawLog();
    void onEndOver();

    engine::Label* m_countLabel = nullptr;    // child
    engine::Label* m_gloryLabel = nullptr;    // child
    engine::Label* m_meritLabel = nullptr;    // child
    engine::Label* m_triesLabel = nullptr;    // child
    UITimeLabel* m_endLabel = nullptr;        // child
    UIButtonObject* m_matchButton = nullptr;  // child
    UIRadio* m_filters[2] = {};               // children
    // Room news arrives whatever covers the screen; figures and matching only while it shows.
    MessageHandlers m_handlers{this};
    MessageHandlers m_stageHandlers{this};
    // The matching this room asked for: a left room's late answer is not this room's.
    RequestBook<int> m_matchAsks{msg::kLegionWarMatch};
};
