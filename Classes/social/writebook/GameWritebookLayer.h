// Book writing: the player's writing figures, the writing societies with their members, and what
// the player may do in his situation: join or found a society, lead it (write, pick the writing
// mode, remove members, dismiss) or leave it. The society list is asked again every 5 s while the
// window is open, and closing the window gives up the player's place in his society.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/CoolDown.h"
#include "common/GameDialogBase.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "common/TimeLeft.h"
#include "entry/main/ShownScreen.h"
#include "social/writebook/WritebookMessages.h"

class StripedTable;
class UIRadio;

class GameWritebookLayer : public GameDialogBase {
public:
    enum TeamState : int { kNoneSelected = 1, kLeading = 2, kMember = 3, kOther = 4 };
    static constexpr float kPollInterval = 5.0f;
    static constexpr float kRowHeight = 60;

    static GameWritebookLayer* create();
    bool initLayer();

    void onEnter() override;
    void onExit() override;
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void onMsg(InputMessage* message);

    void postData();
    void postGroupListData();
    void schedulePostData(float dt);

    void drawByInitData();
    void drawWritebookPanel();
    void drawGroupListPanel();
    void drawGroupInfoPanel();
    void drawButtonEventPanel();
    void analyseTeamInfoToState();
    void drawTeamInfoByState();

    void onOpenMsg(InputMessage* message);
    void onTeamListMsg(InputMessage* message);
    void onBooksModelMsg(InputMessage* message);
    void onCreateTeamMsg(InputMessage* message);
    void onTeamUpdateMsg(InputMessage* message);

    void controlJionSocietyCallback(engine::Ref* sender, uint32_t event);
    void controlOpenSocietyCallback(engine::Ref* sender, uint32_t event);
    void controlWriteBookCallback(engine::Ref* sender, uint32_t event);
    void controlDismissSocietyCallback(engine::Ref* sender, uint32_t event);
    void controlQuitSocietyCallback(engine::Ref* sender, uint32_t event);
    void controlRemoveMemberCallback(long long teamId, int member);
    void controlRadioWriteTypeCallback(engine::Ref* sender, uint32_t event);
    void controlBuyWritecountCallback(engine::Ref* sender, uint32_t event);
    void controlLookingKidsCallback(engine::Ref* sender, uint32_t event);
    void controlCDCostCallback(engine::Ref* sender, uint32_t event);
    void controlCDTimeOverCallback();
    // OK to the questions: the purse is checked, then the purchase sent.
    void dialogBuyWritecountCallback();
    void dialogCDClearCallback();

    // The society of `teamId` in the last list, or null.
    const BookTeamDto* findTeam(long long teamId) const;
    // Whether the creation cool-down still blocks founding and joining.
    bool cooldownShown() const;
    StripedTable* table() const { return m_table; }
    const std::array<UIRadio*, writebook::kModeCount>& modeRadios() const { return m_modeRadios; }

    WritebookFigures m_figures;  // the last 468000, its book boys apart
    TimeLeft m_createCooldown;
    // Shared with the book-boy and founding dialogs, which work on the window's lists.
    std::shared_ptr<std::vector<BookWorkerDto>> m_workers = std::make_shared<std::vector<BookWorkerDto>>();
    std::shared_ptr<std::vector<BooksModelDto>> m_bookModels = std::make_shared<std::vector<BooksModelDto>>();
    std::vector<BookTeamDto> m_teams;
    long long m_myId = 0;
    bool m_canBuyWrites = false;
    long long m_selectedTeamId = 0;
    int m_selectedIndex = -1;  // the row of `m_selectedTeamId` in the last list
    int m_teamState = kNoneSelected;
    long long m_myTeamId = 0;
    bool m_isLeader = false;
    bool m_autoSelect = true;
    int m_writeType = writebook::kNormal;
    int m_joinCost = 0;
    int m_quotedCost = 0;
    int m_rowCount = 1;

private:
    void chooseMode(int mode);
    void drawModeRadios(engine::Node* panel, float top);
    void drawTeamRow(engine::Node* row, int index);
    void touchTeamRow(int index);
    void reloadTable();
    int shownRows();

    engine::Node* m_topPanel = nullptr;                          // child
    engine::Node* m_infoPanel = nullptr;                         // child
    engine::Node* m_buttonPanel = nullptr;                       // child
    StripedTable* m_table = nullptr;                             // child
    std::array<UIRadio*, writebook::kModeCount> m_modeRadios{};  // in the info panel
    bool m_onStage = false;
    CoolDown m_clear{static_cast<engine::Ref*>(this), CoolDown::kQueueClear};
    CoolDown m_buyWrite{static_cast<engine::Ref*>(this), CoolDown::Ids{0, msg::kWritebookBuyWrite}};
    // The society each join asked for: a late welcome makes the player a member of that one, not
    // of the row he has looked at since.
    RequestBook<long long> m_joins{msg::kWritebookJoin};
    // What was shown when the models were asked: late models open no founding dialog over a
    // dialog the player has opened since.
    RequestBook<ShownScreen> m_modelAsks{msg::kWritebookModels};
    MessageHandlers m_handlers{this};
};
