// Book writing: the polled society list and the player's place in it, what closing gives up, the
// update pushes, the founding cool-down, the writing modes, and the founding and book-boy dialogs.
#include "common/GameDialog.h"
#include "sandbox/Frame.h"
#include "social/writebook/GameWritebookKid.h"
#include "social/writebook/GameWritebookLayer.h"
#include "social/writebook/GameWritebookSociety.h"
#include "tests/game/social/SocialFixture.h"
#include "ui/UIOption.h"
#include "ui/UIRadio.h"
#include "ui/UISelectBox.h"
#include "ui/UITimeController.h"

namespace game::test {
namespace {

// Plays the book-writing window against scripted replies and checks the society list, the player's
// place in it and the dialogs opened from it. The builders compose reply bodies in wire order;
// open installs a standing list reply and a single figures reply, then pushes the window. The list
// is polled every five seconds, so a test changes the societies by replacing the standing reply
// and advancing the clock by five. The player's place decides the buttons shown and what closing
// sends. kMe is the user id the base fixture logs in with, so a society led by it is the player's
// own.
constexpr long long kMe = 1001;

struct Member {
    long long id;
    std::string_view name;
    int level = 30;
};

// The member count is written twice: first for display beside the capacity of 5, as in "1/5", then
// as the length of the member list that follows. The leader is a field of its own and need not be
// among the members, so a society with an empty member list can still have one.
Body team(long long id, std::string_view name, long long leader, std::initializer_list<Member> members,
          int joinCost = 500) {
    Body body = Body()
                    .i64(id)
                    .str(name)
                    .i32(0)
                    .i32(2)
                    .str("江湖志异")
                    .i32(static_cast<int>(members.size()))
                    .i32(5)
                    .str("")
                    .i32(joinCost)
                    .i32(0)
                    .i32(0)
                    .i32(0)
                    .i64(leader)
                    .i32(static_cast<int>(members.size()));
    for (const Member& m : members) body.i64(m.id).str(m.name).i32(m.level);
    return body;
}

// An empty list is a valid reply: a count of 0 and nothing after it.
Body teams(std::initializer_list<Body> list) {
    Body body = Body().i32(static_cast<int>(list.size()));
    for (const Body& t : list) body.append(t);
    return body;
}

// exp is already a percentage, not a fraction: 45.6 is shown as "45.6%" and 0.456 as "0.5%".
struct Worker {
    long long id;
    std::string_view name;
    int level;
    float exp;
};

// The same layout serves inside the figures and as the whole reply to a reincarnation, so a change
// here reaches both.
Body workers(std::initializer_list<Worker> list) {
    Body body = Body().i32(static_cast<int>(list.size()));
    for (const Worker& w : list) body.i64(w.id).str(w.name).i32(w.level).f32(w.exp).i32(12).i32(5);
    return body;
}

// The tests read these numbers back from the screen: kidLevel as " 3级", 1200 as the book price, 2
// and 5 as the writes of the day "2/5", and 10 as the gold for one more write. The cool-down is in
// milliseconds and the book boys come last.
Body figures(long long cooldown = 0, int kidLevel = 3,
             std::initializer_list<Worker> kids = {{301, "墨童", 3, 45.6f}}) {
    return Body()
        .i32(kidLevel)
        .i32(62)
        .i32(15)
        .i32(1200)
        .i32(0)
        .i32(2)
        .i32(5)
        .i32(10)
        .i64(cooldown)
        .i32(20)
        .i32(50)
        .append(workers(kids));
}

// With the default firstId, a model's id equals the number in its caption: id 1 is "书斋(1)".
Body models(int count, int firstId = 1) {
    Body body = Body().i32(count);
    for (int i = 0; i < count; ++i)
        body.i32(firstId + i).str("书斋").i32(i + 1).str("小有名气").i32(1000).i32(300).i32(50).i32(8);
    return body;
}

// Two societies without the player in either. Many tests count on the order: row 0 is 501 and row
// 1 is 502.
const Body kOthers = teams(
    {team(501, "墨香书社", 20001, {{20001, "白衣秀士"}}), team(502, "听雨轩", 20011, {{20011, "林听雨"}})});

class Writebook : public SocialTest {
protected:
    // The base goes first, since it connects and fills in the player. 5000 copper covers the
    // joining cost of 500, and VIP level 3 gives the right to buy another write, which level 0
    // lacks.
    void SetUp() override {
        SocialTest::SetUp();
        player().m_coin = 5000;
        player().m_vipLevel = 3;
    }
    // Both replies are in place before the window exists, because it asks for both on opening. The
    // list reply stands, as polling asks again and again; the figures reply serves the opening
    // request.
    GameWritebookLayer* open(Body list = kOthers, Body figureReply = figures()) {
        server.replyAlways(msg::kWritebookTeams, std::move(list));
        server.reply(msg::kWritebookFigures, std::move(figureReply));
        window = GameWritebookLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.6);
        return window;
    }
    // Uses the window's own button, since the tests look at what closing sends. The window pointer
    // is not cleared here, so don't use it again until open has set a new one.
    void close() {
        tap(window->closeButton());
        advance(0.3);
    }
    void tapTeam(unsigned row) { tapRow(window->table(), row); }
    // The plus beside the writes of the day.
    UIButtonObject* buyIcon() {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->getButtonLabelText().empty() && b != window->closeButton() &&
                !dynamic_cast<engine::LayerColor*>(b->parent()))
                return b;
        }
        return nullptr;
    }
    // A row without a cell counts as not highlighted.
    bool highlighted(unsigned row) {
        engine::TableViewCell* cell = window->table()->tableView()->cellAtIndex(row);
        return cell && cell->getChildByTag(StripedTable::kSelectionTag);
    }

    GameWritebookLayer* window = nullptr;
};

TEST_F(Writebook, OpeningAsksFiguresAndListAndPollsTheListUntilClosed) {
    open(teams({}));
    EXPECT_EQ(server.lastRequest(msg::kWritebookFigures), Body());
    EXPECT_EQ(server.count(msg::kWritebookTeams), 1);
    EXPECT_TRUE(showsText("当前没有书社"));
    EXPECT_TRUE(showsText(" 1200 ")) << "the book price";
    EXPECT_TRUE(showsText("2/5"));
    EXPECT_TRUE(showsText(" 3级"));
    EXPECT_FALSE(buttonEnabled("加入书社")) << "nothing selected";
    EXPECT_TRUE(buttonEnabled("创建书社"));
    advance(5.0);
    EXPECT_EQ(server.count(msg::kWritebookTeams), 2);
    close();
    EXPECT_TRUE(findAll<GameWritebookLayer>().empty());
    EXPECT_EQ(server.count(msg::kWritebookQuit) + server.count(msg::kWritebookDismiss), 0) << "in no society";
    // Long enough for two more polls, had the timer outlived its window.
    advance(11.0);
    EXPECT_EQ(server.count(msg::kWritebookTeams), 2);
}

TEST_F(Writebook, ALeaderFindsHisSocietyChosenAndItsModeSentOnce) {
    open(teams(
        {team(501, "墨香书社", 20001, {{20001, "白衣秀士"}}),
         team(505, "逍遥书社", kMe,
              {{kMe, "李逍遥"}, {20002, "云中笔"}, {20003, "方墨"}, {20004, "丁四"}, {20005, "戊五"}})}));
    // No row was tapped: the window chose the player's own society by itself, and sent its mode
    // without being asked.
    EXPECT_TRUE(highlighted(1));
    EXPECT_EQ(window->m_teamState, GameWritebookLayer::kLeading);
    EXPECT_TRUE(buttonShown("开始写书"));
    EXPECT_TRUE(buttonShown("解散"));
    EXPECT_FALSE(buttonShown("加入书社"));
    EXPECT_EQ(server.lastRequest(msg::kWritebookMode), Body().i64(505).i32(0));
    advance(5.0);
    EXPECT_EQ(server.count(msg::kWritebookMode), 1) << "the mode is re-sent only for a new society";
    // Three of the five members show, and the leader removes one of them.
    EXPECT_TRUE(showsText("方墨"));
    EXPECT_FALSE(showsText("丁四"));
    EXPECT_TRUE(showsText("5/5"));
    // The remove icons have no caption either; being inside a colour layer is what sets them apart
    // from the close button and the plus.
    std::vector<UIButtonObject*> removes;
    for (UIButtonObject* b : findAll<UIButtonObject>()) {
        if (b->getButtonLabelText().empty() && b->parent() && dynamic_cast<engine::LayerColor*>(b->parent()))
            removes.push_back(b);
    }
    // Three members are drawn and the leader's row has no icon, which leaves two. The second
    // belongs to the third member, 20003.
    ASSERT_EQ(removes.size(), 2u) << "no remove icon on the leader's own row";
    tap(removes[1]);
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kWritebookRemove), Body().i64(505).i64(20003));
    EXPECT_TRUE(toasted("队员已剔出!"));
    press("开始写书");
    EXPECT_EQ(server.lastRequest(msg::kWritebookWrite), Body().i64(505));
}

TEST_F(Writebook, JoiningWantsTheCopperAndMakesThePlayerAMember) {
    open();
    tapTeam(1);
    EXPECT_EQ(window->m_teamState, GameWritebookLayer::kOther);
    EXPECT_TRUE(buttonEnabled("加入书社"));
    EXPECT_TRUE(showsText("1/5")) << "the member panel of the chosen society";
    // One copper below the cost of 500, which must send nothing; exactly 500, further down, is
    // enough.
    player().m_coin = 499;
    press("加入书社");
    EXPECT_TRUE(toasted("铜钱不足"));
    EXPECT_EQ(server.count(msg::kWritebookJoin), 0);
    player().m_coin = 500;
    press("加入书社");
    EXPECT_EQ(server.lastRequest(msg::kWritebookJoin), Body().i64(502));
    EXPECT_TRUE(toasted("加入队伍!"));
    server.replyAlways(msg::kWritebookTeams,
                       teams({team(501, "墨香书社", 20001, {{20001, "白衣秀士"}}),
                              team(502, "听雨轩", 20011, {{20011, "林听雨"}, {kMe, "李逍遥"}})}));
    // One poll brings the list that names the player in 502, from which he becomes a member.
    advance(5.0);
    EXPECT_EQ(window->m_teamState, GameWritebookLayer::kMember);
    EXPECT_TRUE(buttonShown("退出书社"));
    EXPECT_EQ(server.lastRequest(msg::kWritebookMode), Body().i64(502).i32(0)) << "the mode is sent again";
    press("退出书社");
    EXPECT_EQ(server.lastRequest(msg::kWritebookQuit), Body().i64(502));
    EXPECT_TRUE(toasted("退出队伍!"));
}

TEST_F(Writebook, TheChoiceFollowsTheSocietyNotTheRow) {
    open();
    tapTeam(1);
    // A society arrives above the chosen one: the frame and the choice move with it.
    server.replyAlways(msg::kWritebookTeams,
                       teams({team(509, "新社", 20041, {}), team(501, "墨香书社", 20001, {}),
                              team(502, "听雨轩", 20011, {})}));
    advance(5.0);
    // 502 was in row 1 and is now in row 2. A choice kept by row would have slid to 501.
    EXPECT_EQ(window->m_selectedTeamId, 502);
    EXPECT_TRUE(highlighted(2));
    EXPECT_FALSE(highlighted(1));
    // A tap on an empty row keeps the choice and its frame.
    tapTeam(4);
    // Only three societies are listed, so row 4 can be tapped but holds none.
    EXPECT_EQ(window->m_selectedTeamId, 502);
    EXPECT_TRUE(highlighted(2));
    EXPECT_FALSE(highlighted(4));
    EXPECT_TRUE(buttonEnabled("加入书社"));
    // The chosen society is gone: nothing is chosen, and joining is off.
    server.replyAlways(msg::kWritebookTeams, teams({team(501, "墨香书社", 20001, {})}));
    advance(5.0);
    EXPECT_EQ(window->m_teamState, GameWritebookLayer::kNoneSelected);
    // 0 stands for no choice.
    EXPECT_EQ(window->m_selectedTeamId, 0);
    EXPECT_FALSE(highlighted(0));
    EXPECT_FALSE(buttonEnabled("加入书社"));
    EXPECT_TRUE(showsText("0/0"));
}

TEST_F(Writebook, ClosingGivesUpThePlayersOwnSocietyWhicheverRowWasTouched) {
    // A member who looked at another society last still leaves his own.
    open(teams({team(501, "墨香书社", 20001, {{20001, "白衣秀士"}}),
                team(502, "听雨轩", 20011, {{20011, "林听雨"}})}));
    tapTeam(1);
    // The taps up to the closing take less than five seconds together, so no poll comes between.
    // The membership that closing gives up is known from the answer to the joining alone.
    press("加入书社");
    tapTeam(0);
    close();
    EXPECT_EQ(server.lastRequest(msg::kWritebookQuit), Body().i64(502));
    EXPECT_EQ(server.count(msg::kWritebookDismiss), 0);

    // A leader dismisses his own.
    open(teams({team(505, "逍遥书社", kMe, {{kMe, "李逍遥"}}), team(502, "听雨轩", 20011, {})}));
    // The tap moves the choice away from the player's own society, and closing must still dismiss
    // 505, not 502.
    tapTeam(1);
    close();
    EXPECT_EQ(server.lastRequest(msg::kWritebookDismiss), Body().i64(505));
}

// Joining is slow: past the wait the player looks at another society. The late welcome makes him
// a member of the one he joined, so closing the window leaves that one, not the row he touched.
TEST_F(Writebook, ALateWelcomeIsForTheSocietyJoinedNotTheOneLookedAtSince) {
    open();
    tapTeam(1);
    // The answer is held back until the wait is over, so that the tap on row 0 comes before it.
    // The six seconds after that tap let it arrive.
    askPastTheLock(msg::kWritebookJoin, sandbox::frame(msg::kWritebookJoin, Body()),
                   [&] { press("加入书社"); });
    tapTeam(0);
    advance(6);
    EXPECT_TRUE(toasted("加入队伍!"));
    close();
    EXPECT_EQ(server.lastRequest(msg::kWritebookQuit), Body().i64(502));
}

// Each case starts with the player leading 505, applies one push and then closes the window: a
// dismissal sent means he still held his place.
struct PushCase {
    const char* what;
    Body push;
    bool keeps;  // whether closing still dismisses the player's society
};

TEST_F(Writebook, OnlyNewsOfHisOwnSocietyWithoutHimTakesAwayTheLeadersPlace) {
    const PushCase cases[] = {
        {"another society changed", team(501, "墨香书社", 20001, {{20001, "白衣秀士"}, {20002, "云中笔"}}),
         true},
        {"his own, still led by him", team(505, "逍遥书社", kMe, {{kMe, "李逍遥"}, {20003, "方墨"}}), true},
        {"his own, no longer his", team(505, "逍遥书社", 20003, {{20003, "方墨"}}), false},
    };
    for (const PushCase& c : cases) {
        open(teams({team(501, "墨香书社", 20001, {{20001, "白衣秀士"}}),
                    team(505, "逍遥书社", kMe, {{kMe, "李逍遥"}})}));
        // The server's count runs on through all the cases, so each one compares with the count at
        // its own start.
        int before = server.count(msg::kWritebookDismiss);
        server.push(msg::kWritebookTeamPush, c.push);
        advance(0.3);
        close();
        EXPECT_EQ(server.count(msg::kWritebookDismiss) - before, c.keeps ? 1 : 0) << c.what;
    }
}

TEST_F(Writebook, TheEndOfWritingIsToldAndEverythingAskedAgain) {
    open(teams({team(505, "逍遥书社", kMe, {{kMe, "李逍遥"}})}));
    int figuresAsked = server.count(msg::kWritebookFigures), listAsked = server.count(msg::kWritebookTeams);
    // Replaced before the push, so that the reload it causes finds the player in no society and
    // closing has nothing to dismiss.
    server.replyAlways(msg::kWritebookTeams, kOthers);
    server.push(msg::kWritebookEndPush, Body().str("《江湖志异》写成，获得经验3000"));
    // Shorter than the poll interval, so the one extra list request comes from the push and not
    // from the timer.
    advance(0.5);
    EXPECT_TRUE(toasted("《江湖志异》写成，获得经验3000"));
    EXPECT_EQ(server.count(msg::kWritebookFigures), figuresAsked + 1);
    EXPECT_EQ(server.count(msg::kWritebookTeams), listAsked + 1);
    close();
    EXPECT_EQ(server.count(msg::kWritebookDismiss), 0);
}

TEST_F(Writebook, TheFoundingCoolDownBlocksJoiningAndFoundingUntilItEnds) {
    open(kOthers, figures(1500));
    EXPECT_FALSE(showsText("创建书社冷却时间")) << "the last second shows nothing";
    EXPECT_TRUE(buttonEnabled("创建书社"));
    close();

    open(kOthers, figures(30000));
    // A society is chosen first; otherwise the join button would be off for want of a choice, and
    // the cool-down would prove nothing.
    tapTeam(0);
    EXPECT_TRUE(showsText("创建书社冷却时间"));
    EXPECT_FALSE(buttonEnabled("加入书社"));
    EXPECT_FALSE(buttonEnabled("创建书社"));
    // The cool-down is 30000 milliseconds, so 31 seconds carry the clock just past its end.
    advance(31.0);
    EXPECT_FALSE(showsText("创建书社冷却时间"));
    EXPECT_TRUE(buttonEnabled("加入书社"));
    EXPECT_TRUE(buttonEnabled("创建书社"));
}

TEST_F(Writebook, ClearingTheCoolDownAsksThePriceThenPays) {
    open(kOthers, figures(600000));
    ASSERT_EQ(findAll<UITimeController>().size(), 1u);
    // 100602 asks the price of clearing and 100603 pays it; both carry the same pair, 11 and 0.
    server.reply(100602, Body().i32(30));
    tap(findAll<UITimeController>()[0]->getClearButton());
    advance(0.5);
    EXPECT_EQ(server.lastRequest(100602), Body().i32(11).i32(0));
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "您确定花费<font color='#FF7F00'>30元宝</font>清除冷却时间?");
    press("确定");
    EXPECT_EQ(server.lastRequest(100603), Body().i32(11).i32(0));
    // Ten minutes were on the clock and only seconds have passed, so it is the payment that ended
    // the cool-down.
    EXPECT_FALSE(showsText("创建书社冷却时间"));
    EXPECT_TRUE(buttonEnabled("创建书社"));
}

// The price of clearing is slow: past the wait the player taps the clear button again, then opens
// his book boys. The late price puts no question over them, and none twice; back at the window,
// the button asks the price anew.
TEST_F(Writebook, ALateClearingPriceAsksNothingOverTheBookBoys) {
    open(kOthers, figures(600000));
    // The button row is drawn anew with each list.
    auto tapClear = [this] {
        tap(findAll<UITimeController>().at(0)->getClearButton());
        advance(0.3);
    };
    askPastTheLock(100602, sandbox::frame(100602, Body().i32(30)), tapClear);
    // This tap falls while the first question is unanswered, and must not send a second one.
    tapClear();
    press("查看书童");
    advance(6);
    EXPECT_EQ(server.count(100602), 1) << "asked again while the first is unanswered";
    EXPECT_TRUE(findAll<GameDialog>().empty());
    tap(findAll<GameWritebookKid>().at(0)->closeButton());
    advance(0.3);
    // The late price was dropped, not kept, so the next tap needs an answer of its own.
    server.reply(100602, Body().i32(30));
    tapClear();
    EXPECT_EQ(findAll<GameDialog>().size(), 1u);
}

// A clear names no queue: another screen's, answered late once the player has opened book
// writing, leaves the founding cool-down running.
TEST_F(Writebook, AnotherScreensLateClearLeavesTheFoundingCoolDown) {
    // Comes before the window opens, so that the other screen's answer is still on its way when
    // this cool-down starts. The five seconds below let it arrive, far short of the ten minutes
    // the cool-down lasts.
    clearElsewherePastTheLock();
    open(kOthers, figures(600000));
    advance(5);
    EXPECT_TRUE(showsText("创建书社冷却时间"));
    EXPECT_FALSE(buttonEnabled("创建书社"));
}

TEST_F(Writebook, APaidModeWithoutTheGoldLeavesTheModeAsItWas) {
    open(teams({team(505, "逍遥书社", kMe, {{kMe, "李逍遥"}})}));
    // The index is the mode sent: radio 2 goes out as mode 2. It wants 50 gold, so 49 is refused
    // and 50 passes.
    const auto& radios = window->modeRadios();
    ASSERT_NE(radios[2], nullptr);
    int sent = server.count(msg::kWritebookMode);
    player().m_gold = 49;
    tap(radios[2]);
    advance(0.3);
    // Both radios are checked: a refused tap must leave the new one off and the old one lit.
    EXPECT_FALSE(radios[2]->isOn());
    EXPECT_TRUE(radios[0]->isOn());
    EXPECT_EQ(server.count(msg::kWritebookMode), sent);
    EXPECT_TRUE(showsText("您拥有的元宝不足，是否充值?"));
    // The recharge question lies over the window and has to be closed before the radio can be
    // tapped again.
    tap(findAll<GameDialog>().back()->closeButton());
    advance(0.3);
    player().m_gold = 50;
    tap(radios[2]);
    advance(0.3);
    EXPECT_TRUE(radios[2]->isOn());
    EXPECT_FALSE(radios[0]->isOn());
    EXPECT_EQ(server.lastRequest(msg::kWritebookMode), Body().i64(505).i32(2));
}

TEST_F(Writebook, OneMoreWriteIsAskedThenBought) {
    open();
    UIButtonObject* buy = buyIcon();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->isEnabled());
    tap(buy);
    advance(0.3);
    EXPECT_EQ(findAll<GameDialog>().at(0)->text(),
              "您确定花费<font color='#FF7F00'>10元宝</font>购买一次写书?");
    // The first number is the new count of writes: 3 takes the place of 2, and "2/5" becomes
    // "3/5".
    server.reply(msg::kWritebookBuyWrite, Body().i32(3).i32(15));
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kWritebookBuyWrite), Body());
    EXPECT_TRUE(showsText("3/5"));
    EXPECT_TRUE(toasted("购买写书次数成功!"));

    // Without the VIP right the icon is off.
    close();
    player().m_vipLevel = 0;
    open();
    // Looked up anew, since this is another window. The icon is still there without the right,
    // only disabled.
    ASSERT_NE(buyIcon(), nullptr);
    EXPECT_FALSE(buyIcon()->isEnabled());
}

// ---- Founding ----

class WritebookFounding : public Writebook {
protected:
    // Returns null when no dialog came up, so check the result before using it. The models are
    // queued after the window is open and before the press that asks for them.
    GameWritebookSociety* openFounding(Body offered) {
        open();
        server.reply(msg::kWritebookModels, std::move(offered));
        press("创建书社");
        std::vector<GameWritebookSociety*> dialogs = findAll<GameWritebookSociety>();
        return dialogs.empty() ? nullptr : dialogs[0];
    }
    // Gives the values in menu order, the paging entries among them: "-1" is the next page and
    // "-2" the previous one.
    static std::vector<std::string> options(UISelectBox* box) {
        std::vector<std::string> texts;
        for (engine::MenuItem* item : box->getOptionMenu()->items())
            if (auto* option = dynamic_cast<UIOption*>(item)) texts.push_back(option->getValue());
        return texts;
    }
};

TEST_F(WritebookFounding, SevenModelsPageInsideTheOpenList) {
    GameWritebookSociety* dialog = openFounding(models(7));
    ASSERT_NE(dialog, nullptr);
    // The models arrive in reverse: the last one sent comes first.
    EXPECT_EQ(options(dialog->selectBox()), (std::vector<std::string>{"7", "6", "5", "4", "3", "-1"}));
    EXPECT_EQ(dialog->m_chosenModelId, 7);
    tap(dialog->selectBox());
    advance(0.2);
    tap("下一页");
    advance(0.3);
    EXPECT_EQ(options(dialog->selectBox()), (std::vector<std::string>{"-2", "2", "1"}));
    EXPECT_TRUE(dialog->selectBox()->isOn()) << "paging keeps the list open";
    // Turning the page moves the choice to the first model of the new page, here 2.
    EXPECT_EQ(dialog->m_chosenModelId, 2);
    // Founding waits until the list is closed.
    dialog->controlCreateEvent(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kWritebookCreate), 0);
    tap("书斋(1)");
    advance(0.3);
    EXPECT_FALSE(dialog->selectBox()->isOn());
    EXPECT_EQ(dialog->m_chosenModelId, 1);
    int listAsked = server.count(msg::kWritebookTeams);
    press("创建书社");
    EXPECT_EQ(server.lastRequest(msg::kWritebookCreate), Body().i32(1));
    EXPECT_TRUE(findAll<GameWritebookSociety>().empty());
    EXPECT_TRUE(toasted("成功创建书社"));
    EXPECT_EQ(server.count(msg::kWritebookTeams), listAsked + 1);
}

// The models are slow: past the wait the player taps "创建书社" again, then opens his book boys.
// The late models open no founding dialog over the book boys, and none twice; they are kept, so
// the next tap opens the dialog without asking.
TEST_F(WritebookFounding, LateModelsOpenNoFoundingDialogOverTheBookBoys) {
    open();
    askPastTheLock(msg::kWritebookModels, sandbox::frame(msg::kWritebookModels, models(2)),
                   [&] { press("创建书社"); });
    // A second tap while the models are still unanswered; the count below shows that it sent
    // nothing.
    press("创建书社");
    press("查看书童");
    advance(6);
    EXPECT_EQ(server.count(msg::kWritebookModels), 1) << "asked again while the first is unanswered";
    EXPECT_TRUE(findAll<GameWritebookSociety>().empty());
    ASSERT_EQ(findAll<GameWritebookKid>().size(), 1u);
    tap(findAll<GameWritebookKid>()[0]->closeButton());
    advance(0.3);
    press("创建书社");
    EXPECT_EQ(findAll<GameWritebookSociety>().size(), 1u);
    EXPECT_EQ(server.count(msg::kWritebookModels), 1);
}

TEST_F(WritebookFounding, ModelsAreAskedOnceUntilTheBookBoysChange) {
    GameWritebookSociety* dialog = openFounding(models(2));
    ASSERT_NE(dialog, nullptr);
    tap(dialog->closeButton());
    advance(0.3);
    press("创建书社");
    EXPECT_EQ(server.count(msg::kWritebookModels), 1);
    tap(findAll<GameWritebookSociety>().at(0)->closeButton());
    advance(0.3);
    // The figures arrive unasked, with the book boys' level up from 3 to 4. That discards the kept
    // models, so the next press has to ask again.
    server.push(msg::kWritebookFigures, figures(0, 4));
    advance(0.3);
    // An empty answer opens no dialog and is told with a toast.
    server.reply(msg::kWritebookModels, models(0));
    press("创建书社");
    EXPECT_EQ(server.count(msg::kWritebookModels), 2);
    EXPECT_TRUE(toasted("没有书社信息!"));
    EXPECT_TRUE(findAll<GameWritebookSociety>().empty());
}

TEST_F(WritebookFounding, ShortCopperOrNoModelSendsNothing) {
    struct Case {
        int modelId;
        int copper;
        const char* told;
    };
    // Each case fails on one condition only: id 0 means no model is chosen, though copper is
    // plentiful; 999 is one below the building cost of 1000, though a model is chosen.
    for (const Case& c : {Case{0, 5000, "请选择要创建的一项"},
                          Case{3, 999, "铜钱不足，通过摇钱或者元宝兑换获得一些铜钱吧。"}}) {
        // A list of one model is handed to the dialog directly, so neither the window nor a server
        // answer is needed.
        auto offered = std::make_shared<std::vector<BooksModelDto>>(1);
        offered->front().modelId = c.modelId;
        offered->front().buildCost = 1000;
        auto* dialog = GameWritebookSociety::create(offered);
        GameLayerManager::addLayer(dialog, false);
        advance(0.3);
        player().m_coin = c.copper;
        dialog->controlCreateEvent(nullptr, 0);
        advance(0.3);
        EXPECT_EQ(server.count(msg::kWritebookCreate), 0) << c.told;
        // The refusal may come as a toast or as text on a dialog; either will do.
        EXPECT_TRUE(toasted(c.told) || showsText(c.told)) << c.told;
        EXPECT_EQ(findAll<GameWritebookSociety>().size(), 1u) << "the dialog stays open";
        // Clears all layers, so that the next case starts from an empty screen and counts its own
        // dialog alone.
        while (GameLayerManager::getTopLayer()) {
            GameLayerManager::removeToplayer(false);
            advance(0.2);
        }
    }
}

// ---- Book boys ----

TEST_F(Writebook, TheBookBoysPageAndOneIsReincarnated) {
    // The second boy's 0.456 tells a percentage from a fraction: it must read "0.5%", rounded to
    // one decimal, and not 45.6%.
    open(kOthers, figures(0, 3, {{301, "墨童", 3, 45.6f}, {302, "砚儿", 2, 0.456f}}));
    press("查看书童");
    GameWritebookKid* kids = findAll<GameWritebookKid>().at(0);
    EXPECT_TRUE(showsText("墨童(3)"));
    EXPECT_TRUE(showsText("45.6%"));
    EXPECT_FALSE(kids->previousButton()->isEnabled());
    EXPECT_TRUE(kids->nextButton()->isEnabled());
    tap(kids->nextButton());
    advance(0.2);
    EXPECT_TRUE(showsText("砚儿(2)"));
    EXPECT_TRUE(showsText("0.5%"));
    EXPECT_FALSE(kids->nextButton()->isEnabled());
    int figuresAsked = server.count(msg::kWritebookFigures);
    // The answer holds the whole list again. Only the second boy has changed, and the dialog must
    // stay on his page instead of going back to the first.
    server.reply(msg::kWritebookReincarnate, workers({{301, "墨童", 3, 45.6f}, {302, "砚儿", 1, 0}}));
    press("转生");
    EXPECT_EQ(server.lastRequest(msg::kWritebookReincarnate), Body().i64(302));
    EXPECT_TRUE(showsText("砚儿(1)")) << "the same place, new values";
    // A reincarnation also asks for the figures again.
    EXPECT_EQ(server.count(msg::kWritebookFigures), figuresAsked + 1);
}

TEST_F(Writebook, WithoutBookBoysThereIsNothingToReincarnate) {
    open(kOthers, figures(0, 0, {}));
    press("查看书童");
    GameWritebookKid* kids = findAll<GameWritebookKid>().at(0);
    EXPECT_FALSE(kids->previousButton()->isEnabled());
    EXPECT_FALSE(kids->nextButton()->isEnabled());
    // The button can be pressed even with no boy to act on; the press ends in a toast and no
    // request is sent.
    press("转生");
    EXPECT_TRUE(toasted("没有可转生的书童!"));
    EXPECT_EQ(server.count(msg::kWritebookReincarnate), 0);
}

}  // namespace
}  // namespace game::test
