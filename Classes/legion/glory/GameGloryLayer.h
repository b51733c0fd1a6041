// The legion war's weekly boards side by side: legions by glory and players by merit, each with
// its reward rules, fetched once and kept while the board is open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "legion/window/LegionMessages.h"

class GameChatScrollView;

struct GloryRow {
    int m_rank = 0;
    std::string m_name;
    std::string m_text;  // shown in brackets after the name
    int m_score = 0;
};
void readGloryRow(GloryRow& row, InputMessage* message);

class GameGloryLayer : public GameDialogBase {
public:
    static constexpr float kLineFontSize = 19.8f;
    static constexpr engine::Size kRulesSize{700, 480};

    static GameGloryLayer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    virtual void onMsg(InputMessage* message);

    void controlRules(engine::Ref* sender, uint32_t event);
    // The rules of a board (0 legions, 1 players), asked for the first time only.
    void showRules(int board);

    std::vector<GloryRow> m_legionRows;
    std::vector<GloryRow> m_playerRows;
    std::string m_legionRules;
    std::string m_playerRules;
    GameChatScrollView* m_legionView = nullptr;  // child
    GameChatScrollView* m_playerView = nullptr;  // child

private:
    void build();
    void drawList(GameChatScrollView* view, const std::vector<GloryRow>& rows, const char* scoreName);
    void openRules(int board);

    MessageHandlers m_handlers{this};
    // The rules asked, by board: a late answer is kept, but opens the pop-up only when its board
    // is still the one the player last asked to read, and only once.
    RequestBook<int> m_rulesAsks{msg::kLegionGloryRules, Answers::ByKey};
    std::optional<int> m_rulesWanted;
};
