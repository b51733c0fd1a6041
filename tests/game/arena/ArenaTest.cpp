// The arena played as a player plays it: open it from the activity strip, read the ladder,
// challenge an opponent, clear the cool-down, claim the rewards. Each case checks what was sent
// and what the window shows.
#include <gtest/gtest.h>

#include "base/GameLabelTTF.h"
#include "battle/arena/ArenaMessages.h"
#include "battle/arena/GameArenaLayer.h"
#include "battle/arena/PlayerCell.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/widgets/ScrollView.h"
#include "entry/topup/GameEnergyLayer.h"
#include "game/arena/FeatureRoad.h"
#include "sandbox/Frame.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeController.h"

namespace game::test {
namespace {

// The code plays the arena window against the sandbox server. State describes one complete arena
// state; open() queues it as the answer to the window's first request, and refresh() pushes
// another into a window already open. Tests then tap cards and buttons and compare the requests,
// dialogs and labels that result. Replies have to be queued before the tap that asks for them, and
// time must be advanced before their effects are read. Many checks count requests from a number
// noted just before the action, since opening the window already sends one.
const TourRow arenaRow{{"arena", [](GameTest& t) { openActivityEntry(t, "比武"); }, backToMainScreen,
                        enterMainScreenWithBattleFeatures}};

struct Opponent {
    long long id;
    const char* name;
    int rank;
};

// An arena state with the fields tests vary; the rest as the sample.
struct State {
    int challenges = 8;
    // Milliseconds, while the box counts whole seconds: 65500 shows as 65.
    long long coolDownMs = 0;
    bool canChallenge = true;
    int rank = 57, rankReward = 3200;
    bool seasonClaimable = false;
    int seasonRank = 61, seasonReward = 3000;
    bool streakClaimable = false;
    // Picks the caption of the streak button, 2 giving 7连胜 and 3 giving 10连胜, and is sent back
    // when the reward is claimed.
    int stage = 1;
    // Compared with the player's energy before a challenge is sent; the fixture's 20 covers the
    // default 2.
    int energyCost = 2;
    std::vector<Opponent> opponents{{7001, "慕容秋", 53}, {7002, "铁掌龙", 54}, {7003, "燕南飞", 55}};

    // The order of writes is the message layout, so a field added or moved here shifts all that
    // follow. The literal 2 after canChallenge is the current streak, shown as 2连胜. The opponent
    // count must come just before the records.
    Body body() const {
        Body b;
        b.i32(challenges).i64(0).i64(coolDownMs).boolean(canChallenge).i32(2).i32(rank).i32(rankReward);
        b.boolean(seasonClaimable).i32(seasonRank).i32(seasonReward).boolean(streakClaimable).i32(stage);
        b.i32(energyCost).i32(static_cast<int>(opponents.size()));
        for (const Opponent& o : opponents) b.i64(o.id).str(o.name).str("nvxia").i64(50000).i32(o.rank);
        return b;
    }
};

class Arena : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // Enough energy and gold that the default state passes both checks; tests of a shortage
        // lower one of them themselves.
        player().m_energy = 20;
        player().m_gold = 100;
        player().m_nickName = "逍遥子";
    }
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }
    // The reply is queued before the layer is added because the window asks for its state as it
    // opens. at(0) throws if no window came up, so a test stops there instead of using a bad
    // pointer. The layer manager holds the window, so the pointer is good only while it stays
    // open.
    GameArenaLayer* open(const State& state = State()) {
        server.reply(msg::kArenaOpen, state.body());
        GameLayerManager::addLayer(GameArenaLayer::create(), false);
        advance(0.5);
        return findAll<GameArenaLayer>().at(0);
    }
    // A push answers no request, so it changes the window without raising the count of kArenaOpen
    // requests that tests compare.
    void refresh(const State& state) {
        server.push(msg::kArenaOpen, state.body());
        advance(0.3);
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
    // Compares the raw text, markup included, so a changed colour code fails the check as surely
    // as a changed number. Hidden labels don't count.
    bool richShown(const std::string& text) const {
        for (GameLabelTTF* label : findAll<GameLabelTTF>()) {
            if (label->getText() == text && label->isVisibleOnScreen()) return true;
        }
        return false;
    }
};

TEST_F(Arena, OpensFromTheActivityStripAndAsksForItsState) {
    enterMainScreenWithBattleFeatures(*this);
    openActivityEntry(*this, "比武");
    // 13 is the arena's feature number, one of those enterMainScreenWithBattleFeatures grants.
    EXPECT_EQ(server.lastRequest(81005), Body().i32(13));
    ASSERT_EQ(findAll<GameArenaLayer>().size(), 1u);
    EXPECT_EQ(server.lastRequest(msg::kArenaOpen), Body());
    // open() isn't used here, so the state is the sandbox's own, with four opponents instead of
    // State's three.
    EXPECT_EQ(findAll<GameArenaLayer>()[0]->cards().size(), 4u) << "the sample's opponents";
}

TEST_F(Arena, CardsRunRightToLeftInEvenGapsWithTheirButtonsFollowingTheState) {
    GameArenaLayer* arena = open();
    std::vector<PlayerCell*> cards = arena->cards();
    ASSERT_EQ(cards.size(), 3u);
    float box = arena->opponentBox()->contentSize().width;
    // Only whole cards count, and the width left over is split into one gap more than there are
    // cards. With room for 3 cards and 40 to spare, fit is 3 and each of the 4 gaps is 10.
    int fit = static_cast<int>(box / PlayerCell::kWidth);
    float gap = (box - fit * PlayerCell::kWidth) / (fit + 1);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        // Places count from 1 at the left. Card 0 takes place 3, at two widths plus three gaps;
        // card 2 takes place 1, one gap from the left edge.
        int p = 3 - static_cast<int>(k);
        EXPECT_FLOAT_EQ(cards[k]->position().x, (p - 1) * PlayerCell::kWidth + p * gap) << k;
        EXPECT_TRUE(cards[k]->fightEnabled());
    }
    EXPECT_EQ(cards[0]->rank(), 53) << "the first record read stands at the right end";
    EXPECT_TRUE(showsText("第53名"));
    EXPECT_TRUE(richShown("当前排名：<font color='#FFFF'>第57名</font>"));
    EXPECT_TRUE(richShown("今日可挑战<font color='#FF00'>8</font>场"));
    EXPECT_TRUE(richShown("排名奖励：<font color='#FFFF00'>3200铜钱</font>"));
    EXPECT_TRUE(richShown("当前连胜: <font color='#FFFF00'>2连胜</font>"));

    State barred;
    // canChallenge bars the cards by itself: the cool-down is still 0 in this state.
    barred.canChallenge = false;
    barred.opponents = {{7009, "卓不凡", 40}};
    refresh(barred);
    ASSERT_EQ(arena->cards().size(), 1u);
    EXPECT_FALSE(arena->cards()[0]->fightEnabled());

    State empty;
    // The last list had one opponent, 7009, so a surviving card is told apart from the three cards
    // of the first state.
    empty.opponents.clear();
    refresh(empty);
    ASSERT_EQ(arena->cards().size(), 1u) << "an empty list keeps the cards shown";
    EXPECT_EQ(arena->cards()[0]->playerId(), 7009);
}

TEST_F(Arena, RewardsBelowOneShowNoneAndTheStreakCaptionFollowsItsStage) {
    GameArenaLayer* arena = open();
    struct Case {
        int rankReward, seasonRank, seasonReward, stage;
        bool streakClaimable, seasonClaimable;
        const char *rankText, *seasonRankText, *seasonRewardText, *caption;
    };
    // The first row uses 0 and -1 to cover both sides of "below one". The claim flags are opposed
    // in each row, so a button that followed the wrong flag would fail.
    const Case cases[] = {
        {0, 0, -1, 2, true, false, "排名奖励：<font color='#FFFF00'>无</font>",
         "上届排名:<font color='#FFFF00'>无</font>", "奖励:<font color='#FFFF00'>无</font>", "7连胜"},
        {500, 3, 800, 3, false, true, "排名奖励：<font color='#FFFF00'>500铜钱</font>",
         "上届排名:<font color='#FFFF00'>第3名</font>", "奖励:<font color='#FFFF00'>800铜钱</font>",
         "10连胜"},
        // A stage without a caption keeps the one shown.
        {500, 3, 800, 9, false, true, "排名奖励：<font color='#FFFF00'>500铜钱</font>",
         "上届排名:<font color='#FFFF00'>第3名</font>", "奖励:<font color='#FFFF00'>800铜钱</font>",
         "10连胜"},
    };
    // The rows share one window and their order matters: the third sends stage 9 and expects 10连胜,
    // which only the second row put there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        State s;
        s.rankReward = c.rankReward;
        s.seasonRank = c.seasonRank;
        s.seasonReward = c.seasonReward;
        s.stage = c.stage;
        s.streakClaimable = c.streakClaimable;
        s.seasonClaimable = c.seasonClaimable;
        refresh(s);
        EXPECT_TRUE(richShown(c.rankText));
        EXPECT_TRUE(richShown(c.seasonRankText));
        EXPECT_TRUE(richShown(c.seasonRewardText));
        EXPECT_EQ(arena->streakButton()->getButtonLabelText(), c.caption);
        EXPECT_EQ(arena->streakButton()->isEnabled(), c.streakClaimable);
        EXPECT_EQ(arena->seasonButton()->isEnabled(), c.seasonClaimable);
    }
}

TEST_F(Arena, AChallengeSendsTheOpponentAndItsReportJoinsTheListEvenUnderTheReplay) {
    GameArenaLayer* arena = open();
    // Only the report: the battle that the sample pushes after it stands in for the cover below.
    server.reply(msg::kArenaFight, Body().str("你挑战了<font color='#00FFFF'>铁掌龙</font>，排名不变。"));
    tapMiddle(*this, arena->cards()[1]->fightButton());
    // cards[1] is the second record, 铁掌龙 with id 7002; the request carries the id, not the rank or
    // the place.
    EXPECT_EQ(server.lastRequest(msg::kArenaFight), Body().i64(7002));
    advance(0.3);
    // The same container is read again after the cover is gone, so the window must keep it and add
    // to it, not build a new one.
    engine::Node* reports = arena->reportView()->container();
    ASSERT_EQ(reports->children().size(), 1u);

    // A battle replay covers the window: reports still arrive, the state is asked again on return.
    auto* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, true);
    advance(0.2);
    server.push(msg::kArenaFight, Body().str("你击败了<font color='#00FFFF'>燕南飞</font>"));
    advance(0.3);
    ASSERT_EQ(reports->children().size(), 2u);
    // Noted while the window is still covered, so the one extra request can only come from
    // uncovering it.
    int asked = server.count(msg::kArenaOpen);
    GameLayerManager::removeLayer(cover, true);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kArenaOpen), asked + 1);
    // The newest report stands at the bottom, the older one above it.
    auto* newest = dynamic_cast<GameLabelTTF*>(reports->children()[1].get());
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->getText(), "你击败了<font color='#00FFFF'>燕南飞</font>");
    EXPECT_FLOAT_EQ(newest->position().y, 0);
    // Children stand in order of arrival, so the older report is child 0. It is lifted by the
    // height of the newest plus 6: a newest report 20 high puts it at 26.
    EXPECT_FLOAT_EQ(reports->children()[0]->position().y, newest->contentSize().height + 6);
}

TEST_F(Arena, TooLittleEnergyOffersToBuySomeAndSendsNothing) {
    State s;
    // One more than the player's 4 energy, the smallest shortage there is.
    s.energyCost = 5;
    player().m_energy = 4;
    GameArenaLayer* arena = open(s);
    tapMiddle(*this, arena->cards()[0]->fightButton());
    EXPECT_EQ(server.count(msg::kArenaFight), 0);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "精力不足，是否购买？");
    press("确定");
    EXPECT_EQ(findAll<GameEnergyLayer>().size(), 1u);
    // Confirming leads to the energy window only; the challenge isn't sent behind it.
    EXPECT_EQ(server.count(msg::kArenaFight), 0);
}

TEST_F(Arena, TheCoolDownIsClearedForGoldAfterTheQuestionAndFreesTheCardsWhenOver) {
    State s;
    // The half second tests the rounding: 65500 ms must start the box at 65, not 66.
    s.coolDownMs = 65500;
    s.canChallenge = false;
    GameArenaLayer* arena = open(s);
    UITimeController* box = arena->coolDownBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->getInitialValue(), 65);

    tapMiddle(*this, box->getClearButton());
    // 100602 goes out on the tap, while the question is still open. 100603 follows only once 确定 is
    // pressed, so the two counts tell asking from buying.
    EXPECT_EQ(server.lastRequest(100602), Body().i32(20).i32(0));
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "您确定花费<font color='#FF7F00'>20元宝</font><font color='#FFFFFF'>清除该冷却时间?</font>");
    int asked = server.count(msg::kArenaOpen);
    // The state asked for after the purchase. State() has no cool-down and allows challenges,
    // which hides the box and frees the cards.
    server.reply(msg::kArenaOpen, State().body());
    press("确定");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(100603), Body().i32(20).i32(0));
    EXPECT_EQ(server.count(msg::kArenaOpen), asked + 1);
    EXPECT_FALSE(arena->coolDownBox()->isVisible());
    EXPECT_TRUE(arena->cards()[0]->fightEnabled());

    // A hidden box takes no tap.
    tapMiddle(*this, arena->coolDownBox()->getClearButton());
    EXPECT_EQ(server.count(100602), 1);

    // Short of gold: the purse's own question, no confirmation, nothing bought.
    player().m_gold = 5;
    // s still holds the 65500 ms cool-down, so the box comes back and its button can be tapped
    // again, now with 5 gold against a price of 20.
    refresh(s);
    tapMiddle(*this, arena->coolDownBox()->getClearButton());
    // Passes with no dialog at all as well: the rule is only that the confirmation does not
    // appear.
    for (GameDialog* d : findAll<GameDialog>())
        EXPECT_EQ(d->text().find("清除该冷却时间"), std::string::npos);
    EXPECT_EQ(server.count(100603), 1);
    // Leftover dialogs are put away before the last part, so that nothing lies over the arena
    // while its cool-down runs.
    for (GameDialog* d : findAll<GameDialog>()) GameLayerManager::removeLayer(d, true);
    advance(0.2);

    // The time runs out: the box goes and every card may challenge.
    s.coolDownMs = 2000;
    refresh(s);
    // Checked before time moves, to show that the cards are barred during the cool-down and that
    // the later change comes from its end.
    EXPECT_FALSE(arena->cards()[0]->fightEnabled());
    advance(3.0);
    EXPECT_FALSE(arena->coolDownBox()->isVisible());
    // The state last pushed still said canChallenge=false, so the cards must not stay bound to
    // that flag once the 2000 ms are over.
    for (PlayerCell* card : arena->cards()) EXPECT_TRUE(card->fightEnabled());
}

TEST_F(Arena, RewardsAreClaimedToastedAndTheStateAskedAgain) {
    State s;
    s.streakClaimable = true;
    // Stage 2 does two jobs here: it gives the button the caption pressed below, and it is the
    // number the claim must send.
    s.stage = 2;
    s.seasonClaimable = true;
    open(s);
    int asked = server.count(msg::kArenaOpen);
    press("7连胜");
    EXPECT_EQ(server.lastRequest(msg::kArenaStreakReward), Body().i32(2));
    EXPECT_TRUE(showsText("获得20元宝"));
    advance(3.0);  // the toast takes the touches over it while it shows
    press("领 取");
    // Unlike the streak claim, this one carries no data.
    EXPECT_EQ(server.lastRequest(msg::kArenaSeasonReward), Body());
    EXPECT_TRUE(showsText("获得3000铜钱"));
    advance(3.0);
    // One new request for each of the two claims.
    EXPECT_EQ(server.count(msg::kArenaOpen), asked + 2);
    press("比武说明");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->title(), "活动说明");
}

// A plain TEST, since the lookup needs no window or session. Names without an entry of their own
// come back unchanged, as nvxia does.
TEST(ArenaPortrait, ThePlayerFiguresHaveLargePortraitsOfTheirOwn) {
    EXPECT_EQ(getLargerImageFromLittlerImage("shangguanlan"), "role_1");
    EXPECT_EQ(getLargerImageFromLittlerImage("xiaoxunyao"), "role_2");
    EXPECT_EQ(getLargerImageFromLittlerImage("xixueqi"), "role_3");
    EXPECT_EQ(getLargerImageFromLittlerImage("moxuanhan"), "role_0");
    EXPECT_EQ(getLargerImageFromLittlerImage("nvxia"), "nvxia");
}

// The rules are slow: past the wait the player closes the arena and opens it again. The closed
// arena's late rules open no pop-up over the arena opened since.
TEST_F(Arena, AClosedArenasLateRulesOpenNothingOverTheNextOne) {
    GameArenaLayer* arena = open();
    askPastTheLock(msg::kArenaRules, sandbox::frame(msg::kArenaRules, Body().str("比武规则")),
                   [&] { press("比武说明"); });
    // From here the first window's pointer must not be used; the open() below makes another
    // window.
    tap(arena->closeButton());
    advance(0.3);
    open();
    // Gives the delayed rules time to arrive while the second arena is on screen; checking sooner
    // could pass before the answer came.
    advance(5);
    EXPECT_TRUE(findAll<GameDialog>().empty()) << "the closed arena's rules over the new one";
}

}  // namespace
}  // namespace game::test
