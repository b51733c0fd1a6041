// The members tab: the table of members, expelling with its guards, leaving, and the member card.
#include "common/GameDialog.h"
#include "legion/members/LegionMemberInfoPanel.h"
#include "legion/members/LegionMemberPanel.h"
#include "legion/window/LegionFlags.h"
#include "sandbox/Frame.h"
#include "tests/game/legion/LegionFixture.h"

namespace game::test {
namespace {

// Feeds the members tab made-up member records and checks the table, the expel and leave buttons
// and the member card against the requests that reach the server. member builds one record, page
// wraps records into a reply, and openMembers queues that reply and opens the tab, as the leader
// or as a plain member. The leader flag decides whether the tab offers expelling or leaving. Tests
// that reload the list queue the next reply before the press that causes the reload.
class LegionMembers : public LegionTest {
protected:
    // The values follow the order in which the reply is read. Two numbers grow with the rank to
    // tell the rows apart: rank 2 gives 200 and 1000, shown as 200/1000.
    static Body member(long long id, std::string_view name, int rank) {
        return Body()
            .i64(id)
            .str(name)
            .i32(30)
            .i32(0)
            .str("")
            .str("长老")
            .str("仙灵岛")
            .str("逍")
            .i32(100 * rank)
            .i32(500 * rank)
            .i32(0)
            .i32(rank)
            .str("一心向道");
    }
    // The number of records goes ahead of them, so the reader knows how many follow. count is the
    // size of the whole legion and may be larger than this page: six records with a count of 12
    // make the first of two pages.
    static Body page(const std::vector<Body>& members, int count, int pages = 1) {
        Body body =
            Body().i32(0).i32(0).i32(2).i32(900).str("长老").i32(pages).i32(static_cast<int>(members.size()));
        for (const Body& m : members) body.append(m);
        return body.i32(count).i32(50);
    }
    LegionMemberPanel* openMembers(bool leader, Body reply) {
        server.reply(msg::kLegionMembers, std::move(reply));
        window = open(kLegionPanelMembers, 7, leader);
        auto* panel = dynamic_cast<LegionMemberPanel*>(window->shownPanel());
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    GameLegionLayer* window = nullptr;
};

TEST_F(LegionMembers, ShowsTheMembersOnSixRowsAtLeastAndClearsTheNewsFlag) {
    // Raised by hand, so that finding it lowered after the opening shows that loading the list
    // clears it.
    LegionMember_hasLoadNew = true;
    LegionMemberPanel* panel = openMembers(
        false, page({member(1001, "李逍遥", 1), member(1002, "赵灵儿", 2), member(1003, "林月如", 3)}, 3));
    EXPECT_EQ(server.lastRequest(msg::kLegionMembers), Body().i32(1).i32(6).str(""));
    EXPECT_FALSE(LegionMember_hasLoadNew);
    // Three members still give six rows. The other three are empty stripes that can be tapped but
    // hold no one.
    EXPECT_EQ(panel->table()->tableView()->numberOfCells(), 6u);
    for (const char* text : {"赵灵儿", "200/1000", "30级", "长老", "3/50", "900"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_TRUE(buttonEnabled("退出帮派"));
    EXPECT_FALSE(showsText("逐出帮派"));
}

TEST_F(LegionMembers, TheLeaderExpelsOnlyAChosenOtherMember) {
    LegionMemberPanel* panel = openMembers(
        true, page({member(1001, "李逍遥", 1), member(1002, "<b>赵&灵儿", 2), member(1003, "林月如", 3)}, 3));
    press("逐出帮派");
    EXPECT_TRUE(toasted("请先选择一名帮派成员"));
    tapRow(panel->table(), 4);
    press("逐出帮派");
    EXPECT_TRUE(findAll<GameDialog>().empty()) << "an empty stripe chooses no one";
    // Row 0 is the leader's own entry, which is refused with a toast before any dialog opens.
    tapRow(panel->table(), 0);
    press("逐出帮派");
    EXPECT_TRUE(toasted("帮主不能退出帮派"));
    EXPECT_TRUE(findAll<GameDialog>().empty());

    tapRow(panel->table(), 1);
    press("逐出帮派");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    // The name contains characters that have a meaning in markup, so it must appear escaped.
    // Unescaped, the dialog could read the <b> as a tag and not show the name as it is.
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "你确定要将&lt;b&gt;赵&amp;灵儿逐出帮派？");
    server.reply(msg::kLegionMembers, page({member(1001, "李逍遥", 1), member(1003, "林月如", 2)}, 2));
    press("确定");
    // The id is read as a 64-bit number but sent as text.
    EXPECT_EQ(server.lastRequest(msg::kLegionExpel), Body().str("1002"));
    EXPECT_TRUE(toasted("逐出帮派成员"));
    EXPECT_EQ(server.lastRequest(msg::kLegionMembers), Body().i32(1).i32(6).str(""));
    EXPECT_EQ(panel->m_members.size(), 2u);
    // After the reload row 1 holds member 1003. A choice that outlived the reload would point at
    // someone the leader never picked.
    EXPECT_EQ(panel->m_selectedMemberId, 0);
    EXPECT_EQ(panel->table()->selectedRow(), -1);
}

// Page 2 of the members is slow: past the wait the leader expels a member, which reloads the list
// from page 1. The late page 2 is of the list as it was: it never heads the new one, where a
// tap on the first row would then choose someone the leader does not see there.
TEST_F(LegionMembers, ALatePageOfTheListBeforeAnExpulsionNeverJoinsTheNewList) {
    // Builds six members with consecutive ids: 1001 gives 1001 to 1006.
    auto members = [](long long first) {
        std::vector<Body> six;
        for (long long id = first; id < first + 6; ++id) six.push_back(member(id, "弟子", 2));
        return six;
    };
    server.reply(msg::kLegionMembers, page(members(1001), 12, 2));
    // Due after 25 seconds, which is later than the expulsion at 21 and earlier than the end of
    // the test at 27.
    server.replyAfter(msg::kLegionMembers, 25,
                      sandbox::frame(msg::kLegionMembers, page(members(1007), 12, 2)));
    window = open(kLegionPanelMembers, 7, true);
    auto* panel = dynamic_cast<LegionMemberPanel*>(window->shownPanel());
    ASSERT_NE(panel, nullptr);
    advance(21);
    tapRow(panel->table(), 1);
    press("逐出帮派");
    // The reloaded pages use ids from 2001 on, so a member with an id from 1007 to 1012 could only
    // come from the late page.
    server.reply(msg::kLegionMembers, page(members(2001), 11, 2));
    server.reply(msg::kLegionMembers, page(members(2007), 11, 2));
    press("确定");
    advance(6);
    ASSERT_FALSE(panel->m_members.empty());
    EXPECT_EQ(panel->m_members.front().m_memberId, 2001) << "the late page heads the reloaded list";
    EXPECT_EQ(panel->m_members.size(), 12u);
}

TEST_F(LegionMembers, LeavingClosesTheWindowAndForgetsTheLegion) {
    openMembers(false, page({member(1001, "李逍遥", 1)}, 1));
    press("退出帮派");
    // Confirming destroys the window, so the plain pointer must not be used afterwards. The weak
    // reference can still be asked and gives null once the window is gone.
    engine::WeakRef<GameLegionLayer> alive(window);
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kLegionLeave), Body());
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(player().m_legionId, 0);
}

TEST_F(LegionMembers, TheCardSendsOneFriendRequestAndNoneToOneself) {
    LegionMemberPanel* panel =
        openMembers(false, page({member(1001, "李逍遥", 1), member(1002, "赵灵儿", 2)}, 2));
    press("查看信息");
    EXPECT_TRUE(toasted("请选择你要查看的帮派成员!"));

    tapRow(panel->table(), 0);
    press("查看信息");
    ASSERT_EQ(findAll<LegionMemberInfoPanel>().size(), 1u);
    EXPECT_FALSE(findAll<LegionMemberInfoPanel>()[0]->friendButton()->isEnabled()) << "one's own card";
    // The card lies over the table and has to be closed before another row can be tapped.
    GameLayerManager::removeToplayer();
    advance(0.2);

    tapRow(panel->table(), 1);
    press("查看信息");
    ASSERT_EQ(findAll<LegionMemberInfoPanel>().size(), 1u);
    for (const char* text : {"成员信息", "赵灵儿", "长老", "逍", "仙灵岛", "一心向道"})
        EXPECT_TRUE(showsText(text)) << text;
    press("添加好友");
    EXPECT_TRUE(toasted("发送好友申请"));
    EXPECT_EQ(server.lastRequest(msg::kFriendRequest), Body().i64(1002));
    // Removes the first toast, so the next check sees only what the second press brings.
    clearToasts();
    press("添加好友");
    EXPECT_TRUE(toasted("已经发送好友申请"));
    EXPECT_EQ(server.count(msg::kFriendRequest), 1);
}

TEST_F(LegionMembers, ACoverKeepsTheChoiceAndAnotherTabAsksAfresh) {
    LegionMemberPanel* panel =
        openMembers(false, page({member(1001, "李逍遥", 1), member(1002, "赵灵儿", 2)}, 2));
    tapRow(panel->table(), 1);
    // The count is kept and compared later, so the test does not depend on how many requests the
    // opening took.
    int asked = server.count(msg::kLegionMembers);
    // Being covered by another layer neither reloads the list nor drops the choice, so the card
    // still opens for row 1.
    coverAndUncover();
    EXPECT_EQ(server.count(msg::kLegionMembers), asked) << "the list is as it was";
    EXPECT_EQ(panel->table()->selectedRow(), 1);
    press("查看信息");
    EXPECT_TRUE(showsText("赵灵儿"));
    ASSERT_EQ(findAll<LegionMemberInfoPanel>().size(), 1u);
    GameLayerManager::removeToplayer();
    advance(0.2);

    // Leaving the tab and coming back is different from a cover: page 1 is asked again and the
    // marked row is cleared.
    press("帮派信息");
    press("帮派成员");
    advance(0.5);
    EXPECT_EQ(server.count(msg::kLegionMembers), asked + 1);
    EXPECT_EQ(server.lastRequest(msg::kLegionMembers), Body().i32(1).i32(6).str(""));
    EXPECT_EQ(panel->table()->selectedRow(), -1);
}

}  // namespace
}  // namespace game::test
