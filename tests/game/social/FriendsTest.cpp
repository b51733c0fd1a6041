// The friends and blacklist tabs: paging by first index, the selection's buttons, adding by name,
// deleting with an at-once reload, and talking or writing to a friend.
#include "base/PendingRequests.h"
#include "sandbox/Frame.h"
#include "social/chat/GameChatLayer.h"
#include "social/friends/GameBlacklistLayer.h"
#include "social/friends/GameFriendsLayer.h"
#include "social/mail/GameMailLayer.h"
#include "social/mail/GameMailWriteLayer.h"
#include "tests/game/social/SocialFixture.h"

namespace game::test {
namespace {

// Runs the friends and blacklist tabs against scripted replies and compares the requests they send
// byte for byte. Both tabs use the same page message and the same panel type; the first number of
// the request tells them apart, 1 for friends and 2 for the blacklist. Replies are queued before
// the step that asks for them, since opening the window, scrolling, deleting and returning to a
// tab can all send page requests.
class Friends : public SocialTest {
protected:
    // The order and width of these fields are the wire layout of one entry; only the id and the
    // name differ between entries.
    static Body entry(long long id, std::string_view name) {
        return Body()
            .i64(id)
            .str(name)
            .i32(30)
            .str("北齐")
            .i32(0)
            .str("")
            .str("")
            .str("")
            .i32(0)
            .str("")
            .str("")
            .boolean(false)
            .boolean(false)
            .str("")
            .i32(0);
    }
    // The total counts the whole list and count just this page. Ids start at 100 plus the first
    // index, so list(13, 6, 6) carries 106 to 111, named 友6 to 友11.
    static Body list(int total, int first, int count) {
        Body body = Body().i32(total).i32(count);
        for (int i = 0; i < count; ++i) body.append(entry(100 + first + i, "友" + std::to_string(first + i)));
        return body;
    }
    // Gives null if the shown panel is of another type, which is why callers check it before use.
    RelationListPanel* shown(GameSocialLayer* window) {
        return dynamic_cast<RelationListPanel*>(window->shownPanel());
    }
};

TEST_F(Friends, PagesFollowTheTotalAndAskByFirstIndex) {
    struct Case {
        int total, pages;
    };
    // Pages are the total divided by six, rounded up: 12 gives 2 and 13 gives 3. The table keeps
    // at least six rows, and beyond six entries it has a row for each, loaded or not.
    for (Case c : {Case{6, 1}, Case{7, 2}, Case{12, 2}, Case{13, 3}}) {
        server.reply(msg::kRelationPage, list(c.total, 0, std::min(c.total, 6)));
        // With more than six friends, opening the window already asks for the second page, so its
        // answer must be waiting too.
        if (c.total > 6) server.reply(msg::kRelationPage, list(c.total, 6, std::min(c.total - 6, 6)));
        GameSocialLayer* window = openSocial();
        RelationListPanel* panel = shown(window);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_pageCount, c.pages) << c.total;
        EXPECT_EQ(panel->table()->tableView()->numberOfCells(), static_cast<unsigned>(std::max(6, c.total)));
        GameLayerManager::removeLayer(window, false);
        advance(0.2);
    }
}

TEST_F(Friends, ThirteenFriendsComeInThreePagesAsTheListScrolls) {
    server.reply(msg::kRelationPage, list(13, 0, 6));
    server.reply(msg::kRelationPage, list(13, 6, 6));
    GameSocialLayer* window = openSocial();
    RelationListPanel* panel = shown(window);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(server.requests().size() > 0, true);
    EXPECT_EQ(server.count(msg::kRelationPage), 2) << "row 6 in view asks page 2";
    // The body is the list's kind, the first index, the page size and an empty string; page 2
    // therefore asks from 6 and page 3 from 12.
    EXPECT_EQ(server.lastRequest(msg::kRelationPage), Body().i32(1).i32(6).i32(6).str(""));
    server.reply(msg::kRelationPage, list(13, 12, 1));
    panel->table()->tableView()->scrollToCell(11);
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kRelationPage), Body().i32(1).i32(12).i32(6).str(""));
    EXPECT_EQ(panel->m_entries.size(), 13u);
}

TEST_F(Friends, ALateFriendsPageNeverJoinsTheBlacklist) {
    // The friends page is due after 25 seconds. The tab changes at about 21 and six more pass, so
    // it arrives while the blacklist is showing; its ids 100 and 101 must not appear beside 900.
    server.replyAfter(msg::kRelationPage, 25, sandbox::frame(msg::kRelationPage, list(2, 0, 2)));
    server.reply(msg::kRelationPage, Body().i32(1).i32(1).append(entry(900, "仇人")));
    GameSocialLayer* window = openSocial();
    advance(21);  // past the lock: the player goes to the blacklist
    tap("黑名单");
    advance(6);
    RelationListPanel* black = shown(window);
    ASSERT_NE(black, nullptr);
    std::vector<long long> ids;
    for (const FriendInfoDto& e : black->m_entries) ids.push_back(e.playerId);
    EXPECT_EQ(ids, std::vector<long long>{900});
    EXPECT_EQ(server.lastRequest(msg::kRelationPage), Body().i32(2).i32(0).i32(6).str(""));
}

TEST_F(Friends, ALostPageIsAskedAgainOnceGivenUp) {
    server.reply(msg::kRelationPage, list(13, 0, 6));
    server.neverReply(msg::kRelationPage);
    GameSocialLayer* window = openSocial();
    RelationListPanel* panel = shown(window);
    ASSERT_EQ(server.count(msg::kRelationPage), 2) << "row 6 in view asks page 2, whose answer is lost";
    // Until this time is up the lost request still counts as pending, and the page would not be
    // asked for again.
    advance(PendingRequests::kGiveUpAfter + 1, 0.1f);
    server.stopReplyingAlways(msg::kRelationPage);
    server.reply(msg::kRelationPage, list(13, 6, 6));
    // Scrolling to the end and back brings the missing rows into view again, which is what
    // triggers the new request.
    panel->table()->tableView()->scrollToCell(12);
    advance(0.6);
    panel->table()->tableView()->scrollToCell(0);
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kRelationPage), Body().i32(1).i32(6).i32(6).str(""));
    // Six entries from page 1 and six from the repeated page 2; the thirteenth is not loaded.
    EXPECT_EQ(panel->m_entries.size(), 12u);
}

TEST_F(Friends, TheSelectionBringsItsButtonsAndAnEmptyRowTakesThemAway) {
    server.reply(msg::kRelationPage, list(2, 0, 2));
    GameSocialLayer* window = openSocial();
    RelationListPanel* panel = shown(window);
    EXPECT_TRUE(buttonShown("添加好友"));
    EXPECT_FALSE(buttonShown("删除"));
    tapRow(panel->table(), 1);
    for (const char* caption : {"添加好友", "删除", "私聊", "写信"})
        EXPECT_TRUE(buttonShown(caption)) << caption;
    // Two friends fill rows 0 and 1, so row 4 is one of the empty rows that pad the table to six.
    tapRow(panel->table(), 4);
    EXPECT_FALSE(buttonShown("删除"));
    EXPECT_TRUE(buttonShown("添加好友"));
}

TEST_F(Friends, DeletingAFriendReloadsFromPageOneAtOnce) {
    server.reply(msg::kRelationPage, list(13, 0, 6));
    server.reply(msg::kRelationPage, list(13, 6, 6));
    GameSocialLayer* window = openSocial();
    RelationListPanel* panel = shown(window);
    tapRow(panel->table(), 1);
    // Queued before the press because the reload follows the deletion at once, again with two
    // pages.
    server.reply(msg::kRelationPage, list(12, 0, 6));
    server.reply(msg::kRelationPage, list(12, 6, 6));
    press("删除");
    EXPECT_EQ(server.lastRequest(msg::kDeleteFriend), Body().i64(101));
    EXPECT_EQ(panel->m_selectedIndex, -1);
    // The old total was 13, so 12 shows that the panel took the fresh list.
    EXPECT_EQ(panel->m_totalCount, 12);
}

TEST_F(Friends, TalkingAndWritingOpenTheirWindowsOnTheFriend) {
    // The list is asked for on opening and again when the chat closes, so one standing answer
    // serves both.
    server.replyAlways(msg::kRelationPage, list(2, 0, 2));
    GameSocialLayer* window = openSocial();
    tapRow(shown(window)->table(), 0);
    press("私聊");
    ASSERT_EQ(findAll<GameChatLayer>().size(), 1u);
    GameLayerManager::removeToplayer();
    advance(0.6);
    // Back on the tab, the list was loaded afresh.
    tapRow(shown(window)->table(), 0);
    press("写信");
    ASSERT_EQ(findAll<GameMailLayer>().size(), 1u);
    EXPECT_EQ(findAll<GameMailLayer>()[0]->writer()->m_recipient, "友0");
}

TEST_F(Friends, AddingByNameAsksTheNameAndToasts) {
    server.reply(msg::kRelationPage, list(0, 0, 0));
    openSocial();
    press("添加好友");
    EXPECT_TRUE(showsText("请输入玩家名称:"));
    // The apostrophe must reach the server as typed, neither escaped nor cut.
    typeIntoDialog("O'Neil");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kAddFriend), Body().str("O'Neil"));
    EXPECT_TRUE(toasted("消息已发送"));
}

TEST_F(Friends, TheBlacklistAddsWithAToastOnlyWhenItsTabShows) {
    // Called without a window: the request still goes out, but no toast appears.
    GameBlacklistLayer::callAddBlack("拜月");
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kAddBlack), Body().str("拜月"));
    EXPECT_FALSE(toasted("已成功添加到黑名单")) << "no tab: no toast";

    server.reply(msg::kRelationPage, list(1, 0, 1));
    GameSocialLayer* window = openSocial(1);
    EXPECT_EQ(server.lastRequest(msg::kRelationPage), Body().i32(2).i32(0).i32(6).str(""));
    press("添加屏蔽");
    typeIntoDialog("金蟾鬼母");
    // Closing the name box brings the tab back on stage, and the answer reloads it too: page 1
    // twice, shown once.
    server.replyAlways(msg::kRelationPage, list(2, 0, 2));
    press("确定");
    advance(0.6);
    EXPECT_TRUE(toasted("已成功添加到黑名单"));
    EXPECT_EQ(shown(window)->m_entries.size(), 2u);
    advance(4);  // the toast fades
    // Row 1 of the reloaded list holds id 101, which the delete request must name.
    tapRow(shown(window)->table(), 1);
    press("删除");
    EXPECT_EQ(server.lastRequest(msg::kDeleteBlack), Body().i64(101));
}

}  // namespace
}  // namespace game::test
