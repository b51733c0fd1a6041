// The legion window: the join and create tabs for a player outside a legion, or the legion's
// information, members, skills, war and exploit store for a member. It asks the server which
// form to draw each time it opens and after every legion event. Legion events reach the player
// on any screen, through `LegionMsgPush`.
#pragma once

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBaseLayer.h"

class LegionListPanel;

// The tab a caller wants the window to open on.
enum ELegionPanel : int {
    kLegionPanelInfo = 0,
    kLegionPanelInfoToo = 1,
    kLegionPanelMembers = 2,
    kLegionPanelMembersToo = 3,
    kLegionPanelTech = 4,
    kLegionPanelWar = 5,
    kLegionPanelStore = 6,
};

class GameLegionLayer : public GameDialogBaseLayer {
public:
    // Kinds of the legion event push.
    enum EventKind {
        kKicked = 0,
        kUsurped = 1,
        kHandedOver = 2,
        kAccepted = 3,
        kRefused = 4,
        kDissolved = 5
    };

    // The window, not pushed; it has its tabs once the server has answered. Values outside
    // `ELegionPanel` open the information tab.
    static GameLegionLayer* create(int panel);
    bool init(int panel) { return initLayer(panel); }
    virtual bool initLayer(int panel);
    ~GameLegionLayer() override;

    virtual void onMsg(InputMessage* message);
    // The legion event push: a toast and the player's legion id, whether or not the window is open.
    static void LegionMsgPush(InputMessage* message);

    // The list tab's look button: the selected legion's details in place of the tab.
    void controlLookLegionInfo(LegionListPanel* list);
    void controlLookLegionInfoBack();

    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    int m_legionId = 0;
    bool m_isLeader = false;
    int m_startPanel = kLegionPanelInfoToo;

private:
    bool inLegion() const;
    void drawTabs();
    void drawMemberTabs();
    void drawOutsiderTabs();
    void onTabShown(int index);

    MessageHandlers m_handlers{this};
};
