/*
 * Decides between two sets of tabs from the server's state answer and rebuilds them whenever that
 * answer arrives. initLayer sends the first request, so the window has no tabs until onMsg handles
 * the reply. A legion event updates the shared user data, then requests the state again, and the
 * redraw follows from that reply. Founding a legion redraws at once, since its message already
 * carries the ids.
 */
#include "legion/window/GameLegionLayer.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "common/StackMessages.h"
#include "legion/info/LegionInfoPanel.h"
#include "legion/list/LegionCreatePanel.h"
#include "legion/list/LegionDetailInfo.h"
#include "legion/list/LegionListPanel.h"
#include "legion/members/LegionMemberPanel.h"
#include "legion/store/LegionExploitStorePanel.h"
#include "legion/tech/LegionTechPanel.h"
#include "legion/war/LegionFightPanel.h"
#include "legion/window/LegionMessages.h"

namespace {

using Tabs = std::vector<std::pair<std::string, engine::Layer*>>;

// Null when there is no layer manager; each caller checks before using the data.
LoginUserData* player() {
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? &manager->m_userData : nullptr;
}

// The member form's first tab for a start panel.
unsigned int memberTab(int startPanel) {
    // Several start values share a tab and the numbers are not tab indexes: kLegionPanelWar is 5
    // but gives tab 3. Both information values and unknown ones fall to tab 0. The results must
    // follow the order of the list in drawMemberTabs.
    switch (startPanel) {
        case kLegionPanelMembers:
        case kLegionPanelMembersToo:
            return 1;
        case kLegionPanelTech:
            return 2;
        case kLegionPanelWar:
            return 3;
        case kLegionPanelStore:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

GameLegionLayer* GameLegionLayer::create(int panel) {
    return engine::create<GameLegionLayer>(panel);
}

bool GameLegionLayer::initLayer(int panel) {
    if (!initDialogBaseLayer("帮派", kListTypeFull)) return false;
    m_handlers.on({msg::kLegionState, msg::kLegionCreated, msg::kLegionPush}, &GameLegionLayer::onMsg);
    m_startPanel = panel;
    setTarget(this, &GameLegionLayer::onTabShown);
    sendLocked(msg::kLegionState);
    return true;
}

GameLegionLayer::~GameLegionLayer() {
    // Legion events go back to the screen manager, unless another screen has taken them since.
    GameLayerManager* manager = GameLayerManager::instance();
    if (manager && m_handlers.owns(msg::kLegionPush))
        GameScene::registerOnMsg(msg::kLegionPush, manager, &GameLayerManager::onServicerPushMsg);
}

void GameLegionLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void GameLegionLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kLegionState:
            m_legionId = message->getInt32();
            m_isLeader = message->getbool();
            drawTabs();
            break;
        case msg::kLegionCreated: {
            GameScene::popMessage("创建帮派成功");
            // Sends the new member to the information tab, whatever panel the window was opened
            // for.
            m_startPanel = kLegionPanelInfoToo;
            int forceId = message->getInt32();
            m_legionId = message->getInt32();
            // The user data must be updated before drawTabs, because inLegion reads the force id
            // from it; with a stale 0 there the join tabs would be drawn again.
            if (LoginUserData* user = player()) {
                user->m_forceId = forceId;
                user->m_legionId = m_legionId;
            }
            m_isLeader = true;
            drawTabs();
            break;
        }
        case msg::kLegionPush:
            LegionMsgPush(message);
            // The event handler leaves m_legionId and m_isLeader of this window alone, so the
            // state is asked for and the tabs are redrawn from the reply.
            sendLocked(msg::kLegionState);
            break;
        default:
            break;
    }
}

// Static, so it also works with no window open; it therefore changes the shared user data and no
// member of a window.
void GameLegionLayer::LegionMsgPush(InputMessage* message) {
    if (!message || message->getMsgId() != msg::kLegionPush) return;
    // The first number is read and dropped to move on to the kind, which follows it.
    message->getInt32();
    int kind = message->getInt32();
    std::string name = message->getUTF8String();
    int legionId = message->getInt32();
    const char* format = nullptr;
    bool leftLegion = false;
    switch (kind) {
        case kKicked:
            format = "你被%s踢出帮派";
            leftLegion = true;
            break;
        case kUsurped:
            format = "%s篡夺帮主之位成功";
            break;
        case kHandedOver:
            format = "%s转让帮主之位";
            break;
        case kAccepted:
            format = "你被%s通过入帮申请";
            break;
        case kRefused:
            format = "你被%s拒绝入帮申请";
            leftLegion = true;
            break;
        case kDissolved:
            format = "%s解散帮派";
            leftLegion = true;
            break;
        default:
            break;
    }
    // An unknown kind has no format and shows no toast, but the legion id below is still stored.
    if (format) GameScene::popMessage(fmt::sprintf(format, name));
    // Being kicked, refused or dissolved stores 0 whatever id was sent: an event with id 42 stores
    // 42 when accepted and 0 when dissolved.
    if (LoginUserData* user = player()) user->m_legionId = leftLegion ? 0 : legionId;
}

bool GameLegionLayer::inLegion() const {
    const LoginUserData* user = player();
    // The force id comes from the user data and the legion id from this window's last answer; both
    // must be positive, and missing user data counts as being outside.
    return user && user->m_forceId > 0 && m_legionId > 0;
}

void GameLegionLayer::drawTabs() {
    if (inLegion()) {
        drawMemberTabs();
    } else {
        drawOutsiderTabs();
    }
}

void GameLegionLayer::drawMemberTabs() {
    engine::Size size = getContentPanelSize();
    // New panels are created on every redraw, so they start without the state of the previous ones
    // and with the current leader flag.
    setInitListItems(Tabs{{"帮派信息", LegionInfoPanel::create(m_isLeader, size)},
                          {"帮派成员", LegionMemberPanel::create(m_isLeader, size)},
                          {"帮派技能", LegionTechPanel::create(size)},
                          {"帮派战", LegionFightPanel::create(size)},
                          {"功勋商店", LegionExploitStorePanel::create(size)}});
    // m_startPanel is kept, so a redraw after a legion event returns to the starting tab and not
    // to the one being viewed.
    initShowPanelByIndex(memberTab(m_startPanel));
}

void GameLegionLayer::drawOutsiderTabs() {
    engine::Size size = getContentPanelSize();
    // The callback holds the window weakly: it does not keep it alive, and it does nothing once
    // the window is gone.
    engine::WeakRef<GameLegionLayer> self(this);
    auto look = [self](LegionListPanel* list) {
        if (engine::RefPtr<GameLegionLayer> window = self.lock()) window->controlLookLegionInfo(list);
    };
    setInitListItems(Tabs{{"加入帮派", LegionListPanel::create(size, this, look)},
                          {"创建帮派", LegionCreatePanel::create(size)}});
    // A start panel of the member form means nothing here: a player outside a legion is shown how
    // to join one, whichever entry brought him.
    m_startPanel = kLegionPanelInfo;
    initShowPanelByIndex(0);
}

void GameLegionLayer::onTabShown(int index) {
    // The members tab keeps its list while a screen covers the window, and asks again once
    // another tab has been shown.
    for (int i = 0; i < tabCount(); ++i) {
        // The shown tab is skipped, and panels of another type give null from the cast, so the
        // outsider tabs pass through unaffected.
        auto* members = i == index ? nullptr : dynamic_cast<LegionMemberPanel*>(panel(i));
        if (members) members->startAfresh();
    }
}

void GameLegionLayer::controlLookLegionInfo(LegionListPanel* list) {
    if (!list) return;
    // The selection is copied, so the details do not depend on the list's later choice. An id of 0
    // or less means there is no legion to show.
    LegionDto legion = list->m_selected;
    if (legion.m_legionId <= 0) return;
    engine::WeakRef<GameLegionLayer> self(this);
    setShowPanelLayer(LegionDetailInfo::create(legion, getContentPanelSize(), [self] {
        if (engine::RefPtr<GameLegionLayer> window = self.lock()) window->controlLookLegionInfoBack();
    }));
}

void GameLegionLayer::controlLookLegionInfoBack() {
    // Index 0 is the list tab of the outsider form, the one the details had taken the place of.
    showPanel(0);
}
