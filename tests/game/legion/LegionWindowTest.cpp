// The legion window over a real session: its two forms and their tabs by start panel, a founded
// legion, and the legion events, with the window open and closed.
#include <string>
#include <vector>

#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "common/StackMessages.h"
#include "legion/list/LegionDetailInfo.h"
#include "legion/list/LegionListPanel.h"
#include "legion/window/GameLegionLayer.h"
#include "legion/window/LegionMessages.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// Opens the legion window against scripted state answers and reads its form back from its tabs.
// The answer to kLegionState picks the member or the outsider form, the start panel picks the tab,
// and captions and selected turn both into text to compare. Pushed legion events then change the
// shared player data and raise toasts, whether or not a window is there to redraw. Cases that
// expect another request, or none, take the count of kLegionState before the event.
class LegionWindow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // Filled in after connect, so these are the values in force when a case begins. A force
        // and a legion that are both non-zero make the player a member; the outsider cases set one
        // or both to 0.
        player().m_nickName = "李逍遥";
        player().m_forceId = 1;
        player().m_legionId = 7;
    }
    // A reference to the game's own data, so a write through it changes what the window sees, and
    // a read shows what an event has changed.
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }

    // Opens the window as the HUD does; the server answers whether the player has a legion.
    GameLegionLayer* open(int panel, int legionId = 7, bool leader = false) {
        // Queued first, because the window asks for the state once it is added. The legion id in
        // this answer decides the form: with 0 the outsider's tabs come up even though SetUp gave
        // the player legion 7.
        server.reply(msg::kLegionState, Body().i32(legionId).boolean(leader));
        GameLegionLayer* window = GameLegionLayer::create(panel);
        GameLayerManager::addLayer(window, false);
        advance(1.0);
        return window;
    }
    static std::vector<std::string> captions(GameLegionLayer* window) {
        std::vector<std::string> out;
        for (int i = 0; i < window->tabCount(); ++i) out.push_back(window->tab(i)->getValue());
        return out;
    }
    static std::string selected(GameLegionLayer* window) {
        for (int i = 0; i < window->tabCount(); ++i) {
            // The tab that is on and the panel that is shown must belong together. If they do not,
            // the result is an empty string, which matches no caption.
            if (window->tab(i)->isOn() && window->shownPanel() == window->panel(i))
                return window->tab(i)->getValue();
        }
        return "";
    }
    bool toasted(std::string_view text) {
        for (GameFadebox* box : findAll<GameFadebox>()) {
            if (box->label() && box->label()->getText() == text) return true;
        }
        return false;
    }
    // The kind chooses the toast, the name goes into its text, and the legion id is what some
    // kinds give the player. The first field is 0 in every event sent here.
    static Body event(int kind, std::string_view name, int legionId) {
        return Body().i32(0).i32(kind).str(name).i32(legionId);
    }
};

// Compared whole with the window's captions, so the order and the number of tabs count as well as
// the names.
const std::vector<std::string> kMemberTabs = {"帮派信息", "帮派成员", "帮派技能", "帮派战", "功勋商店"};
const std::vector<std::string> kOutsiderTabs = {"加入帮派", "创建帮派"};

TEST_F(LegionWindow, OpensOnTheTabOfItsStartPanel) {
    struct Case {
        int panel;
        int forceId, legionId;
        const std::vector<std::string>& tabs;
        std::string first;
    };
    // Start panels are not tab numbers. For a member, 0 and 1 lead to the first tab, 2 and 3 to
    // the second, and 4, 5 and 6 to one tab each, while 7 falls back to the first. An outsider who
    // asks for 5 or 6 gets his first tab.
    const Case cases[] = {
        {0, 1, 7, kMemberTabs, "帮派信息"},
        {1, 1, 7, kMemberTabs, "帮派信息"},
        {2, 1, 7, kMemberTabs, "帮派成员"},
        {3, 1, 7, kMemberTabs, "帮派成员"},
        {4, 1, 7, kMemberTabs, "帮派技能"},
        {5, 1, 7, kMemberTabs, "帮派战"},
        {6, 1, 7, kMemberTabs, "功勋商店"},
        {7, 1, 7, kMemberTabs, "帮派信息"},
        {5, 1, 0, kOutsiderTabs, "加入帮派"},
        {6, 1, 0, kOutsiderTabs, "加入帮派"},
        // A legion but no force: the outsider's form.
        {0, 0, 7, kOutsiderTabs, "加入帮派"},
    };
    for (const Case& c : cases) {
        // Set before the window opens, because the form depends on the force too. Each row sets
        // it, so no row inherits the value of the one before.
        player().m_forceId = c.forceId;
        GameLegionLayer* window = open(c.panel, c.legionId);
        EXPECT_EQ(server.lastRequest(msg::kLegionState), Body()) << c.panel;
        EXPECT_EQ(captions(window), c.tabs) << "panel " << c.panel << " legion " << c.legionId;
        EXPECT_EQ(selected(window), c.first) << "panel " << c.panel << " legion " << c.legionId;
        GameLayerManager::removeLayer(window, false);
        advance(0.2);
    }
}

TEST_F(LegionWindow, TheCloseButtonClosesItAndLegionEventsGoBackToTheScreenManager) {
    GameLegionLayer* window = open(0);
    engine::WeakRef<GameLegionLayer> alive(window);
    engine::Node* close = window->closeButton();
    // The centre is worked out in the button's own coordinates and then turned into screen ones,
    // since a tap takes a point on the screen.
    tap(close->convertToWorldSpace({close->contentSize().width / 2, close->contentSize().height / 2}));
    advance(0.5);
    EXPECT_EQ(alive.get(), nullptr);
    int asked = server.count(msg::kLegionState);
    server.push(msg::kLegionPush, event(0, "拜月", 7));
    advance(0.3);
    EXPECT_TRUE(toasted("你被拜月踢出帮派"));
    // Being kicked clears the legion, although the event itself carries 7.
    EXPECT_EQ(player().m_legionId, 0);
    EXPECT_EQ(server.count(msg::kLegionState), asked) << "no window asks again";
}

TEST_F(LegionWindow, EachLegionEventToastsAndSetsThePlayersLegion) {
    struct Case {
        int kind;
        const char* toast;  // null: none
        int legionAfter;
    };
    // Kinds 0, 4 and 5 leave the player without a legion, whatever id they carry. Kinds 1, 2 and 3
    // give him the event's 9, and so does 8, which has no toast.
    const Case cases[] = {
        {0, "你被拜月踢出帮派", 0},
        {1, "拜月篡夺帮主之位成功", 9},
        {2, "拜月转让帮主之位", 9},
        {3, "你被拜月通过入帮申请", 9},
        {4, "你被拜月拒绝入帮申请", 0},
        {5, "拜月解散帮派", 0},
        {8, nullptr, 9},
    };
    for (const Case& c : cases) {
        // Starting from 7, which is neither 0 nor 9, makes either outcome a visible change.
        player().m_legionId = 7;
        std::size_t toastsBefore = findAll<GameFadebox>().size();
        server.push(msg::kLegionPush, event(c.kind, "拜月", 9));
        advance(0.3);
        EXPECT_EQ(player().m_legionId, c.legionAfter) << "kind " << c.kind;
        if (c.toast) {
            EXPECT_TRUE(toasted(c.toast)) << "kind " << c.kind;
        } else {
            EXPECT_EQ(findAll<GameFadebox>().size(), toastsBefore) << "kind " << c.kind;
        }
        // Lets the toast fade before the next row. One that disappeared in the middle of the kind
        // 8 row would upset its before and after counts.
        advance(4);
    }
}

TEST_F(LegionWindow, KickedWhileOpenItRedrawsAsTheServerNowSays) {
    GameLegionLayer* window = open(5);
    ASSERT_EQ(captions(window), kMemberTabs);
    int asked = server.count(msg::kLegionState);
    // The new state must be waiting before the push, because the open window answers the event by
    // asking again, and this is what it redraws from.
    server.reply(msg::kLegionState, Body().i32(0).boolean(false));
    server.push(msg::kLegionPush, event(0, "拜月", 7));
    advance(0.5);
    EXPECT_TRUE(toasted("你被拜月踢出帮派"));
    EXPECT_EQ(player().m_legionId, 0);
    EXPECT_EQ(server.count(msg::kLegionState), asked + 1);
    EXPECT_EQ(captions(window), kOutsiderTabs);
    EXPECT_EQ(selected(window), "加入帮派");
}

TEST_F(LegionWindow, AFoundedLegionSwitchesToTheMemberFormAtOnce) {
    player().m_forceId = 0;
    player().m_legionId = 0;
    GameLegionLayer* window = open(0, 0);
    ASSERT_EQ(captions(window), kOutsiderTabs);
    int asked = server.count(msg::kLegionState);
    // The message holds the force and then the legion. The window takes both from it and makes the
    // player leader by itself, so it can change form with no further state request.
    server.push(msg::kLegionCreated, Body().i32(2).i32(31));
    advance(0.3);
    EXPECT_TRUE(toasted("创建帮派成功"));
    EXPECT_EQ(player().m_forceId, 2);
    EXPECT_EQ(player().m_legionId, 31);
    EXPECT_EQ(window->m_legionId, 31);
    EXPECT_TRUE(window->m_isLeader);
    EXPECT_EQ(captions(window), kMemberTabs);
    EXPECT_EQ(selected(window), "帮派信息");
    EXPECT_EQ(server.count(msg::kLegionState), asked);
}

TEST_F(LegionWindow, ARefusedAnswerLeavesTheWindowWithoutTabs) {
    // The window is created here by hand, since open would queue a good answer. An error frame
    // settles neither form, so no tab is built.
    server.reply(msg::kLegionState, sandbox::errorFrame(msg::kLegionState, "系统繁忙"));
    GameLegionLayer* window = GameLegionLayer::create(0);
    GameLayerManager::addLayer(window, false);
    advance(0.5);
    EXPECT_EQ(window->tabCount(), 0);
    EXPECT_TRUE(showsText("系统繁忙"));
}

TEST_F(LegionWindow, LookingAtALegionShowsItsDetailsAndBackReturnsToTheList) {
    player().m_legionId = 0;
    GameLegionLayer* window = open(0, 0);
    auto* list = dynamic_cast<LegionListPanel*>(window->panel(0));
    ASSERT_NE(list, nullptr);

    // The selector is called directly, as the list's look button would do. With id 0 there is
    // nothing to show, and the list must stay.
    list->m_lookSelector(list);  // nothing selected: id 0
    EXPECT_EQ(window->shownPanel(), list);

    // The selection is written straight into the panel, so the case needs no list from the server.
    // The name is checked again in the details to show that the selected legion was handed over.
    list->m_selected.m_legionId = 12;
    list->m_selected.m_legionName = "逍遥派";
    list->m_lookSelector(list);
    auto* details = dynamic_cast<LegionDetailInfo*>(window->shownPanel());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->legion().m_legionName, "逍遥派");
    details->back();
    EXPECT_EQ(window->shownPanel(), list);
}

}  // namespace
}  // namespace game::test
