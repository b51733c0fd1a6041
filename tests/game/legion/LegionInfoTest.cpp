// The information tab: what a member and a leader may do, the dissolve countdown, renaming and
// the badge upgrade with their prices.
#include "base/GameTextView.h"
#include "common/GameDialog.h"
#include "legion/info/LegionInfoPanel.h"
#include "legion/window/LegionFlags.h"
#include "sandbox/Frame.h"
#include "tests/game/legion/LegionFixture.h"

namespace game::test {
namespace {

class LegionInfo : public LegionTest {
protected:
    static Body info(int badgeCost = 200, long long dissolveLeft = 0, std::string_view elders = "赵灵儿") {
        return Body()
            .str("李逍遥")
            .str(elders)
            .str("")
            .str("")
            .str("")
            .str("李逍遥")
            .str("北齐")
            .str("逍遥派")
            .i32(5)
            .str("青龙")
            .i32(3)
            .i32(badgeCost)
            .i32(5)
            .str("仗剑江湖")
            .i32(100)
            .i64(dissolveLeft);
    }
    LegionInfoPanel* openInfo(bool leader, Body reply = info()) {
        server.reply(msg::kLegionInfo, std::move(reply));
        window = open(0, 7, leader);
        auto* panel = dynamic_cast<LegionInfoPanel*>(window->shownPanel());
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Asks to leave; the answer comes only after the reply lock's wait, which is let go by.
    void leaveSlowly() {
        askPastTheLock(msg::kLegionLeave, sandbox::frame(msg::kLegionLeave, Body()), [&] {
            press("退出帮派");
            press("确定");
        });
    }
    GameLegionLayer* window = nullptr;
};

TEST_F(LegionInfo, AMemberMayOnlyLeaveAndTheLegionIdGoesWithHim) {
    LegionInfoPanel* panel = openInfo(false, info(0));
    EXPECT_EQ(server.lastRequest(msg::kLegionInfo), Body());
    for (const char* text : {"逍遥派", "李逍遥", "青龙", "北齐", "赵灵儿", "暂无"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_TRUE(buttonEnabled("退出帮派"));
    EXPECT_FALSE(buttonEnabled("升级帮徽")) << "a badge cost of 0: no further level";
    for (const char* leaderOnly : {"解散帮派", "更新签名", "修改名称"})
        EXPECT_FALSE(showsText(leaderOnly)) << leaderOnly;
    EXPECT_FALSE(panel->m_signView->isEnabled());

    press("退出帮派");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "你确定要退出帮派？");
    engine::WeakRef<GameLegionLayer> alive(window);
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kLegionLeave), Body());
    EXPECT_TRUE(toasted("已退出帮派!"));
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(player().m_legionId, 0);
}

// Leaving is slow: past the wait the player asks to leave again, and the question is up when the
// first answer comes. The answer closes the legion window he has left, not the question over it.
TEST_F(LegionInfo, ALateLeaveClosesTheLegionWindowNotTheDialogOverIt) {
    openInfo(false, info(0));
    leaveSlowly();
    press("退出帮派");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    engine::WeakRef<GameLegionLayer> alive(window);
    advance(5);
    EXPECT_EQ(alive.get(), nullptr) << "the legion window stays open after leaving";
    EXPECT_TRUE(findAll<GameDialog>().empty());
}

// Leaving is slow and the player closes the window past the wait: the answer still takes the
// legion's id from him, or legion chat and the legion war would go on taking him for a member.
TEST_F(LegionInfo, ALeaveAnsweredAfterTheWindowClosedStillTakesTheLegionId) {
    openInfo(false, info(0));
    leaveSlowly();
    engine::WeakRef<GameLegionLayer> alive(window);
    engine::Node* close = window->closeButton();
    tap(close->convertToWorldSpace({close->contentSize().width / 2, close->contentSize().height / 2}));
    advance(0.5);
    ASSERT_EQ(alive.get(), nullptr) << "the window did not close";
    advance(5);
    EXPECT_EQ(player().m_legionId, 0);
}

TEST_F(LegionInfo, TheDissolveCountdownCountsFromTheReplyAndReloadsAtZero) {
    openInfo(true, info(200, 90000));
    advance(30);
    EXPECT_TRUE(showsText("00:01:00")) << ::testing::PrintToString(textsShown());
    EXPECT_TRUE(buttonEnabled("取消解散"));
    int asked = server.count(msg::kLegionInfo);
    server.reply(msg::kLegionInfo, info());
    advance(61);
    EXPECT_EQ(server.count(msg::kLegionInfo), asked + 1);
    EXPECT_TRUE(buttonEnabled("解散帮派"));
}

TEST_F(LegionInfo, DissolvingStartsTheCountdownAndCancellingEndsIt) {
    openInfo(true);
    server.reply(msg::kLegionDissolve, Body().i64(3600000));
    press("解散帮派");
    EXPECT_EQ(server.lastRequest(msg::kLegionDissolve), Body());
    EXPECT_TRUE(showsText("解散时间:"));
    EXPECT_TRUE(showsText("01:00:00") || showsText("00:59:59"));
    press("取消解散");
    EXPECT_EQ(server.lastRequest(msg::kLegionCancelDissolve), Body());
    EXPECT_TRUE(buttonEnabled("解散帮派"));
    EXPECT_FALSE(showsText("解散时间:"));
}

TEST_F(LegionInfo, ALessThanOneSecondCountdownIsOverWithoutLooping) {
    openInfo(true, info(200, 400));
    advance(2);
    EXPECT_TRUE(showsText("00:00:00"));
    EXPECT_LE(server.count(msg::kLegionInfo), 2);
}

TEST_F(LegionInfo, RenamingChecksTheNameThenAsksThePriceThenTheGold) {
    struct Case {
        const char* name;
        const char* toast;  // null: the price question follows
    };
    openInfo(true);
    for (Case c : {Case{"", "帮派名称不能为空!"}, Case{"逍遥山庄派", "帮派名称请输入4个字以内!"}}) {
        press("修改名称");
        EXPECT_TRUE(showsText("请输入新名称"));
        typeIntoDialog(c.name);
        press("确定");
        EXPECT_TRUE(toasted(c.toast)) << c.name;
        EXPECT_TRUE(findAll<GameDialog>().empty()) << c.name;
        clearToasts();
    }
    press("修改名称");
    typeIntoDialog("逍遥山庄");
    press("确定");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "您确定花费<font color='#0XFF7F00'>100元宝</font>更新帮派名称?");
    player().m_gold = 50;
    press("确定");
    EXPECT_FALSE(server.lastRequest(msg::kLegionRename)) << "short of gold";
    EXPECT_TRUE(showsText("您拥有的元宝不足，是否充值?"));
    GameLayerManager::removeToplayer();
    advance(0.2);

    player().m_gold = 1000;
    press("修改名称");
    typeIntoDialog("逍遥山庄");
    press("确定");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kLegionRename), Body().str("逍遥山庄"));
    EXPECT_TRUE(toasted("成功修改帮派名称!"));
    EXPECT_TRUE(showsText("逍遥山庄"));
}

// A rename is slow: past the wait the leader asks for another name, which the server refuses. The
// late answer is the first name's: the tab shows that one, never the refused one.
TEST_F(LegionInfo, ALateRenameShowsTheNameItWasAskedFor) {
    openInfo(true);
    player().m_gold = 1000;
    server.replyAfter(msg::kLegionRename, 25, sandbox::frame(msg::kLegionRename, Body()));
    press("修改名称");
    typeIntoDialog("逍遥山庄");
    press("确定");
    press("确定");
    advance(21);
    server.reply(msg::kLegionRename, sandbox::errorFrame(msg::kLegionRename, "名称已被使用"));
    press("修改名称");
    typeIntoDialog("蜀山剑派");
    press("确定");
    press("确定");
    advance(5);
    EXPECT_TRUE(showsText("逍遥山庄"));
    EXPECT_FALSE(showsText("蜀山剑派")) << "the refused name shown as the legion's";
}

TEST_F(LegionInfo, UpgradingTheBadgeAsksThePriceAndReloads) {
    LegionMember_hasLoadNew = false;
    openInfo(true);
    press("升级帮徽");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "您确定花费<font color='#0XFF7F00'>200元宝</font>,升级帮徽增加帮派上限人数<font "
              "color='#0XFFFF00'>5</font>人?");
    int asked = server.count(msg::kLegionInfo);
    server.reply(msg::kLegionBadgeUpgrade, Body().i32(4).i32(5).i32(300));
    server.reply(msg::kLegionInfo, info(300));
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kLegionBadgeUpgrade), Body());
    EXPECT_TRUE(toasted("升级帮徽成功！"));
    EXPECT_EQ(server.count(msg::kLegionInfo), asked + 1);
    EXPECT_TRUE(LegionMember_hasLoadNew) << "the news is the member tab's to take";

    // Back from the skills tab, the information tab asks again while the news stands; once the
    // member tab has taken it, a return shows what it has.
    press("帮派技能");
    press("帮派信息");
    EXPECT_EQ(server.count(msg::kLegionInfo), asked + 2);
    press("帮派成员");
    EXPECT_FALSE(LegionMember_hasLoadNew);
    press("帮派信息");
    EXPECT_EQ(server.count(msg::kLegionInfo), asked + 2);
}

TEST_F(LegionInfo, TheLeaderUpdatesTheSign) {
    LegionInfoPanel* panel = openInfo(true);
    EXPECT_TRUE(panel->m_signView->isEnabled());
    panel->m_signView->setText("新的签名");
    press("更新签名");
    EXPECT_EQ(server.lastRequest(msg::kLegionSign), Body().str("新的签名"));
    EXPECT_TRUE(toasted("成功更新签名!"));
}

}  // namespace
}  // namespace game::test
