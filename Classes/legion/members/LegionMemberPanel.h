// The legion's members, a page at a time, with the player's own rank, contribution and position;
// members leave here, the leader expels, and anyone opens a member's card.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "common/records/LegionRecords.h"
#include "engine/scene/Layer.h"
#include "legion/window/LegionMessages.h"

class StripedTable;

class LegionMemberPanel : public engine::Layer {
public:
    static LegionMemberPanel* create(bool isLeader, engine::Size size);
    using engine::Layer::init;
    bool init(bool isLeader, engine::Size size) { return initLayer(isLeader, size); }
    virtual bool initLayer(bool isLeader, engine::Size size);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);

    void controlLeave(engine::Ref* sender, uint32_t event);
    void controlExpel(engine::Ref* sender, uint32_t event);
    void controlLook(engine::Ref* sender, uint32_t event);
    // The next entry asks for page 1 again; the window calls it when another tab is shown.
    void startAfresh() { m_listed = false; }

    StripedTable* table() const { return m_table; }

    int m_page = 1;
    int m_myRank = 0;
    int m_myContribution = 0;
    std::string m_myPosition;
    int m_pageCount = 1;
    std::vector<LegionMemberDto> m_members;
    int m_memberCount = 0;
    int m_memberLimit = 0;
    int m_selectedIndex = -1;
    long long m_selectedMemberId = 0;
    int m_selectedRow = -1;
    bool m_isLeader = false;
    bool m_tableFresh = true;

private:
    void resetList();
    void requestPage(int page);
    void onMembers(InputMessage* message);
    void drawTable();
    void drawRow(engine::Node* row, int index);
    void selectRow(int index);
    void drawInfo();
    void drawButtons();
    void onLeaveAnswer(bool ok);
    void onExpelAnswer(bool ok);

    StripedTable* m_table = nullptr;    // child
    engine::Node* m_info = nullptr;     // child
    engine::Node* m_buttons = nullptr;  // child
    long long m_expelId = 0;
    // The page each request of the list asked for: a first page starts the list afresh, and a page
    // of the list as it was before a reload is not this list's.
    RequestBook<int> m_pageAsks{msg::kLegionMembers};
    bool m_askAgain = false;  // a page was on its way when the tab was covered
    bool m_listed = false;    // this showing of the tab has asked for its list
    MessageHandlers m_handlers{this};
};
