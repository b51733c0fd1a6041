// The personal-info window, played as a player plays it: opened as the game opens it, its
// buttons pressed, its questions answered and a new nickname typed, over the sandbox server.
// Each case checks what was sent and what the window shows.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/GameEditBox.h"
#include "base/GamePasteboard.h"
#include "base/GameSession.h"
#include "common/GameDialog.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "engine/input/TextInput.h"
#include "engine/text/Label.h"
#include "entry/userinfo/GameUserInfoLayer.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"

namespace game::test {
namespace {

// The number by which openWin opens this window, used by the tour row and by the tests. Both fill
// the login data before they open it.
constexpr int kPersonalInfoWindow = 7;

// The window takes the nickname, the purse and the copper cap from this shared object, not from
// the state reply. The 100 gold covers the default peace price of 20, and the rename cost of 50
// appears in the rename question.
void fillLogin() {
    LoginUserData& me = GameLayerManager::instance()->m_userData;
    me.m_nickName = "李逍遥";
    me.m_headImage = "lixiaoyao";
    me.m_coin = 20000;
    me.m_coinLimit = 100000;
    me.m_gold = 100;
    me.m_renameCost = 50;
}

const TourRow personalInfo{{"personal info",
                            [](GameTest&) {
                                fillLogin();
                                GameLayerManager::openWin(kPersonalInfoWindow);
                            },
                            {}}};

// The state reply, with the fields a case changes named.
struct Info {
    int peaceCost = 20;
    int copper = 52000;
    int salary = 3000;
    bool collected = false;
    bool canDonate = false;
    // In milliseconds and sent as 64 bits, unlike the protection time: 1800000 shows as 00:30:00.
    long long donateWaitMs = 1800000;
    // 10800000 ms is three hours, shown as 03:00:00.
    int protectionMs = 10800000;
};

// Writes the reply field by field. The body carries no names, so order and width are the whole
// format, and one field added or resized shifts everything after it. Each of the two titles is
// followed by five numbers, first for the current rank and then for the next; the two values after
// the wait are the donation's price and its reward.
Body infoBody(const Info& i) {
    return Body()
        .i32(i.peaceCost)
        .i32(3)
        .i32(i.copper)
        .i32(8600)
        .str("县令")
        .i32(1200)
        .i32(i.salary)
        .i32(50)
        .i32(30)
        .i32(20)
        .str("知府")
        .i32(5000)
        .i32(6000)
        .i32(120)
        .i32(80)
        .i32(40)
        .boolean(i.collected)
        .boolean(i.canDonate)
        .i64(i.donateWaitMs)
        .i32(1000)
        .i32(100)
        .i32(i.protectionMs);
}

// The text with its markup, as showsText has to find it. The 1000 and the 100 come from infoBody,
// so both places must change together.
const char* const kOffer =
    "捐献<font color='#0XFF00'>1000修为</font>\n奖励<font color='#0XFF00'>100声望</font>";

class UserInfo : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        fillLogin();
    }
    // Opens the window with this state as the server's first answer.
    void open(const Info& info = {}) {
        // The reply is set up before the window opens, because opening already sends the request.
        // Exactly one window is expected afterwards, so a case that opens several times has to
        // close each one first.
        server.reply(msg::kUserInfo, infoBody(info));
        GameLayerManager::openWin(kPersonalInfoWindow);
        advance(0.5);
        ASSERT_EQ(findAll<GameUserInfoLayer>().size(), 1u);
        window = findAll<GameUserInfoLayer>()[0];
    }
    // The half second lets the request, its answer and the redraw happen before the test looks.
    void press(std::string_view caption) {
        tap(caption);
        advance(0.5);
    }
    // Answers the open question with OK.
    void answerYes() {
        ASSERT_FALSE(findAll<GameDialog>().empty());
        // The point lies inside the button's own coordinates and is turned into a screen position,
        // so the tap works wherever the dialog stands. The last dialog found is the one answered.
        tap(findAll<GameDialog>().back()->getChildByTag(GameDialog::kOkTag)->convertToWorldSpace({20, 20}));
        advance(0.5);
    }
    void typeNickname(std::string_view text) {
        GameDialogConfirm* box = findAll<GameDialogConfirm>().at(0);
        engine::Size size = box->editBox()->contentSize();
        // The box needs a tap to take the input before text is inserted.
        tap(box->editBox()->convertToWorldSpace({size.width / 2, size.height / 2}));
        engine::TextInput::instance().insertText(text);
    }
    // Gives an empty string when no dialog is open, so a missing question fails the comparison
    // instead of reading from an empty list.
    std::string question() {
        return findAll<GameDialog>().empty() ? "" : findAll<GameDialog>().back()->text();
    }
    // Counts only the window's direct children, which is where a redraw puts its panels and notes.
    int drawnWithTag(int tag) const {
        const auto& kids = window->children();
        return static_cast<int>(
            std::count_if(kids.begin(), kids.end(), [tag](auto& c) { return c->tag() == tag; }));
    }
    GameUserInfoLayer* window = nullptr;
};

TEST_F(UserInfo, ShowsTheServersNumbers) {
    open();
    EXPECT_EQ(server.lastRequest(msg::kUserInfo), Body());
    for (const char* text :
         {"个人信息", "李逍遥", "3级", "52000", "8600", "县令", "1200", "3000", "知府", "5000", "6000", "120",
          "80", "当前每天减少20威望", "下一级每天减少40威望", "03:00:00", "剩余时间", "00:30:00"})
        EXPECT_TRUE(showsText(text)) << text << ::testing::PrintToString(textsShown());
    EXPECT_TRUE(window->peaceButton()->isEnabled());
    EXPECT_TRUE(window->salaryButton()->isEnabled());
    // The default state has canDonate false and half an hour still to wait.
    EXPECT_FALSE(window->donateButton()->isEnabled());
    EXPECT_FALSE(showsText("今天已领取俸禄"));
}

// The state is slow: past the wait the player closes the window and opens it again, and the next
// window's state, with the salary collected since, comes at once. The closed window's late state
// never redraws it: the salary cannot be collected a second time.
TEST_F(UserInfo, AClosedWindowsLateStateNeverRedrawsTheNextWindow) {
    // The copper of 100 marks the late state: if it reached the next window, the check below would
    // read 100 instead of 52000.
    askPastTheLock(msg::kUserInfo, sandbox::frame(msg::kUserInfo, infoBody({.copper = 100})), [&] {
        GameLayerManager::openWin(kPersonalInfoWindow);
        advance(0.5);
    });
    findAll<GameUserInfoLayer>().at(0)->closeButtonEvent(nullptr, 0);
    advance(0.5);
    open({.collected = true});
    // Leaves time for the late answer to arrive before the window is checked.
    advance(5);
    EXPECT_EQ(window->info().copper, 52000);
    EXPECT_FALSE(window->salaryButton()->isEnabled()) << "the late state offers the salary again";
}

TEST_F(UserInfo, NoProtectionLeftShowsNone) {
    open({.protectionMs = 0});
    EXPECT_TRUE(showsText("无"));
    EXPECT_FALSE(showsText("00:00:00"));
}

TEST_F(UserInfo, SalaryIsCollectedUnlessItWouldPassTheCopperCap) {
    struct Case {
        int coin, limit, salary;
        bool capQuestion;
    };
    // The question comes when the room left is no larger than the salary: 10000 - 9500 = 500 still
    // asks, while 10000 - 9499 = 501 collects.
    const Case cases[] = {
        {9800, 10000, 500, true},   // 200 of room, 500 of salary
        {9500, 10000, 500, true},   // exactly the room left
        {9499, 10000, 500, false},  // one more than the salary
        {20000, 100000, 3000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coin);
        LoginUserData& me = GameLayerManager::instance()->m_userData;
        me.m_coin = c.coin;
        me.m_coinLimit = c.limit;
        open({.salary = c.salary});
        // Counts run on through the rows, and open sends a state request itself, so the baselines
        // are taken after it.
        int asked = server.count(msg::kUserInfo);
        int collected = server.count(msg::kCollectSalary);
        if (!c.capQuestion) server.reply(msg::kCollectSalary, Body().i32(c.salary));
        press("领取俸禄");
        if (c.capQuestion) {
            EXPECT_EQ(question(), "铜钱超过上限，请升级主天赋[武学根基]可增加铜钱上限，是否升级？");
            // Saying yes leads to the talents and sends no request to collect the salary.
            answerYes();
            EXPECT_TRUE(findAll<GameUserInfoLayer>().empty()) << "the window makes way for the talents";
            EXPECT_EQ(server.count(msg::kCollectSalary), collected);
        } else {
            EXPECT_EQ(server.count(msg::kCollectSalary), collected + 1);
            EXPECT_EQ(server.lastRequest(msg::kCollectSalary), Body());
            EXPECT_TRUE(showsText(fmt::format("恭喜,获得{}铜钱", c.salary)));
            // A collected salary is followed by one new state request, so the window shows the
            // server's numbers and not its own sums.
            EXPECT_EQ(server.count(msg::kUserInfo), asked + 1);
            // In the other branch the window has already gone; here it must be removed, or the
            // next open would find two.
            GameLayerManager::removeLayer(window);
            advance(0.5);
        }
    }
}

TEST_F(UserInfo, ACollectedSalarySaysSoAndCannotBeCollectedAgain) {
    open({.collected = true});
    EXPECT_TRUE(showsText("今天已领取俸禄"));
    EXPECT_FALSE(window->salaryButton()->isEnabled());
    tap("领取俸禄");
    advance(0.5);
    EXPECT_EQ(server.count(msg::kCollectSalary), 0);
}

TEST_F(UserInfo, DonatingShowsThePriceAndAsksForTheNewState) {
    open({.canDonate = true});
    EXPECT_TRUE(showsText(kOffer));
    EXPECT_FALSE(showsText("剩余时间"));
    int asked = server.count(msg::kUserInfo);
    // Set up before the press, because a successful donation asks for the state at once. Its
    // 3600000 ms must then show as 01:00:00 in place of the offer.
    server.reply(msg::kUserInfo, infoBody({.canDonate = false, .donateWaitMs = 3600000}));
    press("捐献修为");
    EXPECT_EQ(server.lastRequest(msg::kDonate), Body());
    EXPECT_TRUE(showsText("捐赠成功,获得100声望"));
    EXPECT_EQ(server.count(msg::kUserInfo), asked + 1);
    EXPECT_TRUE(showsText("01:00:00"));
    EXPECT_FALSE(window->donateButton()->isEnabled());
    EXPECT_FALSE(showsText(kOffer));
}

TEST_F(UserInfo, TheDonationCountdownEndsInAnOfferAndTheOtherClocksKeepTheirTime) {
    open({.canDonate = false, .donateWaitMs = 3000, .protectionMs = 10800000});
    EXPECT_TRUE(showsText("00:00:03"));
    EXPECT_FALSE(window->donateButton()->isEnabled());
    // Together with the half second that open waits, this outlasts the wait of 3 s without another
    // reply from the server.
    advance(3.5);
    EXPECT_TRUE(showsText(kOffer)) << ::testing::PrintToString(textsShown());
    EXPECT_TRUE(window->donateButton()->isEnabled());
    EXPECT_FALSE(showsText("剩余时间"));
    // The redraw shows the protection left now, not what the reply said 3.5 s ago.
    EXPECT_TRUE(showsText("02:59:57") || showsText("02:59:56")) << ::testing::PrintToString(textsShown());
    // The offer must also work: pressing the redrawn button sends a request.
    press("捐献修为");
    EXPECT_EQ(server.count(msg::kDonate), 1);
}

TEST_F(UserInfo, TheDonationWaitReadsBesideTheButtonNotUnderIt) {
    open({.canDonate = false, .donateWaitMs = 1800000});
    engine::Node* caption = nullptr;
    engine::Node* clock = nullptr;
    for (const auto& child : window->children()) {
        // The caption and the clock share the note tag with other notes, so they are told apart by
        // type and by text.
        if (child->tag() != GameUserInfoLayer::kNoteTag) continue;
        if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && label->string() == "剩余时间")
            caption = label;
        if (dynamic_cast<UITimeLabel*>(child.get())) clock = child.get();
    }
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(clock, nullptr);
    // At most the button's rounded edge may lie over the caption's first stroke.
    EXPECT_GE(caption->boundingBox().minX(), window->donateButton()->boundingBox().maxX() - 10);
    // The clock follows the caption, with one unit of overlap allowed.
    EXPECT_GE(clock->boundingBox().minX(), caption->boundingBox().maxX() - 1);
}

TEST_F(UserInfo, AWaitUnderASecondIsNoWaitAtAll) {
    // The wait outweighs the flag: with 0 ms left the donation is offered even though canDonate is
    // false.
    open({.canDonate = false, .donateWaitMs = 0});
    EXPECT_TRUE(window->donateButton()->isEnabled());
    EXPECT_TRUE(showsText(kOffer));
    EXPECT_FALSE(showsText("剩余时间"));
}

TEST_F(UserInfo, PeaceModeAsksItsPriceAndChecksThePurse) {
    struct Case {
        int cost, gold;
        const char* question;
        bool sent;
    };
    // A price of zero or less is free, so -3 gives the same question as 0. With 19 gold against a
    // price of 20 the question is still asked; the purse is checked only after the player agrees.
    const Case cases[] = {
        {0, 0, "是否增加8小时免战时间?(本次免费)", true},
        {-3, 0, "是否增加8小时免战时间?(本次免费)", true},
        {20, 100,
         "您确认花费<font color='#0XFF7F00'>20元宝</font>增加额外的<font "
         "color='#0XFFFF00'>8</font>小时免战时间吗?",
         true},
        {20, 19,
         "您确认花费<font color='#0XFF7F00'>20元宝</font>增加额外的<font "
         "color='#0XFFFF00'>8</font>小时免战时间吗?",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        GameLayerManager::instance()->m_userData.m_gold = c.gold;
        open({.peaceCost = c.cost});
        int asked = server.count(msg::kUserInfo);
        int bought = server.count(msg::kPeaceMode);
        press("和平模式");
        EXPECT_EQ(question(), c.question);
        answerYes();
        EXPECT_EQ(server.count(msg::kPeaceMode), bought + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_TRUE(showsText("和平模式增加8小时"));
            EXPECT_EQ(server.count(msg::kUserInfo), asked + 1);
        } else {
            // The refusal arrives as a second question, about buying more. It is taken away
            // unanswered so that it does not stay over the next row.
            EXPECT_EQ(question(), "您拥有的元宝不足，是否充值?");
            GameLayerManager::removeToplayer();
        }
        GameLayerManager::removeLayer(window);
        advance(0.5);
    }
}

TEST_F(UserInfo, ANicknameIsJudgedByWhatWouldBeSent) {
    GamePasteboard::setPastebordString("<a href='event:item|1001'><font color='#FFFF'>青锋剑</font></a>");
    // The last row types the key the pasteboard holds for a copied item link and expects it to be
    // refused as too long.
    const std::string pastedLink = GamePasteboard::m_key;
    struct Case {
        std::string typed;
        const char* toast;  // null: the price question follows
    };
    // The limit is six characters of either kind, not bytes: six Chinese characters take 18 bytes
    // in UTF-8 and pass, while the same six with one letter more are refused.
    const Case cases[] = {
        {"", "请输入您的昵称！"},
        {"逍遥子赵灵儿", nullptr},
        {"abcdef", nullptr},
        {"逍遥子赵灵儿a", "您的昵称过长，请输入6位汉字或字母"},
        {pastedLink, "您的昵称过长，请输入6位汉字或字母"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        press("修改昵称");
        typeNickname(c.typed);
        press("确定");
        // Confirming closes the name box whether the name is accepted or refused.
        EXPECT_TRUE(findAll<GameDialogConfirm>().empty());
        if (c.toast) {
            EXPECT_TRUE(showsText(c.toast));
            EXPECT_TRUE(findAll<GameDialog>().empty());
        } else {
            EXPECT_EQ(question(), "是否花费<font color='#FFFF00'>50元宝</font>修改昵称?");
            // The price question is removed without an answer, which is why no rename may have
            // been sent by the end.
            GameLayerManager::removeToplayer();
            advance(0.5);
        }
        // Lets the toast go. The last two rows expect the same words, so a toast left over from
        // one could pass for the other's.
        advance(3);
    }
    EXPECT_EQ(server.count(msg::kRename), 0);
}

TEST_F(UserInfo, RenamingSendsTheNameWithoutAPurseCheckAndAsksAgain) {
    // No gold against a rename cost of 50: the request goes out all the same, unlike peace mode,
    // which stops at an empty purse.
    GameLayerManager::instance()->m_userData.m_gold = 0;
    open();
    int asked = server.count(msg::kUserInfo);
    press("修改昵称");
    typeNickname("赵灵儿");
    press("确定");
    answerYes();
    EXPECT_EQ(server.lastRequest(msg::kRename), Body().str("赵灵儿"));
    EXPECT_TRUE(showsText("修改昵称成功"));
    EXPECT_EQ(server.count(msg::kUserInfo), asked + 1);
}

// A purchase is slow, and the wait's end tells the player to try again: he does, in the same
// window and in one opened again. Peace and a new nickname are each bought once, not paid twice;
// the late answer is still told.
TEST_F(UserInfo, APurchaseWhoseAnswerIsSlowIsNotMadeTwice) {
    struct Case {
        int msgId;
        const char* told;
        // Each step stops quietly when the window does not offer the next dialog, so the same
        // function serves the first purchase and the tries that are held back.
        std::function<void()> buy;  // as far as the window lets the player go
    };
    const Case cases[] = {
        {msg::kPeaceMode, "和平模式增加8小时",
         [this] {
             press("和平模式");
             if (!findAll<GameDialog>().empty()) answerYes();
         }},
        {msg::kRename, "修改昵称成功",
         [this] {
             press("修改昵称");
             if (findAll<GameDialogConfirm>().empty()) return;
             typeNickname("赵灵儿");
             press("确定");
             answerYes();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        open();
        // Long enough for the toast at the wait's end, which lies over the window, to go.
        server.replyAfter(c.msgId, 50, sandbox::frame(c.msgId, Body()));
        c.buy();
        // Goes past the session's own wait, so the second try is no longer stopped by that lock
        // while the first answer is still due.
        advance(GameSession::kLockTimeout + 25);
        c.buy();
        window->closeButtonEvent(nullptr, 0);
        advance(0.5);
        // The third try comes from a new window, so whatever holds it back has to outlive the
        // window that made the purchase.
        open();
        c.buy();
        advance(5);
        // An absolute count is enough, since each message belongs to one row.
        EXPECT_EQ(server.count(c.msgId), 1);
        EXPECT_TRUE(showsText(c.told));
        // Tries that were held back, or the late answer, may leave dialogs behind; they are
        // cleared so that the next row starts with the window alone.
        for (GameDialog* d : findAll<GameDialog>()) GameLayerManager::removeLayer(d);
        GameLayerManager::removeLayer(window);
        advance(3);
    }
}

TEST_F(UserInfo, ClosingTheNicknameBoxDoesNothing) {
    open();
    press("修改昵称");
    typeNickname("赵灵儿");
    GameDialogConfirm* box = findAll<GameDialogConfirm>().at(0);
    tap(box->closeButton()->convertToWorldSpace({10, 10}));
    advance(0.5);
    EXPECT_TRUE(findAll<GameDialog>().empty());
    EXPECT_FALSE(showsText("请输入您的昵称！"));
    EXPECT_EQ(server.count(msg::kRename), 0);
    // The window must take touches again once the box above it has gone.
    EXPECT_TRUE(window->gameLayerTouch());
}

TEST_F(UserInfo, RedrawsReplaceEveryPanelAndNote) {
    // The salary note and the two pieces of the donation countdown share the note tag.
    Info busy{.collected = true, .canDonate = false, .donateWaitMs = 600000};
    open(busy);
    for (int round = 0; round < 3; ++round) {
        server.reply(msg::kUserInfo, infoBody(busy));
        server.reply(msg::kPeaceMode, Body());
        press("和平模式");
        answerYes();
    }
    // One request from opening and one after each of the three purchases.
    EXPECT_EQ(server.count(msg::kUserInfo), 4);
    for (int tag : {GameUserInfoLayer::kUpperPanelTag, GameUserInfoLayer::kCurrentPanelTag,
                    GameUserInfoLayer::kFartherPanelTag})
        EXPECT_EQ(drawnWithTag(tag), 1) << tag;
    // One salary note and two countdown pieces. If redraws only added, four drawings would leave
    // 12.
    EXPECT_EQ(drawnWithTag(GameUserInfoLayer::kNoteTag), 3);
    EXPECT_EQ(findAll<GameDialogConfirm>().size(), 0u);
}

TEST_F(UserInfo, ARedrawUnderADialogLeavesTheWindowAsleep) {
    // A wait of 2 s is short enough to end while the name box is open.
    open({.canDonate = false, .donateWaitMs = 2000});
    press("修改昵称");
    advance(2.5);  // the countdown ends and the window redraws under the box
    ASSERT_TRUE(showsText(kOffer));
    press("修改昵称");  // the new button of the window, outside the box
    // Still one box: the redraw made new buttons, but they must not answer while a dialog lies
    // over the window. The donate button pressed next has just become available and must stay
    // silent too.
    EXPECT_EQ(findAll<GameDialogConfirm>().size(), 1u);
    press("捐献修为");
    EXPECT_EQ(server.count(msg::kDonate), 0);
}

}  // namespace
}  // namespace game::test
