// The lobby of a group fight against one strong opponent: what the opponent is, the parties
// forming against it and the members of the chosen one. The player creates, joins, leaves or
// disbands a party; its leader invites for a fee, announces it in the chat, orders or removes
// members and launches the attack. The list refreshes every three seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/MessageHandlers.h"
#include "battle/team/TeamListTable.h"
#include "battle/team/TeamMessages.h"
#include "common/GameDialogBase.h"
#include "common/RequestBook.h"
#include "engine/widgets/TableView.h"

class UIButtonObject;
class UIPanelBox;
namespace engine {
class Label;
}

// The yuanbao price of a paid invitation, as the server last said.
extern int callNpcGold;

// Puts `text` in the value box (child 2) of the child of `parent` tagged `tag`; a missing child
// or box is passed over.
void setTaggedTextSpriteText(engine::Node* parent, std::string_view text, int tag);

class GameTeamLayer : public GameDialogBase,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    static constexpr int kJoinTeamMsg = msg::kLobbyJoin;
    static constexpr int kInvitePriceTag = -11;
    static constexpr int kMemberCountTag = 110;
    static constexpr float kRowHeight = 73;
    static constexpr float kRefreshSeconds = 3.0f;
    // Information fields by tag.
    enum Field {
        kEnergyField = 111,
        kCopperField = 112,
        kDropsField = 113,
        kEnemyCountField = 114,
        kCultivationField = 115,
        kStreakField = 116,
        kSizeField = 117,
        kEnemyLevelField = 118,
        kTargetField = 119,
    };

    // The lobby for the NPC; it asks for that NPC's parties while it is made. The caller pushes it.
    static GameTeamLayer* create(int npcId, bool forceAttack);
    bool init(int npcId, bool forceAttack);
    using GameDialogBase::init;
    ~GameTeamLayer() override;
    // Asks to join a party; no wait, the reply goes to whichever screen listens for it.
    static void callAddTeam(int64_t teamId);
    void requestTeamList(int npcId);

    virtual bool getForce() const { return m_force; }
    virtual void setForce(bool force) { m_force = force; }
    virtual int getNpcId() const { return m_npcId; }
    virtual void setNpcId(int id) { m_npcId = id; }
    virtual int getFilter() const { return m_filter; }
    virtual void setFilter(int filter) { m_filter = filter; }

    // A caption in a pale yellow with its value box (child 2) right after it.
    static engine::Node* createTTF(std::string_view caption, std::string_view value, float fontSize,
                                   bool wide);

    // ---- Buttons ----
    void teamPor(engine::Ref*, uint32_t);
    void payForNpc(engine::Ref*, uint32_t);
    void attNpc(engine::Ref*, uint32_t);
    void leaveTeam(engine::Ref*, uint32_t);
    void createTeam(engine::Ref*, uint32_t);
    void joinTeam(engine::Ref*, uint32_t);
    void freeTeam(engine::Ref*, uint32_t);
    void onUpRoleClick(engine::Ref* sender, uint32_t);
    void onDownRoleClick(engine::Ref* sender, uint32_t);
    void onMoveRoleClick(engine::Ref* sender, uint32_t);
    // Leaves or disbands the player's party first.
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void updateTeamList(float);

    // ---- Tables ----
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // ---- What tests and callers read ----
    bool isTeamLeader() const { return m_isLeader; }
    bool isTeamMember() const { return m_isMember; }
    const std::vector<engine::RefPtr<TeamListTable>>& parties() const { return m_parties; }
    TeamListTable* selectedParty() const { return m_selected.get(); }
    int rowCount() const { return m_rows; }
    engine::TableView* partyTable() const { return m_partyTable; }
    engine::TableView* memberTable() const { return m_memberTable; }
    int capacity() const { return m_capacity; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onNpcInfoMsg(InputMessage* message);
    void drawNpcInfo();
    void onTeamListMsg(InputMessage* message);
    void onFightMsg(InputMessage* message);
    void onCallNpcGoldMsg(InputMessage* message);
    void buildUI();
    void buildInfoPanel(float w, float h);
    engine::TableView* buildBox(float x, float y, float width, float height, std::string_view title,
                                float tableDx);
    void buildButtons(float w);
    void showButtonsForRole();
    void showPrice();
    void drawPartyRow(engine::TableViewCell* cell, unsigned idx, float width);
    void drawMemberRow(engine::TableViewCell* cell, unsigned idx, float width);
    RoleTable* memberAtButton(engine::Ref* sender) const;
    void reloadTables();

    bool m_isLeader = false;
    bool m_isMember = false;
    int m_capacity = 0;
    engine::TableView* m_memberTable = nullptr;  // under the content node
    engine::TableView* m_partyTable = nullptr;
    std::vector<engine::RefPtr<TeamListTable>> m_parties;
    engine::RefPtr<TeamListTable> m_selected;
    UIPanelBox* m_infoPanel = nullptr;
    bool m_built = false;
    bool m_builtBefore = false;
    // The opponent as the server last described it, drawn again whenever the UI is rebuilt.
    std::optional<TeamNpcInfo> m_npcInfo;
    // The party chosen before the lobby was covered, to choose again in the next list.
    std::optional<int64_t> m_selectAgain;
    bool m_force = false;
    int m_npcId = 0;
    int m_filter = 0;
    int m_rows = 4;
    UIButtonObject* m_announce = nullptr;
    UIButtonObject* m_invite = nullptr;
    UIButtonObject* m_attack = nullptr;
    UIButtonObject* m_leave = nullptr;
    UIButtonObject* m_create = nullptr;
    UIButtonObject* m_join = nullptr;
    UIButtonObject* m_disband = nullptr;
    std::string m_targetName;
    // Everything but the frame: made on entering, gone on leaving.
    engine::Node* m_content = nullptr;
    MessageHandlers m_handlers{this};
    // The party lists name no opponent: each is filed only with the lobby and opponent that
    // asked for it, so a left lobby's late list never offers its parties in the next one.
    RequestBook<int> m_lists{msg::kLobbyList};
    // The attack's answer closes the lobby that launched it, not one opened since.
    RequestBook<bool> m_attacks{msg::kLobbyAttack};
};
