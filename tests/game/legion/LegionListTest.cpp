// The two tabs of a player without a legion: the paged list with its applications and details,
// and the founding form with its checks.
#include "base/GameEditBox.h"
#include "base/GameTextView.h"
#include "base/PendingRequests.h"
#include "legion/list/LegionCreatePanel.h"
#include "legion/list/LegionDetailInfo.h"
#include "legion/list/LegionListPanel.h"
#include "sandbox/Frame.h"
#include "tests/game/legion/LegionFixture.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// Scripts the server's answers, opens the legion window for a player whose legion id is 0, and
// checks what the list (panel 0) and the founding form (panel 1) send, keep and show. Replies are
// used in the order they are queued, and a test queues them before the action that asks for them,
// because opening, scrolling and pressing send requests. legionPage takes the id of the legion
// applied to, the number of pages, the first legion id and the number of legions, so in a list
// that starts at id 1, row r holds legion r + 1.
class LegionList : public LegionTest {
protected:
    void SetUp() override {
        LegionTest::SetUp();
        player().m_legionId = 0;
    }
    // The reply is queued before the window opens, since opening asks for page 1. When there are
    // more pages, page 2 is asked during the opening as well and takes the next reply in the
    // queue.
    LegionListPanel* openList(Body firstPage) {
        server.reply(msg::kLegionList, std::move(firstPage));
        window = open(0, 0);
        auto* list = dynamic_cast<LegionListPanel*>(window->shownPanel());
        EXPECT_NE(list, nullptr);
        return list;
    }
    // The window comes up on the list, so the form is reached by switching panels. A moment passes
    // before the shown panel is read.
    LegionCreatePanel* openForm() {
        window = open(0, 0);
        window->showPanel(1);
        advance(0.2);
        auto* form = dynamic_cast<LegionCreatePanel*>(window->shownPanel());
        EXPECT_NE(form, nullptr);
        return form;
    }
    GameLegionLayer* window = nullptr;
};

TEST_F(LegionList, AsksPageAfterPageAsTheLastLoadedRowComesIntoView) {
    // Ids 1 to 6, then 7 to 12. Both replies are used up while the window opens.
    server.reply(msg::kLegionList, legionPage(0, 3, 1, 6));
    server.reply(msg::kLegionList, legionPage(0, 3, 7, 6));
    window = open(0, 0);
    auto* list = dynamic_cast<LegionListPanel*>(window->shownPanel());
    ASSERT_NE(list, nullptr);
    // Row 5 is in view at once, so page 2 follows page 1.
    EXPECT_EQ(server.count(msg::kLegionList), 2);
    EXPECT_EQ(server.lastRequest(msg::kLegionList), Body().i32(2).i32(6).str(""));
    ASSERT_EQ(list->m_legions.size(), 12u);
    EXPECT_EQ(list->table()->tableView()->numberOfCells(), 18u) << "rows for every page, empty ones striped";

    server.reply(msg::kLegionList, legionPage(0, 3, 13, 6));
    // Row 11 is the last of the 12 loaded, so bringing it into view asks for page 3.
    list->table()->tableView()->scrollToCell(11);
    advance(0.6);
    EXPECT_EQ(server.count(msg::kLegionList), 3);
    EXPECT_EQ(server.lastRequest(msg::kLegionList), Body().i32(3).i32(6).str(""));
    ASSERT_EQ(list->m_legions.size(), 18u);
    // Row 17 is again the last loaded row, but page 3 of 3 is already in, so the count stays at 3.
    list->table()->tableView()->scrollToCell(17);
    advance(0.6);
    EXPECT_EQ(server.count(msg::kLegionList), 3) << "every page is loaded";
}

// Page 2 is slow: past the wait the player withdraws his application, which reloads the list from
// page 1. The late page 2 belongs to the list as it was: it never comes first in the new one.
TEST_F(LegionList, ALatePageOfTheListBeforeAReloadNeverJoinsTheNewList) {
    server.reply(msg::kLegionList, legionPage(2, 3, 1, 6));
    // The delay of 25 seconds outlasts the 21 waited below, so the reload happens while this
    // answer is still on its way.
    server.replyAfter(msg::kLegionList, 25, sandbox::frame(msg::kLegionList, legionPage(2, 3, 7, 6)));
    window = open(0, 0);
    auto* list = dynamic_cast<LegionListPanel*>(window->shownPanel());
    ASSERT_NE(list, nullptr);
    advance(21);
    // The reload needs two replies, because its first page again asks for the second. The applied
    // id is now 0, as the application is withdrawn.
    server.reply(msg::kLegionList, legionPage(0, 3, 1, 6));
    server.reply(msg::kLegionList, legionPage(0, 3, 7, 6));
    press("取消申请");
    // 21 + 6 = 27 seconds have passed, so the answer due after 25 has arrived.
    advance(6);
    std::vector<int> ids;
    for (const LegionDto& legion : list->m_legions) ids.push_back(legion.m_legionId);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 1) << "the late page 2 heads the reloaded list";
    // The late page has the same ids 7 to 12 as the new page 2. Appended at the end it would leave
    // the first id right, but the count would be 18.
    EXPECT_EQ(ids.size(), 12u);
}

TEST_F(LegionList, ALostPageIsAskedAgainOnceGivenUp) {
    // The queued first page is still answered. The silence applies to the request for page 2,
    // which finds the queue empty.
    server.neverReply(msg::kLegionList);
    LegionListPanel* list = openList(legionPage(0, 3, 1, 6));
    ASSERT_EQ(server.count(msg::kLegionList), 2) << "row 6 in view asks page 2, whose answer is lost";
    advance(PendingRequests::kGiveUpAfter + 1, 0.1f);
    server.stopReplyingAlways(msg::kLegionList);
    server.reply(msg::kLegionList, legionPage(0, 3, 7, 6));
    // A page is asked when the last loaded row, index 5, comes into view. Scrolling down and back
    // gives that row a new chance, now that the lost request no longer counts as pending.
    list->table()->tableView()->scrollToCell(11);
    advance(0.6);
    list->table()->tableView()->scrollToCell(0);
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kLegionList), Body().i32(2).i32(6).str(""));
    EXPECT_EQ(list->m_legions.size(), 12u);
}

TEST_F(LegionList, ASinglePageNeverAsksForASecond) {
    LegionListPanel* list = openList(legionPage(0, 1, 1, 6));
    // Row 5 is the last loaded row, which would ask for more if the reply had named more than one
    // page.
    list->table()->tableView()->scrollToCell(5);
    advance(0.6);
    EXPECT_EQ(server.count(msg::kLegionList), 1);
}

TEST_F(LegionList, AppliesToTheMarkedLegionWithAMessageAndReloads) {
    LegionListPanel* list = openList(legionPage(0, 1, 1, 3));
    press("申请");
    EXPECT_TRUE(toasted("请选择要申请的帮派"));
    // lastRequest is false as long as no request of that kind was sent, so this shows that the
    // toast replaced the dialog.
    EXPECT_FALSE(server.lastRequest(msg::kLegionApply));

    tapRow(list->table(), 1);
    EXPECT_EQ(list->m_selectedId, 2);
    EXPECT_EQ(list->table()->selectedRow(), 1);
    press("申请");
    ASSERT_EQ(findAll<GameDialogConfirm>().size(), 1u);
    EXPECT_TRUE(showsText("申请留言"));
    typeIntoDialog("久仰大名");
    // A successful application reloads the list, so the reply must be waiting before the
    // confirmation. Its applied id 2 is what sets m_appliedLegionId and swaps the two buttons.
    server.reply(msg::kLegionList, legionPage(2, 1, 1, 3));
    press("确定");
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kLegionApply), Body().i32(2).str("久仰大名"));
    EXPECT_TRUE(toasted("申请成功!"));
    EXPECT_EQ(server.lastRequest(msg::kLegionList), Body().i32(1).i32(6).str(""));
    EXPECT_EQ(list->m_appliedLegionId, 2);
    EXPECT_EQ(list->m_selectedId, 0) << "a reload clears the choice";
    EXPECT_EQ(list->table()->selectedRow(), -1);
    EXPECT_TRUE(buttonEnabled("取消申请"));
    EXPECT_FALSE(buttonEnabled("申请"));
}

TEST_F(LegionList, WithdrawingReloadsAndTheLegionIsNoLongerMarkedGreen) {
    LegionListPanel* list = openList(legionPage(2, 1, 1, 3));
    engine::Label* name = labelShowing("帮2");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->color(), (engine::Color3B{0, 255, 0}));
    server.reply(msg::kLegionList, legionPage(0, 1, 1, 3));
    press("取消申请");
    EXPECT_EQ(server.lastRequest(msg::kLegionWithdraw), Body());
    EXPECT_TRUE(toasted("取消申请!"));
    EXPECT_EQ(list->m_appliedLegionId, 0);
    // The label is looked up again because the reload fills the table anew, and the earlier
    // pointer may belong to a cell that is gone.
    name = labelShowing("帮2");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->color(), (engine::Color3B{0xFF, 0, 0})) << "rank 2 is red";
}

TEST_F(LegionList, AnEmptyStripeChoosesNothingAndTheButtonsSaySo) {
    LegionListPanel* list = openList(legionPage(0, 1, 1, 3));
    tapRow(list->table(), 0);
    EXPECT_EQ(list->m_selectedId, 1);
    // With three legions, row 4 has no legion behind it. The table still marks the row, while the
    // chosen id falls back from 1 to 0, and the buttons go by the id.
    tapRow(list->table(), 4);
    EXPECT_EQ(list->m_selectedId, 0);
    EXPECT_EQ(list->table()->selectedRow(), 4);
    press("查看");
    EXPECT_TRUE(toasted("请选择要查看的帮派"));
    EXPECT_EQ(window->shownPanel(), list);
}

TEST_F(LegionList, TheChoiceSurvivesANextPage) {
    // This is page 1, queued ahead of the page given to openList, which therefore answers the
    // request for page 2.
    server.reply(msg::kLegionList, legionPage(0, 3, 1, 6));
    LegionListPanel* list = openList(legionPage(0, 3, 7, 6));
    tapRow(list->table(), 2);
    server.reply(msg::kLegionList, legionPage(0, 3, 13, 6));
    list->table()->tableView()->scrollToCell(11);
    advance(0.6);
    ASSERT_EQ(list->m_legions.size(), 18u);
    // Appending a page keeps both the marked row and the chosen id. A reload from page 1 clears
    // both.
    EXPECT_EQ(list->table()->selectedRow(), 2);
    EXPECT_EQ(list->m_selectedId, 3);
    press("申请");
    EXPECT_EQ(findAll<GameDialogConfirm>().size(), 1u) << "the marked legion is still the chosen one";
}

TEST_F(LegionList, LooksAtALegionAndComesBack) {
    LegionListPanel* list = openList(legionPage(0, 1, 1, 3));
    tapRow(list->table(), 0);
    press("查看");
    auto* details = dynamic_cast<LegionDetailInfo*>(window->shownPanel());
    ASSERT_NE(details, nullptr);
    for (const char* text : {"帮1", "李逍遥", "青龙", "逍", "30/50", "北齐", "帮派签名"})
        EXPECT_TRUE(showsText(text)) << text;
    press("返回");
    // The pointers are compared, so the way back must lead to the same panel and not to a new
    // list.
    EXPECT_EQ(window->shownPanel(), list);
}

TEST_F(LegionList, TheFormChecksInOrderAndSendsTheLegion) {
    // Force 0 leaves the nation open, so the check for a missing nation can be reached.
    player().m_forceId = 0;
    LegionCreatePanel* form = openForm();
    struct Case {
        int nation;
        const char* name;
        const char* banner;
        const char* toast;  // null: sent
    };
    // Each row gets past the checks before the one it names. The order is nation, name present,
    // banner present, name length, banner length: in the sixth row both texts are too long and the
    // name is reported. Lengths count characters and not bytes, as four Chinese characters pass
    // although they take 12 bytes in UTF-8.
    const Case cases[] = {
        {0, "", "", "请选择势力"},
        {0, "逍遥", "逍", "请选择势力"},
        {1, "", "逍", "请输入帮派名称"},
        {1, "逍遥", "", "请输入帮派旗号"},
        {1, "逍遥山庄派", "逍", "帮派名称请输入4个字以内"},
        {1, "逍遥山庄派", "逍遥", "帮派名称请输入4个字以内"},
        {1, "逍遥山庄", "逍遥", "帮派旗号请输入一个字"},
        {1, "逍遥山庄", "逍", nullptr},
    };
    for (const Case& c : cases) {
        form->m_nation = c.nation;
        form->m_name = c.name;
        form->m_banner = c.banner;
        EXPECT_EQ(form->checkForm(), c.toast ? c.toast : "") << c.name << "/" << c.banner;
    }
    // Nations count from 1 and the radio buttons from 0, so index 1 gives nation 2.
    tap(form->m_forces[1]);
    advance(0.1);
    EXPECT_EQ(form->m_nation, 2);
    EXPECT_TRUE(showsText("神秘而古老的地方，隐居在此地的家将精通于操控灵力"));
    typeInto(form->m_nameBox, "逍遥山庄");
    typeInto(form->m_bannerBox, "逍");
    server.reply(msg::kLegionCreated, Body().i32(2).i32(31));
    press("创建");
    EXPECT_EQ(server.lastRequest(msg::kLegionCreated), Body().str("逍遥山庄").str("逍").i32(2).str(""));
}

TEST_F(LegionList, APlayerOfAForceFoundsHisLegionInIt) {
    player().m_forceId = 2;
    LegionCreatePanel* form = openForm();
    // With force 2 the button at index 1 is the one left enabled, and it is already on, so the
    // nation is set without a tap.
    EXPECT_FALSE(form->m_forces[0]->isEnabled());
    EXPECT_TRUE(form->m_forces[1]->isEnabled());
    EXPECT_TRUE(form->m_forces[1]->isOn());
    EXPECT_FALSE(form->m_forces[2]->isEnabled());
    EXPECT_EQ(form->m_nation, 2);
    EXPECT_TRUE(showsText("神秘而古老的地方，隐居在此地的家将精通于操控灵力"));
    // The preset nation passes the first check, so the empty name is the first thing reported.
    press("创建");
    EXPECT_TRUE(toasted("请输入帮派名称"));
    EXPECT_FALSE(server.lastRequest(msg::kLegionCreated));
}

}  // namespace
}  // namespace game::test
