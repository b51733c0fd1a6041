// The master-and-apprentice tab: the buttons of each relation, the protection countdown, the
// quoted price, giving up, the challenge and the card.
#include "common/GameDialog.h"
#include "sandbox/Frame.h"
#include "social/master/GameMasterAndApprenticeLayer.h"
#include "tests/game/social/SocialFixture.h"
#include "ui/UITimeLabel.h"

namespace game::test {
namespace {

// Plays the master-and-apprentice tab against scripted server replies and checks what is drawn,
// which requests go out and what a late answer may change. The two builders compose the list
// reply, and openTab queues it before the window opens, because the tab asks for its list as it
// comes up. A test then taps a row, which decides the buttons offered, and presses one by its
// caption. An answer has to be queued before the press that asks for it. The late-answer tests
// first move the clock past the wait, then past the reply's delay.
class Master : public SocialTest {
protected:
    // The calls append in wire order, so a field moved or dropped shifts everything behind it. The
    // 2, 120 and 300 come out on screen as "2级(120/300)". The last field, id + 5000, is kept apart
    // from the player id so that a test can tell which of the two was sent: relation 1 is
    // challenged as 5001.
    static Body vassal(long long id, std::string_view name, bool apprentice, bool tribute = false) {
        return Body()
            .i64(id)
            .str(name)
            .boolean(apprentice)
            .i32(2)
            .i32(120)
            .i32(300)
            .i32(0)
            .boolean(tribute)
            .i32(0)
            .boolean(false)
            .str("余杭镇")
            .i32(0)
            .str("逍遥派")
            .str("")
            .i32(20)
            .str("xiaohu")
            .boolean(false)
            .f32(0.125f)
            .f32(0.05f)
            .f32(0.1f)
            .f32(0.08f)
            .i64(id + 5000);
    }
    // The protection time is in milliseconds: 3500 is drawn as 00:00:03. The count is taken from
    // the entries, so the two cannot disagree.
    static Body list(long long protection, std::initializer_list<Body> entries) {
        Body body = Body().i64(protection).i32(static_cast<int>(entries.size()));
        for (const Body& e : entries) body.append(e);
        return body;
    }
    // A missing panel is reported with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; the null pointer still goes back to the caller.
    GameMasterAndApprenticeLayer* openTab(Body reply) {
        server.reply(msg::kVassalList, std::move(reply));
        GameSocialLayer* window = openSocial(2);
        auto* panel = dynamic_cast<GameMasterAndApprenticeLayer*>(window->shownPanel());
        EXPECT_NE(panel, nullptr);
        return panel;
    }
};

// Row 0 is a master. Rows 1 and 2 are apprentices that differ, besides id and name, only in the
// tribute flag, so the collect button's change from off to on comes from that flag.
TEST_F(Master, EachRelationHasItsButtons) {
    GameMasterAndApprenticeLayer* panel = openTab(
        list(0, {vassal(1, "酒剑仙", false), vassal(2, "小虎", true, false), vassal(3, "小葵", true, true)}));
    EXPECT_EQ(server.lastRequest(msg::kVassalList), Body());
    EXPECT_TRUE(showsText("2级(120/300)"));
    tapRow(panel->table(), 0);
    for (const char* c : {"保护徒弟", "反叛师门", "孝敬", "师傅信息"}) EXPECT_TRUE(buttonShown(c)) << c;
    EXPECT_FALSE(buttonShown("传功"));
    tapRow(panel->table(), 1);
    for (const char* c : {"放弃徒弟", "收取孝敬", "传功", "徒弟信息"}) EXPECT_TRUE(buttonShown(c)) << c;
    EXPECT_FALSE(buttonEnabled("收取孝敬")) << "neither tribute flag";
    tapRow(panel->table(), 2);
    EXPECT_TRUE(buttonEnabled("收取孝敬"));
}

TEST_F(Master, OnlySixRelationsShow) {
    GameMasterAndApprenticeLayer* panel = openTab(
        list(0, {vassal(1, "甲", true), vassal(2, "乙", true), vassal(3, "丙", true), vassal(4, "丁", true),
                 vassal(5, "戊", true), vassal(6, "己", true), vassal(7, "庚", true)}));
    // The limit of six is one of display: the seventh relation is still kept in the entries.
    EXPECT_EQ(panel->m_entries.size(), 7u);
    EXPECT_EQ(panel->table()->tableView()->numberOfCells(), 6u);
    EXPECT_FALSE(showsText("庚"));
}

TEST_F(Master, TheProtectionCountdownRaisesTheButtonsAndEndsWithoutLooping) {
    GameMasterAndApprenticeLayer* panel = openTab(list(3500, {vassal(2, "小虎", true)}));
    EXPECT_TRUE(showsText("保护时间剩余:"));
    ASSERT_EQ(findAll<UITimeLabel>().size(), 1u);
    EXPECT_EQ(findAll<UITimeLabel>()[0]->string(), "00:00:03");
    // The row is chosen while the countdown still runs, so that its end has a selection to redraw
    // the buttons for.
    tapRow(panel->table(), 0);
    advance(4);
    EXPECT_FALSE(showsText("保护时间剩余:"));
    EXPECT_TRUE(buttonShown("传功")) << "redrawn for the selection";

    // Less than a second left is over at once.
    GameLayerManager::removeToplayer();
    advance(0.3);
    panel = openTab(list(600, {vassal(2, "小虎", true)}));
    EXPECT_FALSE(showsText("保护时间剩余:"));
    EXPECT_EQ(panel->m_protectionLeft, 0);
}

TEST_F(Master, ProtectingAllApprenticesCostsFiftyGold) {
    openTab(list(0, {vassal(2, "小虎", true)}));
    // No row is tapped first: protection covers all apprentices, needs no selection, and its
    // request carries no id.
    press("保护徒弟");
    player().m_gold = 10;
    press("确定");
    EXPECT_EQ(server.count(msg::kVassalProtect), 0);
    // What the refusal left on top has to go before the tab's button can be tapped again.
    GameLayerManager::removeToplayer();
    advance(0.3);
    player().m_gold = 1000;
    // Counted just before the purchase, so the one extra request checked below is the reload that
    // follows the payment.
    int lists = server.count(msg::kVassalList);
    press("保护徒弟");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kVassalProtect), Body());
    EXPECT_EQ(server.count(msg::kVassalList), lists + 1);
}

// The price for one apprentice is slow: past the wait the player chooses the other one. The late
// price is the first one's: no question offers it for the second, whose payment would go at it.
TEST_F(Master, ALateQuoteOfAnotherPartnerIsNeverOfferedForTheOneChosen) {
    GameMasterAndApprenticeLayer* panel =
        openTab(list(0, {vassal(2, "小虎", true), vassal(3, "小葵", true)}));
    tapRow(panel->table(), 0);
    // The answer comes 25 seconds after the question. The 21 seconds below pass the wait, so
    // another row can be tapped; the 5 after that pass the 25, so the price has arrived when the
    // dialogs are counted.
    server.replyAfter(msg::kVassalQuote, 25, sandbox::frame(msg::kVassalQuote, Body().i32(20)));
    press("传功");
    advance(21);
    tapRow(panel->table(), 1);
    advance(5);
    EXPECT_TRUE(findAll<GameDialog>().empty()) << "the first apprentice's price offered for the second";
}

// The list is slow: past the wait a protection bought reloads it. The list asked before the reload
// is not the reloaded one's: no relation shows twice.
TEST_F(Master, ALateListFromBeforeAReloadNeverDoublesTheRows) {
    // openTab would queue an immediate list, so this test opens the window itself and leaves the
    // first request unanswered for 25 seconds.
    server.replyAfter(msg::kVassalList, 25,
                      sandbox::frame(msg::kVassalList, list(0, {vassal(2, "小虎", true)})));
    GameSocialLayer* window = openSocial(2);
    auto* panel = dynamic_cast<GameMasterAndApprenticeLayer*>(window->shownPanel());
    ASSERT_NE(panel, nullptr);
    advance(21);
    player().m_gold = 1000;
    // This one answers the reload at once, while the first list is still on its way. Both hold the
    // same single relation, so rows added twice would make two entries.
    server.reply(msg::kVassalList, list(0, {vassal(2, "小虎", true)}));
    press("保护徒弟");
    press("确定");
    advance(6);
    EXPECT_EQ(panel->m_entries.size(), 1u);
}

TEST_F(Master, TransmittingAsksThePriceThenPays) {
    GameMasterAndApprenticeLayer* panel =
        openTab(list(0, {vassal(1, "酒剑仙", false), vassal(2, "小虎", true)}));
    tapRow(panel->table(), 1);
    server.reply(msg::kVassalQuote, Body().i32(20));
    press("传功");
    // The id is followed by the kind of deal: 2 for transmitting to an apprentice, 1 for tribute
    // to a master. The payment repeats the pair its price was asked with.
    EXPECT_EQ(server.lastRequest(msg::kVassalQuote), Body().i64(2).i32(2));
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "本次传功，需要花费20点元宝，同时增加亲密度100点。您确定要传功给徒弟吗?");
    server.reply(msg::kVassalList, list(0, {vassal(1, "酒剑仙", false), vassal(2, "小虎", true)}));
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kVassalPay), Body().i64(2).i32(2));
    EXPECT_EQ(panel->m_selectedIndex, -1) << "the list is loaded afresh";

    // The reload after the payment cleared the selection, so a row has to be tapped again before
    // its buttons can be pressed.
    tapRow(panel->table(), 0);
    server.reply(msg::kVassalQuote, Body().i32(30));
    press("孝敬");
    EXPECT_EQ(server.lastRequest(msg::kVassalQuote), Body().i64(1).i32(1));
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "本次孝敬，需要花费30点元宝，同时增加亲密度100点。您确定要孝敬给师傅吗?");
}

TEST_F(Master, TributeGiveUpAndChallenge) {
    GameMasterAndApprenticeLayer* panel =
        openTab(list(0, {vassal(1, "酒剑仙", false), vassal(2, "<b>小虎", true, true)}));
    tapRow(panel->table(), 1);
    server.reply(msg::kVassalTribute, Body().i32(1200).i32(5));
    press("收取孝敬");
    EXPECT_EQ(server.lastRequest(msg::kVassalTribute), Body().i64(2));
    EXPECT_TRUE(toasted("获得铜钱1200\n获得精力5"));
    press("放弃徒弟");
    // The name holds markup characters, and the question must show them escaped, as plain text,
    // instead of reading them as formatting.
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "确定要放弃徒弟&lt;b&gt;小虎吗？");
    // Giving up reloads the list as well; this reply no longer holds the apprentice, which leaves
    // the master in row 0.
    server.reply(msg::kVassalList, list(0, {vassal(1, "酒剑仙", false)}));
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kVassalGiveUp), Body().i64(2));
    tapRow(panel->table(), 0);
    press("反叛师门");
    EXPECT_EQ(server.lastRequest(msg::kAreaChallenge), Body().i64(5001))
        << "the challenge id, not the player id";
}

TEST_F(Master, TheCardShowsTheSharesAsPercentages) {
    PlayerVassalDto partner;
    partner.intimacyLevel = 2;
    partner.masterMoneyShare = 0.125f;
    partner.masterEnergyShare = 0.05f;
    partner.apprenticeAttackBonus = 0.08f;
    partner.apprenticeCultivationBonus = 0.1f;
    // The text is built from the partner alone, with no window or server. Shares are fractions:
    // 0.125 prints as 12.5% and 0.08 as 8%, with a decimal only where there is one.
    std::string text = GamePlayerShowInfo::benefits(partner);
    EXPECT_NE(text.find("徒弟每天摇钱的12.5%"), std::string::npos) << text;
    EXPECT_NE(text.find("攻击加成8%"), std::string::npos) << text;
    EXPECT_NE(text.find("修为获取加成10%"), std::string::npos) << text;
}

}  // namespace
}  // namespace game::test
