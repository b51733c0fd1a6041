// The team lobby played as a player does: the opponent's details, the party list refreshed every
// three seconds with its selection, the buttons of each role and the bytes they send, closing,
// the paid invitation and the create dialog.
#include <gtest/gtest.h>

#include "base/GameEditBox.h"
#include "battle/team/GameTeamCreateLayer.h"
#include "battle/team/GameTeamLayer.h"
#include "common/GameLayerManager.h"
#include "game/battle/BattleTest.h"
#include "sandbox/Frame.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UISelectBox.h"

namespace game::test::battle {
namespace {

// open() stores this id as the user's. kMine and kTheirs list it among their members, which is
// what makes the player a leader in one and a plain member in the other.
constexpr long long kMe = 880001;
constexpr int kNpc = 501;

// The defaults let a case name only what matters to it: {880002, "林霜"} goes out as level 30, type
// 1.
struct Member {
    long long id;
    std::string name;
    int level = 30, type = 1;
};
// In the three constants below, the id is the same as the leader's own member id, so the party led
// by the player carries kMe.
struct Party {
    long long id;
    std::string leader;
    std::vector<Member> members;
    std::string text = "速来";
};

// Writes the answer to 800110. The order of the fields is the format: each party has a head
// followed at once by its members, so a field added or dropped here shifts everything after it.
// The 32 in the head is what the list shows as "Lv32"; the leader's member row says 30.
Body partyList(const std::vector<Party>& parties) {
    Body b;
    b.i32(static_cast<int>(parties.size()));
    for (const Party& p : parties) {
        b.i64(p.id)
            .str(p.leader)
            .i32(5)
            .i32(static_cast<int>(p.members.size()))
            .str(p.text)
            .i32(32)
            .boolean(true);
        // The member count goes out twice, once in the party's head and once here as the length of
        // the rows that follow. Both come from the same vector, so they cannot disagree.
        b.i32(static_cast<int>(p.members.size()));
        for (const Member& m : p.members) b.i64(m.id).str(m.name).i32(m.level).i32(m.type);
    }
    return b;
}

// The player leads. 铁牛 stands third, so he is row 2 of the member table, the row the ordering test
// presses.
const Party kMine{kMe, "逍遥子", {{kMe, "逍遥子"}, {880002, "林霜"}, {880003, "铁牛", 29, 5}}};
// The player belongs to this party without leading it: its id is 880010, not kMe.
const Party kTheirs{880010, "柳如烟", {{880010, "柳如烟"}, {kMe, "逍遥子"}}};
// The player is absent here, so a list holding just this party leaves him without a party and with
// nothing chosen.
const Party kStrangers{880020, "石敢当", {{880020, "石敢当"}}};

class TeamLobby : public BattleTest {
protected:
    // Sets up the user and the answers before the layer is added, because the lobby asks for the
    // opponent, the price and the parties as it opens. The half second lets those answers arrive.
    // Tests may call it several times; `filter` goes into the details and decides what the create
    // dialog offers.
    GameTeamLayer* open(const std::vector<Party>& parties, int filter = 1) {
        connect();
        GameLayerManager::instance()->m_userData.m_userId = kMe;
        server.reply(800109, Body()
                                 .i32(kNpc)
                                 .str("青城派掌门")
                                 .i32(45)
                                 .i32(3)
                                 .i32(5)
                                 .i32(3)
                                 .i32(1200)
                                 .i32(6)
                                 .i32(filter)
                                 .str("青城剑谱")
                                 .i32(8000)
                                 .i32(10)
                                 .i32(2));
        server.reply(800101, Body().i32(20));
        // This answer must stand for every request, not just one, since the lobby asks for its
        // parties again every three seconds. A later replyAlways for 800110 replaces it.
        server.replyAlways(800110, partyList(parties));
        GameTeamLayer* lobby = GameTeamLayer::create(kNpc, true);
        GameLayerManager::addLayer(lobby, false);
        advance(0.5);
        return lobby;
    }
    // The icon buttons of a member row.
    std::vector<UIButtonObject*> rowButtons(GameTeamLayer* lobby, int row) {
        // A button belongs to the row when it lies somewhere under the member table and its tag is
        // the row's index. Both checks are needed, as buttons elsewhere on the screen may carry
        // the same tag.
        std::vector<UIButtonObject*> found;
        for (UIButtonObject* b : findAll<UIButtonObject>())
            if (lobby->memberTable()->isAncestorOf(b) && b->tag() == row) found.push_back(b);
        // Sorted from left to right, so that a test can name a button by its place whatever order
        // the node tree gives.
        std::sort(found.begin(), found.end(),
                  [](UIButtonObject* a, UIButtonObject* b) { return a->positionX() < b->positionX(); });
        return found;
    }
    bool offered(std::string_view caption) {
        engine::Label* label = labelShowing(caption);
        return label != nullptr;
    }
};

// The first opponent's details are slow: the player leaves that lobby and opens another's. The first
// opponent's late details never take the second lobby over, nor turn its attack on the first.
TEST_F(TeamLobby, LateDetailsOfAnotherOpponentNeverTakeTheLobbyOver) {
    connect();
    constexpr int kOther = 601;
    // Same field order as the details in open(), with the last four fields added on the next line.
    Body other = Body().i32(kOther).str("恶人谷主").i32(60).i32(4).i32(5).i32(1).i32(3000).i32(9).i32(1);
    // The answer comes after 25 seconds. The first lobby is left at 21, the second is open at
    // about 22, and the test looks at 28, so the details of 601 arrive while the lobby of 501 is
    // on the screen.
    server.replyAfter(800109, 25, sandbox::frame(800109, other.str("恶人谷秘籍").i32(20000).i32(15).i32(0)));
    GameTeamLayer* first = GameTeamLayer::create(kOther, true);
    GameLayerManager::addLayer(first, false);
    advance(21);
    GameLayerManager::removeLayer(first, false);
    advance(0.5);
    open({kMine});
    advance(6);
    EXPECT_TRUE(showsText("青城派掌门"));
    EXPECT_FALSE(showsText("恶人谷主")) << "the first opponent shown in the second lobby";
    // The attack sends the opponent the lobby holds, so a 601 here would show that the late
    // details had replaced its id even if the screen looked right.
    tap("发动攻击");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(800107), Body().i32(kNpc));
}

// A lobby's party list is slow: the player leaves that lobby and opens another opponent's. The
// left lobby's late parties are never offered in the next one, where joining would join them.
TEST_F(TeamLobby, ALeftLobbysLateListIsNeverOfferedInTheNextLobby) {
    connect();
    constexpr int kOther = 601;
    GameTeamLayer* first = GameTeamLayer::create(kOther, true);
    // The request is made by adding the layer, so that has to happen inside the callback; create()
    // alone stays outside.
    askPastTheLock(800110, sandbox::frame(800110, partyList({Party{880040, "恶人甲"}})),
                   [first] { GameLayerManager::addLayer(first, false); });
    GameLayerManager::removeLayer(first, false);
    advance(0.5);
    GameTeamLayer* lobby = open({kStrangers});
    bool offeredTheirs = false;
    // Looks every quarter of a second for 7.5 seconds. The refresh brings the lobby's own list
    // back every three seconds, so one look at the end could miss foreign parties that were
    // offered for a moment.
    for (int i = 0; i < 30; ++i) {
        advance(0.25);
        offeredTheirs = offeredTheirs || showsText("恶人甲  Lv32");
    }
    EXPECT_FALSE(offeredTheirs);
    EXPECT_TRUE(showsText("石敢当  Lv32")) << "the lobby's own list comes after the late one";
    ASSERT_EQ(lobby->parties().size(), 1u);
}

// The leader's attack is slow: he leaves the lobby and opens it again. The left lobby's late
// answer does not close the one opened since.
TEST_F(TeamLobby, ALeftLobbysLateAttackClosesNotTheNextLobby) {
    GameTeamLayer* first = open({kMine});
    askPastTheLock(800107, sandbox::frame(800107, Body()), [this] { tap("发动攻击"); });
    tapNode(first->closeButton());
    advance(0.5);
    // Held weakly because the late answer, if it were taken for this lobby, would remove it, and a
    // plain pointer might then dangle.
    engine::WeakRef<GameTeamLayer> next(open({kMine}));
    advance(5);
    EXPECT_EQ(GameLayerManager::getTopLayer(), next.get());
}

TEST_F(TeamLobby, AsksForTheOpponentAndThePartiesAndShowsTheDetails) {
    GameTeamLayer* lobby = open({kStrangers});
    EXPECT_EQ(server.lastRequest(800109), Body().i32(kNpc));
    EXPECT_EQ(server.lastRequest(800101), Body());
    EXPECT_EQ(server.lastRequest(800110), Body().i32(kNpc));
    for (const char* text : {"组队战", "高手信息", "青城派掌门", "45", "3-5", "5连胜", "1200", "6",
                             "青城剑谱", "8000", "10", "队伍列表", "队伍成员", "石敢当  Lv32", "1/5"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_EQ(lobby->capacity(), 5);
    EXPECT_EQ(lobby->rowCount(), 4);
    // One party arrives, yet the table has rowCount() cells: the rest are empty rows.
    EXPECT_EQ(lobby->partyTable()->numberOfCells(), 4u) << "fewer parties than rows still fill the table";
    int before = server.count(800110);
    // Exactly one refresh falls into this span. A longer wait would need another expected count.
    advance(3.0);
    EXPECT_EQ(server.count(800110), before + 1) << "refreshed every three seconds";
}

// Each role is checked from both sides, the buttons it has and those it must not have, because a
// button left over from another role would send a request that does not fit the player's party.
TEST_F(TeamLobby, EachRoleOffersItsButtons) {
    struct Case {
        std::vector<Party> parties;
        std::vector<const char*> shown, hidden;
    } cases[] = {
        {{kMine}, {"组队公告", "付费邀请", "发动攻击", "解散队伍"}, {"离开队伍", "创建队伍", "加入队伍"}},
        {{kTheirs}, {"组队公告", "离开队伍"}, {"付费邀请", "发动攻击", "解散队伍", "创建队伍", "加入队伍"}},
        {{kStrangers},
         {"创建队伍", "加入队伍"},
         {"组队公告", "付费邀请", "发动攻击", "解散队伍", "离开队伍"}},
    };
    for (const Case& c : cases) {
        GameTeamLayer* lobby = open(c.parties);
        for (const char* caption : c.shown) EXPECT_TRUE(offered(caption)) << caption;
        for (const char* caption : c.hidden) EXPECT_FALSE(offered(caption)) << caption;
        // The lobby has to go before the next case, or its captions would still be found and the
        // hidden checks would fail.
        GameLayerManager::removeLayer(lobby, false);
        advance(0.1);
    }
}

TEST_F(TeamLobby, TheOwnPartyIsChosenAndAChoiceLastsWhileItsPartyDoes) {
    // The player's party stands second on purpose: choosing simply the first one would not pass.
    GameTeamLayer* lobby = open({kStrangers, kTheirs});
    ASSERT_NE(lobby->selectedParty(), nullptr);
    EXPECT_EQ(lobby->selectedParty()->getTeamId(), kTheirs.id) << "the player's own party";
    EXPECT_TRUE(showsText("2/5")) << "members of the chosen party over the capacity";
    tap("石敢当  Lv32");
    advance(0.1);
    EXPECT_EQ(lobby->selectedParty()->getTeamId(), kStrangers.id);
    advance(3.0);
    EXPECT_EQ(lobby->selectedParty()->getTeamId(), kStrangers.id) << "kept across the refresh";

    // The new list holds neither of the earlier parties. The selection becomes null and does not
    // fall back to 无名, since the player is not in that party.
    server.replyAlways(800110, partyList({Party{880030, "无名"}}));
    advance(3.0);
    EXPECT_EQ(lobby->selectedParty(), nullptr) << "its party went";
    EXPECT_EQ(lobby->memberTable()->numberOfCells(), 4u);
    // The count may be missing altogether or just hidden. The && keeps isVisible() from being
    // called on a null child.
    EXPECT_FALSE(lobby->getChildByTag(GameTeamLayer::kMemberCountTag) &&
                 lobby->getChildByTag(GameTeamLayer::kMemberCountTag)->isVisible());
    EXPECT_FALSE(offered("2/5"));
}

TEST_F(TeamLobby, TheLeaderOrdersAndRemovesOthersButNotHimself) {
    GameTeamLayer* lobby = open({kMine});
    EXPECT_TRUE(rowButtons(lobby, 0).empty()) << "no buttons on the leader's own row";
    std::vector<UIButtonObject*> row = rowButtons(lobby, 2);
    ASSERT_EQ(row.size(), 3u);
    // Both orders use 800108 and differ in the second number, 0 or 1. Removing is a request of its
    // own, 800105, and carries the member's id alone.
    struct Case {
        int button, id;
        Body body;
    } cases[] = {{0, 800108, Body().i64(880003).i32(0)},
                 {1, 800108, Body().i64(880003).i32(1)},
                 {2, 800105, Body().i64(880003)}};
    for (const Case& c : cases) {
        int lists = server.count(800110);
        // The buttons are looked up afresh for each case, because every press refreshes the tables
        // and the pointers in `row` may not outlast that.
        tapNode(rowButtons(lobby, 2)[static_cast<std::size_t>(c.button)]);
        advance(0.2);
        EXPECT_EQ(server.lastRequest(c.id), c.body) << c.button;
        // Greater rather than equal to one more, as the regular three-second refresh can fall into
        // the same wait.
        EXPECT_GT(server.count(800110), lists) << "the tables refresh at once";
    }
    // The server still lists him, so he is still shown: the table follows the answered list and
    // does not drop a member on its own after the removal is sent.
    EXPECT_TRUE(showsText("铁牛"));
}

TEST_F(TeamLobby, JoiningNeedsAChosenParty) {
    open({kStrangers});
    tap("加入队伍");
    advance(0.2);
    EXPECT_TRUE(showsText("请选择一个队伍加入!"));
    // The refusal happens before anything is sent, so no 800103 exists yet.
    EXPECT_FALSE(server.lastRequest(800103).has_value());
    tap("石敢当  Lv32");
    advance(0.1);
    tap("加入队伍");
    advance(0.2);
    EXPECT_EQ(server.lastRequest(800103), Body().i64(kStrangers.id));
}

TEST_F(TeamLobby, TheLeaderAnnouncesAttacksAndTheAnswerClosesTheLobby) {
    GameTeamLayer* lobby = open({kMine});
    server.reply(800111, Body());
    tap("组队公告");
    advance(0.2);
    EXPECT_EQ(server.lastRequest(800111), Body());
    EXPECT_TRUE(showsText("消息已发送!"));
    engine::WeakRef<GameTeamLayer> weak(lobby);
    server.reply(800107, Body());
    tap("发动攻击");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(800107), Body().i32(kNpc));
    EXPECT_FALSE(GameLayerManager::instance()->stack().contains(weak.get())) << "the answer closes the lobby";
}

TEST_F(TeamLobby, ClosingLeavesOrDisbandsFirst) {
    // An id of 0 stands for no request: a player without a party closes the lobby and sends
    // neither 800104 nor 800106.
    struct Case {
        Party party;
        int id;
    } cases[] = {{kTheirs, 800104}, {kMine, 800106}, {kStrangers, 0}};
    for (const Case& c : cases) {
        GameTeamLayer* lobby = open({c.party});
        // The server's counts run on through the loop, so each case compares differences. For
        // kMine the disbanding grows by 1 and the leaving by 0.
        int leaves = server.count(800104), disbands = server.count(800106);
        tapNode(lobby->closeButton());
        advance(0.2);
        EXPECT_NE(GameLayerManager::getTopLayer(), lobby);
        EXPECT_EQ(server.count(800104) - leaves, c.id == 800104 ? 1 : 0) << c.party.leader;
        EXPECT_EQ(server.count(800106) - disbands, c.id == 800106 ? 1 : 0) << c.party.leader;
    }
}

TEST_F(TeamLobby, APaidInvitationIsCheckedAgainstTheGoldFirst) {
    open({kMine});
    EXPECT_TRUE(showsText("消耗20元宝"));
    auto& user = GameLayerManager::instance()->m_userData;
    user.m_gold = 5;
    tap("付费邀请");
    advance(0.2);
    EXPECT_FALSE(server.lastRequest(800102).has_value()) << "20 yuanbao cannot be paid with 5";
    // Takes away what the refused invitation put on top of the lobby, so that the next tap reaches
    // the button again.
    GameLayerManager::removeToplayer(false);
    advance(0.2);
    user.m_gold = 500;
    tap("付费邀请");
    advance(0.2);
    EXPECT_EQ(server.lastRequest(800102), Body());
}

TEST_F(TeamLobby, TheCreateDialogOffersTheFiltersAndChecksTheLevel) {
    // The filter cuts the list from the front: 1 offers all three options, 2 the last two, 3 the
    // last one.
    struct Case {
        int filter;
        std::vector<std::string> options;
    } cases[] = {{1, {"无限制", "相同势力", "相同帮派"}}, {2, {"相同势力", "相同帮派"}}, {3, {"相同帮派"}}};
    for (const Case& c : cases) {
        GameTeamLayer* lobby = open({kStrangers}, c.filter);
        tap("创建队伍");
        advance(0.2);
        auto* dialog = dynamic_cast<GameTeamCreateLayer*>(GameLayerManager::getTopLayer());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectBox()->optionCount(), static_cast<int>(c.options.size())) << c.filter;
        auto* first = dynamic_cast<engine::Label*>(dialog->selectBox()->getSelectLabel()->label());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->string(), c.options.front()) << c.filter;

        dialog->editBox()->setText("3a");
        tap("确定");
        advance(0.2);
        EXPECT_TRUE(showsText("输入的字符非法！"));
        EXPECT_EQ(GameLayerManager::getTopLayer(), dialog) << "the dialog stays";
        // An empty text is accepted and goes out as level 0, unlike "3a", which is refused.
        dialog->editBox()->setText(c.filter == 1 ? "40" : "");
        tap("确定");
        advance(0.2);
        // The number sent is the option's place in the full list of three, not its index in the
        // shortened one. With filter 2 the first option shown is 相同势力 and goes out as 2.
        int option = c.filter == 1 ? 1 : c.filter == 2 ? 2 : 3;
        EXPECT_EQ(server.lastRequest(800100),
                  Body().i32(kNpc).i32(c.filter == 1 ? 40 : 0).i32(option).i32(1));
        EXPECT_EQ(GameLayerManager::getTopLayer(), lobby);
        GameLayerManager::removeLayer(lobby, false);
        advance(0.1);
    }
}

}  // namespace
}  // namespace game::test::battle
