// The event windows opened from the action pages: ranking, weekly sign-in, balloons, dumplings
// and digging, each played through its taps and the bytes it sends.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "activity/balloons/ChildrenDay.h"
#include "activity/digging/LabourDay.h"
#include "activity/dumplings/DragonBoatFestival.h"
#include "activity/ranking/ActivityRankLayer.h"
#include "activity/signin/ActivitySevenLoginLayer.h"
#include "activity/signin/DayCell.h"
#include "common/GameBuyCommonLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "game/activity/ActivityReplies.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"
#include "ui/UISelectBox.h"

namespace game::test {
namespace {

// Plays each event window through taps while the test server answers from scripted replies, then
// checks both what is drawn and the exact request bodies. A test sets its replies, shows the
// window with push(), presses parts of it with tapNode(), and handles a dialog on top through
// question() and answer(). Messages that a window sends repeatedly, such as its status after a
// success, get a standing reply. Several tests hold one answer back past the client's wait and act
// again meanwhile. Balloon and dig requests carry no place number, so the client itself must
// remember which balloon or plot an answer belongs to.
class ActivityEvents : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    // Runs half a second after adding the window, so its opening request can be answered; that
    // reply must already be set. Null comes back if the top layer is not a T, for example when a
    // dialog has opened over it.
    template <class T>
    T* push(T* screen) {
        GameLayerManager::addLayer(screen, false);
        advance(0.5);
        return dynamic_cast<T*>(GameLayerManager::getTopLayer());
    }
    // A tap on the node's middle, moved by `by`.
    void tapNode(engine::Node* node, engine::Vec2 by = {0, 0}) {
        // A failed assertion in this helper leaves the helper only. The test goes on, and its
        // later checks fail in turn.
        ASSERT_NE(node, nullptr);
        engine::Size size = node->contentSize();
        // The offset is added in the node's own space before the conversion, so any scale or move
        // of its parents applies to it too.
        tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2) + by));
        settleReplies();
    }
    // Long enough for a reply and the status request it sends to be answered.
    void settleReplies() { advance(0.6); }
    // Null when the top layer is no dialog, which tests also use to show that nothing was asked.
    GameDialog* question() const { return dynamic_cast<GameDialog*>(GameLayerManager::getTopLayer()); }
    void answer(bool ok) {
        GameDialog* box = question();
        ASSERT_NE(box, nullptr);
        if (ok) {
            tap("确定");
        } else {
            // Declining calls the close button's handler directly instead of tapping, so it needs
            // no button position.
            box->closeButtonEvent(nullptr, 0);
        }
        settleReplies();
    }
};

// ---- Ranking ----

Body ranking(const char* title, const char* headings, const std::vector<const char*>& rows) {
    // The headings are one comma-separated string, and so is each row; the row count stands
    // between them. Splitting into columns is left to the client.
    Body body;
    body.str(title).str(headings).i32(static_cast<int32_t>(rows.size()));
    for (const char* row : rows) body.str(row);
    return body;
}

TEST_F(ActivityEvents, TheRankingLaysTheServersTextOutUnderItsHeadings) {
    server.reply(msg::kOpenRanking,
                 ranking("等级排行", "排名,玩家,等级,门派",
                         {"1,独孤求败,80,华山", "2,东方不败,79", "3,令狐冲,78,华山,多余"}));
    // The title given here holds only until the reply arrives with its own.
    auto* rank = push(ActivityRankLayer::create("武林排行", "level"));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(server.lastRequest(msg::kOpenRanking), Body().str("level"));
    EXPECT_EQ(rank->title(), "等级排行") << "the reply names the window";
    ASSERT_EQ(rank->header()->childrenCount(), 4);
    // Columns share the strip evenly: 644 over four headings is 161 each, so the headings are
    // centred at 80.5, 241.5, 402.5 and 563.5.
    for (int j = 0; j < 4; ++j)
        EXPECT_FLOAT_EQ(rank->header()->getChildByTag(j)->positionX(), 161 * (j + 0.5f));
    ASSERT_NE(rank->tableView(), nullptr);
    // The rows have four, three and five fields under four headings. A short row keeps its place,
    // and a long one loses only its extra field.
    EXPECT_EQ(rank->tableView()->numberOfCells(), 3u);
    EXPECT_TRUE(showsText("独孤求败"));
    EXPECT_TRUE(showsText("东方不败"));
    EXPECT_FALSE(showsText("多余")) << "a field without a heading has no column";
    // The background band is read as the cell's first child, so a cell that draws anything beneath
    // it would yield null here.
    auto band = [&](unsigned row) {
        auto* cell = rank->tableView()->cellAtIndex(row);
        return cell ? dynamic_cast<engine::LayerColor*>(cell->children().front().get()) : nullptr;
    };
    ASSERT_NE(band(0), nullptr);
    // Neighbouring rows differ in shade: row 0 is dark grey, row 1 black and slightly see-through.
    EXPECT_EQ(band(0)->color(), (engine::Color3B{28, 28, 28}));
    EXPECT_EQ(band(1)->opacity(), 220);
    EXPECT_EQ(band(1)->color(), (engine::Color3B{0, 0, 0}));

    // A narrower ranking replaces every heading and the title; a heading alone spans the strip.
    server.push(msg::kOpenRanking, ranking("新排行", "玩家", {"令狐冲"}));
    advance(0.3);
    EXPECT_EQ(rank->title(), "新排行");
    ASSERT_EQ(rank->header()->childrenCount(), 1);
    // With one heading the column is the whole strip, and half of 644 is 322.
    EXPECT_FLOAT_EQ(rank->header()->getChildByTag(0)->positionX(), 322);
    EXPECT_FALSE(showsText("排名"));
    // A second table here would mean that the old rows were left under the new ones.
    EXPECT_EQ(findAll<engine::TableView>().size(), 1u);
}

// The level ranking is slow: past the wait the player closes it and opens the wealth ranking. The
// level ranking's late answer names no key and is not drawn as the wealth ranking.
TEST_F(ActivityEvents, AClosedRankingsLateAnswerIsNotTheNextRankings) {
    // Due at 25 seconds. The steps add up to 0.5, 21, 0.3, 0.5 and 6, or 28.3, so the answer lands
    // while the wealth ranking is open.
    server.replyAfter(msg::kOpenRanking, 25,
                      sandbox::frame(msg::kOpenRanking, ranking("等级排行", "玩家", {"独孤求败"})));
    auto* level = push(ActivityRankLayer::create("武林排行", "level"));
    advance(21);
    GameLayerManager::removeLayer(level, false);
    advance(0.3);
    // Set after the level request has gone out, so it answers the wealth request.
    server.reply(msg::kOpenRanking, ranking("财富排行", "玩家", {"沈万三"}));
    auto* wealth = push(ActivityRankLayer::create("武林排行", "wealth"));
    advance(6);
    EXPECT_EQ(wealth->title(), "财富排行");
    EXPECT_FALSE(showsText("独孤求败")) << "the level ranking drawn as the wealth one";
}

// ---- Sign-in ----

Body signIn(const std::vector<int>& days, int today, bool claimable, bool claimed,
            const char* dailyIcons = "a,b", const char* dailyCounts = "5,1000", int cost = 20) {
    // The signed days come first, led by their count, then today's number and the two flags for
    // the week's reward. Icons and counts are parallel comma-separated lists, so the first daily
    // icon goes with the first daily count. The week's own three rewards are fixed, and the price
    // of making up a day closes the body.
    Body body;
    body.i32(static_cast<int32_t>(days.size()));
    for (int d : days) body.i32(d);
    return body.i32(today)
        .boolean(claimable)
        .boolean(claimed)
        .str(dailyIcons)
        .str(dailyCounts)
        .str("x,y,z")
        .str("1,2,3")
        .i32(cost);
}

TEST_F(ActivityEvents, TheWeekShowsPastTodayAndComingDays) {
    server.reply(msg::kSignInStatus, signIn({1}, 3, false, false));
    auto* week = push(ActivitySevenLoginLayer::create("七日登录"));
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(server.lastRequest(msg::kSignInStatus), Body());
    struct Day {
        int index;
        engine::Color3B colour;
        bool makeUp;
        bool signedMark;
    };
    const engine::Color3B grey{166, 166, 166}, yellow{255, 255, 0}, white{255, 255, 255};
    // Day 1 is signed and today is 3. Day 2 is past and unsigned, so it alone of these offers
    // making up; today is yellow, and later days are white. Day 7 checks the end of the week.
    for (Day d : {Day{1, grey, false, true}, Day{2, grey, true, false}, Day{3, yellow, false, false},
                  Day{4, white, false, false}, Day{7, white, false, false}}) {
        DayCell* cell = week->day(d.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->dayLabel()->color(), d.colour) << d.index;
        EXPECT_EQ(cell->makeUpButton()->isVisible(), d.makeUp) << d.index;
        EXPECT_EQ(cell->makeUpButton()->isEnabled(), d.makeUp)
            << "a hidden button is off too, day " << d.index;
    }
    EXPECT_TRUE(week->signButton()->isEnabled());
    EXPECT_EQ(week->signButton()->getButtonLabelText(), "签 到");
    EXPECT_FALSE(week->claimButton()->isEnabled());
    // The price comes from the reply and is kept in a static member, shared by the whole class and
    // not held per window.
    EXPECT_EQ(ActivitySevenLoginLayer::s_makeUpCost, 20);

    // Today signed and the week claimed; the next reply alone decides what shows.
    server.push(msg::kSignInStatus, signIn({1, 2, 3}, 3, true, true));
    advance(0.3);
    EXPECT_EQ(week->signButton()->getButtonLabelText(), "已签到");
    EXPECT_FALSE(week->signButton()->isEnabled());
    EXPECT_FALSE(week->signButton()->isHighlight());
    EXPECT_EQ(week->claimButton()->getButtonLabelText(), "已领取");
    EXPECT_FALSE(week->claimButton()->isEnabled());
    // Day 2 is among the signed days now, so its offer to make up must disappear.
    EXPECT_FALSE(week->day(2)->makeUpButton()->isVisible());
    // Goes back from signed and claimed to neither. Captions and enabled states left over from the
    // previous reply would show here.
    server.push(msg::kSignInStatus, signIn({}, 4, true, false));
    advance(0.3);
    EXPECT_EQ(week->signButton()->getButtonLabelText(), "签 到");
    EXPECT_TRUE(week->claimButton()->isEnabled());
    EXPECT_EQ(week->claimButton()->getButtonLabelText(), "领 取");
}

TEST_F(ActivityEvents, RewardPicturesFillTheirPlacesAndNoMore) {
    server.reply(msg::kSignInStatus, signIn({}, 1, false, false, "a,b,c,d,e,f", "1,2,3,4,5,6"));
    auto* week = push(ActivitySevenLoginLayer::create("七日登录"));
    ASSERT_NE(week, nullptr);
    engine::Node* page = week->content();
    // Daily pictures are tagged from 10 and there are five places, so the sixth icon, which would
    // be tag 15, is dropped along with its count. The week's three are tagged from 20.
    for (int k = 0; k < 5; ++k) EXPECT_NE(page->getChildByTag(10 + k), nullptr) << k;
    EXPECT_EQ(page->getChildByTag(15), nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_NE(page->getChildByTag(20 + k), nullptr) << k;
    EXPECT_TRUE(showsText("5"));
    EXPECT_FALSE(showsText("6"));
    EXPECT_EQ(page->getChildByTag(10)->positionX(), 160);
    server.push(msg::kSignInStatus, signIn({}, 1, false, false, "a", "7"));
    advance(0.3);
    // Going from five pictures to one shows the clearing: drawing over the old ones would leave
    // tag 11 behind.
    EXPECT_EQ(page->getChildByTag(11), nullptr) << "a new status takes the old pictures away";
    EXPECT_TRUE(showsText("7"));
}

TEST_F(ActivityEvents, SigningClaimingAndMakingUpAskForTheWeekAgain) {
    // A standing reply, because opening and each successful action ask for the status again.
    server.replyAlways(msg::kSignInStatus, signIn({1}, 3, true, false));
    auto* week = push(ActivitySevenLoginLayer::create("七日登录"));
    ASSERT_NE(week, nullptr);
    server.reply(msg::kSignToday, rewardBody(100));
    tap("签 到");
    settleReplies();
    EXPECT_EQ(server.lastRequest(msg::kSignToday), Body());
    // One request from opening and one from the sign-in that succeeded.
    EXPECT_EQ(server.count(msg::kSignInStatus), 2);
    server.reply(msg::kClaimWeek, rewardBody(200));
    tap("领 取");
    settleReplies();
    EXPECT_EQ(server.lastRequest(msg::kClaimWeek), Body());
    EXPECT_EQ(server.count(msg::kSignInStatus), 3);

    // Too little gold offers the recharge instead of the question.
    GameLayerManager::instance()->m_userData.m_gold = 19;
    tapNode(week->day(2)->makeUpButton());
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->text(), "您拥有的元宝不足，是否充值?");
    answer(false);
    GameLayerManager::instance()->m_userData.m_gold = 20;
    tapNode(week->day(2)->makeUpButton());
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->text(), "是否花费<font color='#FFFF00'>20元宝</font>补签?");
    answer(false);
    // Neither declined question, the recharge nor the purchase, may send anything.
    EXPECT_EQ(server.count(msg::kMakeUpDay), 0);
    tapNode(week->day(2)->makeUpButton());
    // Set while the question is open, since the request goes out only on yes.
    server.reply(msg::kMakeUpDay, rewardBody(1));
    answer(true);
    // The body holds the day's own number, the same 2 that day() takes.
    EXPECT_EQ(server.lastRequest(msg::kMakeUpDay), Body().i32(2));
    EXPECT_EQ(server.count(msg::kSignInStatus), 4);

    // A refusal changes nothing and asks for nothing.
    server.reply(msg::kSignToday, sandbox::errorFrame(msg::kSignToday, "今日已签到"));
    tap("签 到");
    settleReplies();
    // Still four: opening, signing, claiming and making up. The refused sign-in adds none.
    EXPECT_EQ(server.count(msg::kSignInStatus), 4);
}

// ---- Balloons ----

class Balloons : public ActivityEvents {
protected:
    // Sets the price of 10 for opening and a standing reward for pricks, so a test may prick as
    // often as it likes without setting more replies.
    ChildrenDay* openBoard() {
        server.reply(msg::kBalloonsOpen, Body().i32(10).str("规则"));
        server.replyAlways(msg::kBalloonPrick, rewardBody(0, "jinchuangyao"));
        board = push(ChildrenDay::create("六一扎气球"));
        return board;
    }
    // Counts slots that still hold a balloon. A pricked slot loses its balloon and does not count,
    // even while its reward shows.
    int balloons() const {
        int n = 0;
        for (int i = 0; i < ChildrenDay::kSlots; ++i)
            if (board->slot(i) && board->slot(i)->getChildByTag(ChildrenDay::kBalloonTag)) ++n;
        return n;
    }
    // Counts reward pictures on the board. A prick that wins nothing leaves its slot in neither
    // this count nor the balloons'.
    int rewards() const {
        int n = 0;
        for (int i = 0; i < ChildrenDay::kSlots; ++i)
            if (board->slot(i) && board->slot(i)->getChildByTag(ChildrenDay::kRewardTag)) ++n;
        return n;
    }
    void prick(int i) { tapNode(board->slot(i)); }
    // Pricks balloon `i` while the server holds its reward, a sword, past the reply lock's wait.
    void prickPastTheLock(int i) {
        // The late reward has a different icon from the standing one, so a test can tell which
        // answer ended up in which slot.
        askPastTheLock(msg::kBalloonPrick, sandbox::frame(msg::kBalloonPrick, rewardBody(0, "xuantiejian")),
                       [this, i] { prick(i); });
    }
    ChildrenDay* board = nullptr;
};

TEST_F(Balloons, APrickShowsTheRewardInItsBalloonsPlace) {
    ASSERT_NE(openBoard(), nullptr);
    EXPECT_TRUE(showsText("花费10元宝点击气球试身手"));
    EXPECT_EQ(balloons(), 10);
    prick(3);
    // The request does not say which balloon was touched; the server answers with a reward and the
    // client must put it in the right slot.
    EXPECT_EQ(server.lastRequest(msg::kBalloonPrick), Body());
    EXPECT_EQ(board->pricksThisTurn(), 1);
    EXPECT_EQ(board->slot(3)->getChildByTag(ChildrenDay::kBalloonTag), nullptr);
    ASSERT_NE(board->slot(3)->getChildByTag(ChildrenDay::kRewardTag), nullptr);
    EXPECT_NE(board->getChildByTag(ChildrenDay::kEffectTag), nullptr) << "the hit effect plays";
    prick(3);
    EXPECT_EQ(server.count(msg::kBalloonPrick), 1) << "an emptied slot sends nothing";
    // A touch in the corner, away from the balloons, must not count as a prick.
    tap(engine::Vec2(5, 5));
    advance(0.3);
    EXPECT_EQ(server.count(msg::kBalloonPrick), 1);
    advance(3);
    // The effect removes itself when it has played, with no further touch needed.
    EXPECT_EQ(board->getChildByTag(ChildrenDay::kEffectTag), nullptr);
}

// The turn is closed by the end of the fifth effect and not by the fifth reply, so the last reward
// can be seen before the board is refilled. Earlier effects ending meanwhile must not close it.
TEST_F(Balloons, OnlyTheFifthPricksEffectEndsTheTurn) {
    ASSERT_NE(openBoard(), nullptr);
    for (int i = 0; i < 5; ++i) prick(i);  // quicker than an effect lasts
    EXPECT_EQ(board->pricksThisTurn(), 5);
    // Balloon 7 is still there, but the turn already has its five pricks, so the touch sends
    // nothing.
    prick(7);
    EXPECT_EQ(server.count(msg::kBalloonPrick), 5) << "a sixth touch waits for the new board";
    advance(0.3);  // the first effects have ended, the fifth not yet
    EXPECT_EQ(rewards(), 5) << "the fifth reward still shows";
    advance(1.5);
    // The end of the turn resets the count, fills all ten slots and takes the rewards away
    // together.
    EXPECT_EQ(board->pricksThisTurn(), 0);
    EXPECT_EQ(balloons(), 10);
    EXPECT_EQ(rewards(), 0);
    EXPECT_TRUE(showsText("本轮扎气球结束!"));
}

TEST_F(Balloons, ARefreshStartsANewTurnAndALateReplyOnlyToasts) {
    ASSERT_NE(openBoard(), nullptr);
    prick(0);
    prick(1);
    tap("免费刷新");
    settleReplies();
    // The refresh puts the count back to zero too. Keeping the 2 would end the new turn after
    // three pricks.
    EXPECT_EQ(board->pricksThisTurn(), 0);
    EXPECT_EQ(balloons(), 10);
    EXPECT_EQ(rewards(), 0);

    // The standing reward has to go first, or it would answer the prick at once in place of the
    // delayed one.
    server.stopReplyingAlways(msg::kBalloonPrick);
    server.replyAfter(msg::kBalloonPrick, 1,
                      sandbox::frame(msg::kBalloonPrick, rewardBody(0, "jinchuangyao")));
    prick(2);
    // The prick settles for 0.6 seconds and its answer is due after 1, so the board is redrawn in
    // between. The answer then finds a new balloon in slot 2, which it must not burst or count.
    board->drawTheBalloon();  // as after a lock time-out and a refresh
    advance(1.5);
    EXPECT_EQ(board->pricksThisTurn(), 0);
    EXPECT_EQ(balloons(), 10);
    EXPECT_EQ(rewards(), 0);
}

// A prick is slow: past the wait the player pricks another balloon. Each reward bursts its own
// balloon, and the slow one is not pricked twice meanwhile.
TEST_F(Balloons, ALatePrickBurstsTheBalloonItWasFor) {
    ASSERT_NE(openBoard(), nullptr);
    prickPastTheLock(0);
    // Balloon 0 is still on the board but its prick is unanswered, so this touch must not send and
    // pay for another.
    prick(0);
    // This prick waits behind the slow one, so two are pending for different slots when the
    // answers come.
    prick(4);
    advance(5);
    engine::TextureCache& pictures = engine::TextureCache::instance();
    // Slot 0 must hold the slow answer's icon and slot 4 the standing one. Giving each reward to
    // the balloon touched last would put the wrong picture in slot 4.
    for (auto [slot, icon] : {std::pair{0, "item/xuantiejian.png"}, std::pair{4, "item/jinchuangyao.png"}}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(board->slot(slot)->getChildByTag(ChildrenDay::kBalloonTag), nullptr);
        auto* reward =
            dynamic_cast<engine::Sprite*>(board->slot(slot)->getChildByTag(ChildrenDay::kRewardTag));
        ASSERT_NE(reward, nullptr);
        // The cache hands back the texture it already holds for a file, so equal pointers mean the
        // same picture.
        EXPECT_EQ(reward->texture(), pictures.addImage(icon));
    }
    // One for balloon 0 and one for balloon 4; the repeated touch on balloon 0 is not among them.
    EXPECT_EQ(server.count(msg::kBalloonPrick), 2);
    EXPECT_EQ(board->pricksThisTurn(), 2);
}

// Four pricks answered and one past the wait make the turn's five: a sixth balloon takes no
// prick, and the slow fifth still ends the turn.
TEST_F(Balloons, AnUnansweredPrickCountsTowardsTheTurn) {
    ASSERT_NE(openBoard(), nullptr);
    for (int i : {5, 6, 8, 9}) prick(i);  // the reward's toast covers the middle column
    prickPastTheLock(0);
    // Four answered and one pending make five. Counting answers alone would let this one through
    // as a sixth paid prick.
    prick(4);
    EXPECT_EQ(server.count(msg::kBalloonPrick), 5);
    // Long enough for the slow answer to arrive and for its effect to play out, which is what
    // closes the turn.
    advance(7);
    EXPECT_EQ(board->pricksThisTurn(), 0) << "the turn ended and the board was filled";
    EXPECT_EQ(balloons(), 10);
}

// A prick waits behind a slow one, and the player refills the board: the balloon it was for is
// gone, so it is never sent nor paid for.
TEST_F(Balloons, APrickWaitingBehindASlowOneGoesWithItsBoard) {
    ASSERT_NE(openBoard(), nullptr);
    prickPastTheLock(0);
    prick(4);
    tap("免费刷新");
    advance(6);
    // Only the slow prick reached the server. The waiting one was dropped when the board was
    // refilled.
    EXPECT_EQ(server.count(msg::kBalloonPrick), 1);
    EXPECT_EQ(balloons(), 10);
    // The slow answer belongs to the old board, so it adds nothing to the new turn.
    EXPECT_EQ(board->pricksThisTurn(), 0);
}

TEST_F(Balloons, AnEmptyRewardShowsNoPicture) {
    // openBoard() is not used because its standing reward has an icon, and this case needs a
    // reward without one.
    server.reply(msg::kBalloonsOpen, Body().i32(10).str("规则"));
    server.reply(msg::kBalloonPrick, rewardBody(0));
    board = push(ChildrenDay::create("六一扎气球"));
    ASSERT_NE(board, nullptr);
    prick(4);
    // The prick still counts and the balloon still bursts, though there is no picture to put in
    // its place.
    EXPECT_EQ(board->pricksThisTurn(), 1);
    EXPECT_EQ(board->slot(4)->getChildByTag(ChildrenDay::kRewardTag), nullptr);
    EXPECT_EQ(board->slot(4)->getChildByTag(ChildrenDay::kBalloonTag), nullptr);
}

// ---- Dumplings ----

Body dumplings(int price, int tickets, std::array<int, 4> costs) {
    // The price of one missing ticket comes first, then the tickets held, the cost in tickets of
    // each of the four kinds, and the greeting.
    Body body;
    body.i32(price).i32(tickets);
    for (int c : costs) body.i32(c);
    return body.str("端午佳节，粽子飘香！");
}

TEST_F(ActivityEvents, ADumplingIsChosenThenEatenOrItsTicketsBought) {
    server.replyAlways(msg::kDumplingsOpen, dumplings(20, 3, {1, 2, 5, 8}));
    auto* feast = push(DragonBoatFestival::create("端午佳节"));
    ASSERT_NE(feast, nullptr);
    EXPECT_TRUE(showsText("端午佳节，粽子飘香！"));
    EXPECT_TRUE(showsText("5张粽子券"));
    // With nothing chosen the button only shows a hint and must not send a request.
    tap("享 用");
    EXPECT_TRUE(showsText("请选择一种粽子享用"));
    EXPECT_EQ(server.count(msg::kDumplingEat), 0);

    // The third kind costs 5 tickets and 3 are held, so 2 are missing; at 20 each, the question
    // names 40.
    tapNode(feast->radios()[2]);
    EXPECT_EQ(feast->selectedKind(), 2);
    tap("享 用");
    settleReplies();
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(
        question()->text(),
        "粽子券不足，是否花费<font color='#FFFF00'>40元宝</font>购买<font color='#FFFF00'>2个粽子券</font>?");
    server.reply(msg::kDumplingEat, rewardBody(10));
    answer(true);
    EXPECT_EQ(server.lastRequest(msg::kDumplingEat), Body().i32(3)) << "kinds count from 1";
    // A meal that succeeds loads the window again, which also clears the choice checked next.
    EXPECT_EQ(server.count(msg::kDumplingsOpen), 2);
    EXPECT_EQ(feast->selectedKind(), -1);
    for (UIRadio* radio : feast->radios()) EXPECT_FALSE(radio->isOn());

    tapNode(feast->radios()[1]);
    tapNode(feast->radios()[0]);
    EXPECT_FALSE(feast->radios()[1]->isOn()) << "one choice at a time";
    // The first kind costs 1 ticket, and the standing reply still gives 3, so the meal goes out
    // without a question.
    server.reply(msg::kDumplingEat, rewardBody(10));
    tap("享 用");
    settleReplies();
    EXPECT_EQ(question(), nullptr) << "enough tickets: no question";
    EXPECT_EQ(server.lastRequest(msg::kDumplingEat), Body().i32(1));
}

// A meal is slow: past the wait the player chooses a dearer kind and is asked to buy its missing
// tickets. The slow meal's answer reloads the window, which clears the choice, before he says
// yes: the yes still eats the kind he was asked about.
TEST_F(ActivityEvents, TheTicketQuestionEatsItsOwnKindAfterAReload) {
    server.replyAlways(msg::kDumplingsOpen, dumplings(20, 3, {1, 2, 5, 8}));
    auto* feast = push(DragonBoatFestival::create("端午佳节"));
    ASSERT_NE(feast, nullptr);
    // The cheapest kind needs no question, so its request is on its way at once and can be the
    // slow one.
    tapNode(feast->radios()[0]);
    askPastTheLock(msg::kDumplingEat, sandbox::frame(msg::kDumplingEat, rewardBody(10)),
                   [this] { tap("享 用"); });
    // The fourth kind costs 8 against 3 held, so the player is asked about buying 5.
    tapNode(feast->radios()[3]);
    tap("享 用");
    settleReplies();
    ASSERT_NE(question(), nullptr);
    // The slow meal is answered under the open question and reloads the window. Reading the choice
    // again on yes would then find -1 in place of the kind asked about.
    advance(5);
    EXPECT_EQ(feast->selectedKind(), -1) << "the late meal reloaded the window";
    server.reply(msg::kDumplingEat, rewardBody(10));
    answer(true);
    EXPECT_EQ(server.count(msg::kDumplingEat), 2);
    // Index 3 is sent as 4, since kinds are numbered from 1 in the request.
    EXPECT_EQ(server.lastRequest(msg::kDumplingEat), Body().i32(4));
}

// ---- Digging ----

Body digging(int price, int hoes, const std::vector<int>& quantities) {
    // The price of one hoe, the hoes held, and the quantities on offer, led by their number so
    // that the list may be empty.
    Body body;
    body.i32(price).i32(hoes).i32(static_cast<int32_t>(quantities.size()));
    for (int q : quantities) body.i32(q);
    return body;
}

TEST_F(ActivityEvents, DugPlotsTurnToEarthAndTakeNoMorePresses) {
    server.replyAlways(msg::kDiggingOpen, digging(5, 3, {1, 10, 50}));
    server.replyAlways(msg::kDig, rewardBody(0, "xuantiejian"));
    auto* field = push(LabourDay::create("五一挖宝"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(showsText("剩余3个"));
    engine::Vec2 top = field->plot(0)->position();
    // Plot 2 lies one step right and one down from plot 0, and that step measures the rest of the
    // diamond. Plot 4 is two steps straight below the top, plot 8 four, and plot 3 two left and
    // two down.
    float dx = field->plot(2)->positionX() - top.x, dy = top.y - field->plot(2)->positionY();
    EXPECT_GT(dx, 0);
    EXPECT_EQ(field->plot(4)->position(), engine::Vec2(top.x, top.y - 2 * dy));
    EXPECT_EQ(field->plot(8)->position(), engine::Vec2(top.x, top.y - 4 * dy));
    EXPECT_EQ(field->plot(3)->position(), engine::Vec2(top.x - 2 * dx, top.y - 2 * dy));

    // Plots overlap at their corners: each is tapped where no plot lies over it.
    tapNode(field->plot(4), {-10, 20});
    tapNode(field->plot(0), {0, 30});
    // No plot number is sent, so turning the right plot to earth depends on what the client
    // remembers.
    EXPECT_EQ(server.lastRequest(msg::kDig), Body());
    // One request from opening and one after each of the two digs.
    EXPECT_EQ(server.count(msg::kDiggingOpen), 3);
    // The status reply does not list dug plots, so the two must stay disabled through the reloads
    // that follow a dig.
    for (int k = 0; k < LabourDay::kPlots; ++k) EXPECT_EQ(field->plot(k)->isEnabled(), k != 4 && k != 0) << k;
    tapNode(field->plot(0), {0, 30});
    EXPECT_EQ(server.count(msg::kDig), 2) << "a dug plot takes no press";
}

// A dig is slow: past the wait the player presses that plot again, then another. Each dig turns
// its own plot to earth, and the slow plot is not dug twice.
TEST_F(ActivityEvents, ALateDigTurnsItsOwnPlotToEarth) {
    server.replyAlways(msg::kDiggingOpen, digging(5, 3, {1, 10, 50}));
    server.replyAlways(msg::kDig, rewardBody(0, "xuantiejian"));
    auto* field = push(LabourDay::create("五一挖宝"));
    ASSERT_NE(field, nullptr);
    // The side plots, clear of the toasts in the middle.
    askPastTheLock(msg::kDig, sandbox::frame(msg::kDig, rewardBody(0, "jinchuangyao")), [&] {
        tapNode(field->plot(3), {-20, 0});
    });
    // The same plot again while its dig is unanswered: nothing may be sent for it.
    tapNode(field->plot(3), {-20, 0});
    tapNode(field->plot(5), {20, 0});
    // Gives both the slow dig and the one pressed after it time to be answered.
    advance(5);
    EXPECT_EQ(server.count(msg::kDig), 2);
    // Plots 3 and 5 and no others: the slow answer did not go to the plot pressed last.
    for (int k = 0; k < LabourDay::kPlots; ++k) EXPECT_EQ(field->plot(k)->isEnabled(), k != 3 && k != 5) << k;
}

TEST_F(ActivityEvents, HoesAreBoughtInTheOfferedQuantities) {
    server.replyAlways(msg::kDiggingOpen, digging(5, 3, {1, 10, 50}));
    auto* field = push(LabourDay::create("五一挖宝"));
    ASSERT_NE(field, nullptr);
    tap("购买锄头");
    settleReplies();
    auto* chooser = dynamic_cast<GameBuyCommonLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(chooser, nullptr);
    // The choices are the reply's quantities in order, each followed by the unit, so an index here
    // picks the same place in that list.
    EXPECT_EQ(chooser->options(), (std::vector<std::string>{"1 个", "10 个", "50 个"}));
    // Index 1 is the offer of 10 hoes. At 5 each that makes the 50 in the question.
    chooser->selectBox()->setIndex(1);
    tap(GameBuyCommonLayer::kConfirmCaption);
    advance(0.3);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->text(),
              "是否花费<font color='#FFFF00'>50元宝</font>购买<font color='#FFFF00'>10个锄头</font>?");
    // An empty body is enough for a success; the purchase has no reward to read.
    server.reply(msg::kBuyHoes, Body());
    answer(true);
    // The quantity goes out, not its index in the list.
    EXPECT_EQ(server.lastRequest(msg::kBuyHoes), Body().i32(10));
    EXPECT_TRUE(showsText("购买成功"));
    // The purchase loads the field again, so the number of hoes left is brought up to date behind
    // the chooser.
    EXPECT_EQ(server.count(msg::kDiggingOpen), 2);
    EXPECT_NE(dynamic_cast<GameBuyCommonLayer*>(GameLayerManager::getTopLayer()), nullptr)
        << "the chooser stays for another purchase";
}

TEST_F(ActivityEvents, WithNothingOfferedTheChooserAsksNothing) {
    // The quantity list is empty, so the chooser opens without an option to select.
    server.reply(msg::kDiggingOpen, digging(5, 0, {}));
    ASSERT_NE(push(LabourDay::create("五一挖宝")), nullptr);
    tap("购买锄头");
    settleReplies();
    auto* chooser = dynamic_cast<GameBuyCommonLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->options().empty());
    // Confirming must cope with there being no selected quantity: no question and no request.
    tap(GameBuyCommonLayer::kConfirmCaption);
    advance(0.3);
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(server.count(msg::kBuyHoes), 0);
}

// ---- Coming back from under a full screen ----

TEST_F(ActivityEvents, EachWindowComesBackWithOneFrameAndOneContent) {
    struct Case {
        const char* name;
        std::function<GameLayer*()> make;
    };
    // Each window is made by a function and not up front, so it is created only when its turn
    // comes and the one before has been removed.
    const Case cases[] = {
        {"ranking", [] { return ActivityRankLayer::create("排行", "level"); }},
        {"sign-in", [] { return ActivitySevenLoginLayer::create("七日登录"); }},
        {"balloons", [] { return ChildrenDay::create("六一"); }},
        {"dumplings", [] { return DragonBoatFestival::create("端午"); }},
        {"digging", [] { return LabourDay::create("五一"); }},
    };
    for (const Case& c : cases) {
        // make() returns the common layer type, so the cast checks that the window is one of the
        // activity dialogs, whose close button is needed below.
        auto* window = dynamic_cast<ActivityDialog*>(push(c.make()));
        ASSERT_NE(window, nullptr) << c.name;
        // Counted before the cover goes on. More buttons or labels afterwards would mean a second
        // frame or content over the first, and fewer would mean that something was not built
        // again.
        std::size_t buttons = findAll<UIButtonObject>().size();
        std::size_t labels = findAll<engine::Label>().size();
        coverAndUncover(true);
        EXPECT_NE(window->closeButton(), nullptr) << c.name;
        EXPECT_EQ(findAll<UIButtonObject>().size(), buttons) << c.name;
        EXPECT_EQ(findAll<engine::Label>().size(), labels) << c.name;
        // The counts take in the whole scene, so this window has to be gone before the next one is
        // measured.
        GameLayerManager::removeLayer(window, false);
        advance(0.3);
    }
}

}  // namespace
}  // namespace game::test
