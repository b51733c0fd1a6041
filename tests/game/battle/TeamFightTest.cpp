// The team battle replay played by stepping the clock: the record, fighters entering their lanes,
// hits and heals, lane drift, lane switching, the waiting columns and their pagers, skipping,
// stored reports and the end-of-battle callback.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <utility>

#include "base/GameLabelTTF.h"
#include "battle/fight/GameFight.h"
#include "battle/result/GameFightResult.h"
#include "battle/teamfight/GameTeamFight.h"
#include "engine/scene/Director.h"
#include "game/battle/BattleTest.h"
#include "game/battle/TeamFightBodies.h"
#include "sandbox/Frame.h"
#include "ui/UIPageBox.h"

namespace game::test::battle {
namespace {

// Plays team battle records by stepping the clock and looks at lanes, waiting columns, pagers and
// the result panel between steps. pushTeam() sends a record and waits for the new GameTeamFight on
// top of the layers; untilResult() then steps until its panel shows or a limit runs out. A test
// that plays several battles removes each before pushing the next. Where a second argument or
// parameter picks the side, true is side A, on the left, and false is side B. Lanes are 0-based in
// laneNode().
class TeamFight : public BattleTest {
protected:
    // Returns the new battle, or null if none comes on top within 60 frames. Id 800112 is a battle
    // just fought and 800113 a stored report.
    GameTeamFight* pushTeam(const TeamRecordPlan& r, int id = 800112) {
        if (!session().isConnected()) connect();
        server.push(id, teamRecordBody(r));
        for (int i = 0; i < 60; ++i) {
            frame();
            // A battle already handed out does not count, so a second push is not answered with
            // the first one's layer while that is still on top.
            if (auto* fight = dynamic_cast<GameTeamFight*>(GameLayerManager::getTopLayer());
                fight && fight != m_lastTeam) {
                m_lastTeam = fight;
                return fight;
            }
        }
        return nullptr;
    }
    static engine::Node* panel(GameTeamFight* fight) {
        return fight->getChildByTag(GameTeamFight::kResultTag);
    }
    // The panel may not exist yet, which counts as not shown.
    static bool resultShown(GameTeamFight* fight) { return panel(fight) && panel(fight)->isVisible(); }
    // Steps until the result shows; false when it does not within `limit` seconds.
    bool untilResult(GameTeamFight* fight, double limit) {
        for (double t = 0; t < limit; t += 0.1) {
            if (resultShown(fight)) return true;
            advance(0.1);
        }
        return resultShown(fight);
    }
    engine::WeakRef<GameTeamFight> m_lastTeam;
};

TEST_F(TeamFight, ReadsLanesBeyondTheThirdIntoTheThirdAndEveryReward) {
    TeamRecordPlan r = oneDuel();
    // Five lanes for a battle that has three. The third gets its own operation and then those of
    // the fourth and fifth in that order, three in all. The 70000 would not fit in 16 bits, so it
    // also proves the width of the value.
    r.lanes = {{{2, 1, 0, 1}}, {}, {{3, 1, 0, 1}}, {{5, 2, 0, 0}}, {{1, 1, 1, 70000}}};
    r.copper = 900, r.cultivation = 40;
    r.rewards = {{"金创药", "jinchuangyao"}, {"玄铁剑", "xuantiejian"}, {"铁矿", "tiekuang"}};
    r.result = 2;
    // SIZE_MAX leaves the body uncut.
    auto message = received(teamRecordBody(r), SIZE_MAX, 800113);
    TeamFightRecord record = readTeamFightRecord(*message, true);
    EXPECT_FALSE(message->overrun()) << "every reward is read, the third too";
    ASSERT_EQ(record.m_lanes[2].size(), 3u);
    EXPECT_EQ(record.m_lanes[2][1].m_type, 5);
    EXPECT_EQ(record.m_lanes[2][2].m_value, 70000);
    EXPECT_EQ(record.m_lanes[2][2].m_heal, 1);
    EXPECT_TRUE(record.m_lanes[1].empty());
    const FightResultData& d = record.m_resultData;
    EXPECT_EQ(d.m_copper, 900);
    EXPECT_EQ(d.m_cultivation, 40);
    EXPECT_EQ(d.m_reputation, 0);
    EXPECT_EQ(d.m_secondName, "玄铁剑");
    EXPECT_EQ(d.m_title, "失败");
    EXPECT_EQ(d.m_versus, "侠客盟 VS 黑风寨");
    // The second argument of readTeamFightRecord() is what ends up here as the replay flag.
    EXPECT_EQ(d.m_linkKind, 1);
    EXPECT_TRUE(d.m_isReplay);
    ASSERT_EQ(record.m_fighters.size(), 2u);
    EXPECT_EQ(record.m_fighters[1].m_camp, 2);
    EXPECT_EQ(record.m_fighters[1].m_name, "山贼");

    allowOverruns();
    // Cuts the body after 0, 7, 14 and so on bytes. Every cut is shorter than the whole, so some
    // field is missing each time, and the reader must come back with the overrun marked instead of
    // looping or crashing.
    for (std::size_t cut = 0; cut < teamRecordBody(r).bytes().size(); cut += 7) {
        auto shortMessage = received(teamRecordBody(r), cut, 800113);
        readTeamFightRecord(*shortMessage, false);
        EXPECT_TRUE(shortMessage->overrun());
    }
}

TEST_F(TeamFight, ADuelEntersHitsAndEndsWithItsMessageAndTheResult) {
    // Fighters stand either side of the screen's middle, so the width is fixed at 960 to make that
    // middle 480.
    engine::Director::instance().setFrameSize({960, 640});
    GameTeamFight* fight = pushTeam(oneDuel());
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(showsText("侠客盟"));
    EXPECT_TRUE(showsText("逍遥子 32级")) << "waiting at the edge";
    engine::Node* lane = fight->laneNode(0);
    EXPECT_EQ(fight->laneFighter(lane, true), nullptr);
    // The lane's first operation comes after about 2 s; until then both fighters wait at the edge.
    advance(2.1);
    GameTeamFightRole* hero = fight->laneFighter(lane, true);
    GameTeamFightRole* bandit = fight->laneFighter(lane, false);
    ASSERT_NE(hero, nullptr) << "two entries in a row enter together";
    ASSERT_NE(bandit, nullptr);
    // Time for the entry to finish, so that the positions and the scale below are the final ones.
    advance(0.4);
    EXPECT_FLOAT_EQ(hero->positionX(), 480 - 70);
    EXPECT_FLOAT_EQ(hero->positionY(), 300);
    EXPECT_FLOAT_EQ(bandit->positionX(), 480 + 70);
    EXPECT_FLOAT_EQ(hero->scaleX(), 1);
    EXPECT_TRUE(fight->waiting(true).empty()) << "it left the waiting column";
    advance(3.0);
    // 1000 less 600 and 500. HP is not held at zero, so the whole sum of the blows can be checked.
    EXPECT_FLOAT_EQ(bandit->getHp(), -100);
    advance(2.0);
    EXPECT_TRUE(showsText("逍遥子攻打山贼胜利了！"));
    EXPECT_EQ(hero->getWin(), 1);
    EXPECT_TRUE(untilResult(fight, 3.0));
    EXPECT_TRUE(showsText("胜利"));
    EXPECT_TRUE(showsText("侠客盟 VS 黑风寨"));
}

// The second of two fighters entering together strikes first: his attack shows, and the end of
// his entry does not put him back to standing idle.
TEST_F(TeamFight, TheSecondToEnterShowsHisAttackWhenHeStrikesFirst) {
    TeamRecordPlan r = oneDuel();
    // The blow's side is 1, the one who is hit, so the striker is the bandit, who enters second.
    r.lanes = {{{2, 1, 0, 1}, {2, 2, 0, 1}, {1, 1, 0, 600}, {3, 2, 0, 1}}};
    GameTeamFight* fight = pushTeam(r);
    ASSERT_NE(fight, nullptr);
    engine::Node* lane = fight->laneNode(0);
    advance(2.1);
    GameTeamFightRole* bandit = fight->laneFighter(lane, false);
    ASSERT_NE(bandit, nullptr);
    bool attacked = false;
    // Steps frame by frame, as the attack picture shows only for a while and a longer step could
    // pass over it. The loop stops on the frame where it is first seen, which the scale check
    // below relies on.
    for (int i = 0; i < 40 && !attacked; ++i) {
        frame();
        attacked = shows(bandit->getSprite(), "fight/npc/jianke_gongji");
    }
    EXPECT_TRUE(attacked);
    EXPECT_FLOAT_EQ(bandit->scaleX(), 1) << "fully on stage as he strikes";
    advance(1.0);
    // The blow of 600 has landed by now; less than 2000 is enough to show it, without tying the
    // test to the exact moment.
    EXPECT_LT(fight->laneFighter(lane, true)->getHp(), 2000);
}

TEST_F(TeamFight, LanesStartOneAndAHalfSecondsApart) {
    TeamRecordPlan r = oneDuel();
    r.fighters.push_back({1, 2, "林霜", "nvxia"});
    r.fighters.push_back({2, 2, "弓手", "jianke"});
    r.fighters.push_back({1, 3, "铁牛", "qiangke"});
    r.lanes = {{{2, 1, 0, 1}}, {{2, 1, 0, 2}}, {{2, 1, 0, 3}}};
    GameTeamFight* fight = pushTeam(r);
    // The lanes begin at about 2.0, 3.5 and 5.0 s. The checks come at 2.05, 3.55 and 5.05 s, just
    // after each start, when the following lane must still be empty.
    advance(2.05);
    EXPECT_NE(fight->laneFighter(fight->laneNode(0), true), nullptr);
    EXPECT_EQ(fight->laneFighter(fight->laneNode(1), true), nullptr);
    advance(1.5);
    EXPECT_NE(fight->laneFighter(fight->laneNode(1), true), nullptr);
    EXPECT_EQ(fight->laneFighter(fight->laneNode(2), true), nullptr);
    advance(1.5);
    EXPECT_NE(fight->laneFighter(fight->laneNode(2), true), nullptr);
    // Just after the start the fighter is still 80 above the lane's standing height of 460.
    EXPECT_FLOAT_EQ(fight->laneFighter(fight->laneNode(2), true)->positionY(), 460 + 80) << "dropping in";
    EXPECT_TRUE(untilResult(fight, 2.0));
}

// Each blow moves the lane by its value divided by 150, to the left for side A and to the right
// for side B: 300 gives -2 and 450 gives 3. The position is held between -400 and 80 after every
// blow. In the fourth case three steps of -200 stop at -400; in the last, 200 stops at 80 and 150
// then takes it to 79, where limiting only the final sum would give 80.
TEST_F(TeamFight, TheLaneDriftsTowardsTheSideThatLosesGroundWithinItsLimits) {
    engine::Director::instance().setFrameSize({960, 640});
    struct Case {
        std::vector<LaneOpPlan> blows;
        float x;
    } cases[] = {
        {{{1, 1, 0, 300}}, -2},  // a hit on side A
        {{{1, 1, 1, 300}}, -2},  // a heal of side A moves the same way
        {{{1, 2, 0, 450}}, 3},   // a hit on side B
        {{{1, 1, 0, 30000}, {1, 1, 0, 30000}, {1, 1, 0, 30000}}, -400},
        {{{1, 2, 0, 30000}, {1, 1, 0, 150}}, 79},
    };
    for (const Case& c : cases) {
        TeamRecordPlan r = oneDuel();
        r.lanes = {{{2, 1, 0, 1}, {2, 2, 0, 1}}};
        for (const LaneOpPlan& blow : c.blows) r.lanes[0].push_back(blow);
        // The blows add up to 90000 at most, so with a million HP nobody falls and only the drift
        // decides the result.
        r.fighters[0].hp = r.fighters[1].hp = 1000000;
        GameTeamFight* fight = pushTeam(r);
        ASSERT_TRUE(untilResult(fight, 12.0));
        EXPECT_FLOAT_EQ(fight->laneNode(0)->positionX(), c.x) << c.blows.size() << " " << c.blows[0].value;
        GameLayerManager::removeLayer(fight, true);
        advance(0.1);
    }
}

TEST_F(TeamFight, AFighterComesOverOnceItsLaneIsDone) {
    TeamRecordPlan r = oneDuel();
    r.fighters.push_back({2, 2, "弓手", "jianke", 26, 1000, 1000});
    // Lane 1: the hero wins quickly. Lane 2: the archer waits for the hero to come over.
    r.lanes = {{{2, 1, 0, 1}, {2, 2, 0, 1}, {3, 1, 0, 1}},
               {{2, 2, 0, 2}, {4, 1, 0, 1}, {1, 2, 0, 400}, {3, 1, 0, 2}}};
    GameTeamFight* fight = pushTeam(r);
    ASSERT_NE(fight, nullptr);
    GameTeamFightRole* hero = nullptr;
    // Up to 20 s for the first duel and the crossing; the loop ends as soon as side A has someone
    // in lane 2.
    for (int i = 0; i < 200 && !hero; ++i) {
        advance(0.1);
        hero = fight->laneFighter(fight->laneNode(1), true);
    }
    ASSERT_NE(hero, nullptr) << "the hero switched lanes";
    EXPECT_EQ(hero->getName(), "逍遥子");
    // He is moved, not copied: the lane he left has nobody on side A.
    EXPECT_EQ(fight->laneFighter(fight->laneNode(0), true), nullptr);
    EXPECT_TRUE(untilResult(fight, 8.0));
    EXPECT_EQ(hero->getWin(), 2);
    // The archer's 1000 less the one blow of 400, so the blow reached him and not the bandit of
    // lane 1.
    EXPECT_FLOAT_EQ(fight->laneFighter(fight->laneNode(1), false)->getHp(), 600);
}

TEST_F(TeamFight, NineWaitingFightersMakeTwoPages) {
    engine::Director::instance().setFrameSize({960, 640});
    // A returning player: a new one's main screen would first wait for its first map.
    GameLayerManager::instance()->m_userData.m_guideStep = "100";
    TeamRecordPlan r;
    // A page holds eight, so the ninth fighter is the first one on the second page. Without lanes
    // they all stay in the waiting column.
    for (int i = 1; i <= 9; ++i) r.fighters.push_back({1, i, "侠" + std::to_string(i), "daoke"});
    r.fighters.push_back({2, 1, "山贼", "jianke"});
    GameTeamFight* fight = pushTeam(r);
    ASSERT_NE(fight, nullptr);
    UIPageBox* a = fight->pager(true);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->getTotal(), 2);
    EXPECT_FALSE(fight->pager(false)->isVisible()) << "one page needs no pager";
    EXPECT_TRUE(showsText("侠8 20级"));
    EXPECT_FALSE(showsText("侠9 20级"));
    tapNode(a->getNextButton());
    advance(0.1);
    EXPECT_TRUE(showsText("侠9 20级"));
    // The list keeps every waiting fighter whatever the page, so index 8 is the ninth.
    GameTeamFightRole* ninth = fight->waiting(true)[8].get();
    EXPECT_FLOAT_EQ(ninth->positionX(), 200);
    EXPECT_FLOAT_EQ(ninth->positionY(), 520) << "the top of the first column";
    // Side B's column mirrors side A's: 200 from the right edge.
    EXPECT_FLOAT_EQ(fight->waiting(false)[0]->positionX(), 960 - 200);
}

TEST_F(TeamFight, SkippingShowsTheResultAtAnyMoment) {
    auto& user = GameLayerManager::instance()->m_userData;
    user.m_guideStep = "30";
    // oneDuel() leaves skipAllowed false, so it is the player's level of 5 against the required 3
    // that lets these skips through.
    user.m_vipLevel = 5;
    user.m_skipFightVip = 3;
    // Skipping in the first two seconds, mid-duel, and in the last second before the panel.
    for (double at : {0.5, 3.0, -1.0}) {
        GameTeamFight* fight = pushTeam(oneDuel());
        ASSERT_NE(fight, nullptr);
        // The negative entry means the gap after the last operation: the battle is over but the
        // panel has not come up, and a skip there must not lose it.
        if (at < 0) {
            while (!fight->isOver()) advance(0.05);
            advance(0.3);
            ASSERT_FALSE(resultShown(fight));
        } else {
            advance(at);
        }
        tapNode(fight->getChildByTag(GameTeamFight::kSkipMenuTag)->children().front().get());
        // The menu goes with the first skip, so it cannot be tapped twice.
        EXPECT_EQ(fight->getChildByTag(GameTeamFight::kSkipMenuTag), nullptr);
        EXPECT_TRUE(untilResult(fight, 1.2)) << at;
        // Runs past the moment when the panel would have come up by itself, to see that no step
        // left over from the battle hides it again.
        advance(3);
        EXPECT_TRUE(resultShown(fight)) << at;
        GameLayerManager::removeLayer(fight, true);
        advance(0.1);
    }
    // Level 1 is below the required 3: the tap explains the condition, and the menu stays for the
    // battle to go on.
    user.m_vipLevel = 1;
    GameTeamFight* gated = pushTeam(oneDuel());
    tapNode(gated->getChildByTag(GameTeamFight::kSkipMenuTag)->children().front().get());
    advance(0.1);
    EXPECT_TRUE(showsText("VIP3可快速查看战斗结果"));
    EXPECT_NE(gated->getChildByTag(GameTeamFight::kSkipMenuTag), nullptr);
}

// None of these records can be played as written, yet each battle has to reach its panel. An
// operation naming nobody is passed over, and a wait for someone who cannot come has to end, the
// last case being two fighters who each wait in their lane for the other.
TEST_F(TeamFight, RecordsNamingAbsentFightersOrNothingStillEnd) {
    const std::vector<std::vector<LaneOpPlan>> lanes[] = {
        {},                                                            // no lane at all
        {{}, {}, {}},                                                  // three empty lanes
        {{{1, 1, 0, 50}, {3, 2, 0, 1}, {5, 1, 0, 0}}},                 // nobody entered
        {{{2, 1, 0, 77}, {9, 1, 0, 0}, {0, 2, 0, 0}}},                 // an unknown index, unknown types
        {{{2, 1, 0, 1}, {4, 2, 0, 1}}, {{4, 2, 0, 9}}},                // waits for fighters nobody has
        {{{2, 1, 0, 1}, {4, 2, 0, 1}}, {{2, 2, 0, 1}, {4, 1, 0, 1}}},  // two lanes waiting for each other
    };
    for (const auto& l : lanes) {
        TeamRecordPlan r = oneDuel();
        r.lanes = l;
        GameTeamFight* fight = pushTeam(r);
        ASSERT_NE(fight, nullptr);
        // Generous, as the records with waits need far longer than a normal duel.
        EXPECT_TRUE(untilResult(fight, 45.0)) << l.size();
        GameLayerManager::removeLayer(fight, true);
        advance(0.1);
    }
}

TEST_F(TeamFight, AStoredReportHasItsCloseButtonAndNoShareIcon) {
    GameTeamFight* fight = pushTeam(oneDuel(), 800113);
    ASSERT_NE(fight, nullptr);
    EXPECT_NE(fight->getChildByTag(GameTeamFight::kReportCloseTag), nullptr);
    ASSERT_TRUE(untilResult(fight, 12.0));
    int icons = 0;
    // The panel's icons share the height 50, which keeps its other buttons out of the count.
    for (UIButtonObject* b : findAll<UIButtonObject>())
        if (panel(fight)->isAncestorOf(b) && b->positionY() == 50) ++icons;
    EXPECT_EQ(icons, 2) << "OK and replay, no share";
    // Calls the replay button's handler directly. The panel must go away first, or the wait for
    // the second ending would succeed at once.
    fight->replayEvent(nullptr, 0);
    advance(0.5);
    EXPECT_FALSE(resultShown(fight));
    EXPECT_TRUE(untilResult(fight, 12.0)) << "a replay plays to the end again";
    tapNode(fight->getChildByTag(GameTeamFight::kSkipMenuTag));
    advance(0.1);
    // For a stored report, the tap on this node ends with the replay off the top of the layers.
    EXPECT_NE(GameLayerManager::getTopLayer(), fight);
}

class EndHeard : public engine::Ref {
public:
    bool init() { return true; }
    void onEnd(char result) {
        results.push_back(result);
        // Notes at the moment of the call whether the screen beneath is already running, which
        // could not be told afterwards.
        beneathBack = beneath && beneath->isRunning();
    }
    std::vector<int> results;
    engine::WeakRef<engine::Node> beneath;
    // Starts as true, so a callback that never runs fails the check that expects false.
    bool beneathBack = true;
};

// A stored report asked from a link is slow: past the wait the player leaves the link's screen.
// The late report opens no replay over wherever he went, where it would close his screen; asked
// from a screen still shown, it opens.
TEST_F(TeamFight, AReportAnsweredAfterItsLinkWasLeftOpensNothing) {
    connect();
    struct Case {
        const char* link;
        int id;
        sandbox::Body record;
    };
    // Each link leads to its own kind of replay: the first to the team battle, the second to the
    // single one. Both must follow the same rule.
    const Case cases[] = {
        {"event:multiReport|T9|4200000001", 800113, teamRecordBody(oneDuel())},
        {"event:report|R77", 800001, recordBody(RecordPlan{})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Used twice per case, once for the screen that is left and once for the one that stays.
        auto showLink = [&c] {
            GameLayer* screen = GameLayer::create();
            GameLayerManager::addLayer(screen, false);
            auto* label =
                GameLabelTTF::create(fmt::format("<a href='{}'>查看战报</a>", c.link), "Helvetica", 20, 0);
            label->setPosition(200, 500);
            screen->addChild(label);
            return std::pair{screen, label};
        };
        auto [chat, link] = showLink();
        // The label is captured under a new name because a lambda cannot capture a structured
        // binding before C++20.
        askPastTheLock(c.id, sandbox::frame(c.id, c.record), [this, label = link] {
            tap(label->convertToWorldSpace({5, 5}));
        });
        GameLayerManager::removeLayer(chat, false);
        // Steps past the late answer, so that finding no replay means it was ignored and not that
        // it has yet to come.
        advance(5);
        EXPECT_TRUE(findAll<GameFight>().empty());
        EXPECT_TRUE(findAll<GameTeamFight>().empty());

        auto [stays, shown] = showLink();
        server.reply(c.id, c.record);
        tap(shown->convertToWorldSpace({5, 5}));
        advance(0.5);
        // Adds up both kinds, as the link decides which one opens; exactly one shows that the late
        // report did not turn up here too.
        EXPECT_EQ(findAll<GameFight>().size() + findAll<GameTeamFight>().size(), 1u) << "the report opens";
        while (GameLayerManager::getTopLayer() != stays) GameLayerManager::removeToplayer(false);
        GameLayerManager::removeLayer(stays, false);
        advance(0.5);
    }
}

TEST_F(TeamFight, TheEndCallbackHasRunBeforeTheScreenBeneathComesBack) {
    connect();
    engine::RefPtr<EndHeard> heard(engine::create<EndHeard>());
    GameLayer* beneath = GameLayer::create();
    GameLayerManager::addLayer(beneath, false);
    heard->beneath = beneath;
    TeamRecordPlan r = oneDuel();
    r.result = 2;
    GameTeamFight* fight = pushTeam(r);
    // Set once the battle is up: the stack's way to the main screen puts in the main screen's own.
    GameTeamFight::setCallBack(heard.get(), &EndHeard::onEnd);
    ASSERT_TRUE(untilResult(fight, 12.0));
    // The panel alone does not report the end; that happens when the player confirms and the
    // battle closes.
    EXPECT_TRUE(heard->results.empty());
    EXPECT_TRUE(tap("确定"));
    EXPECT_NE(GameLayerManager::getTopLayer(), fight);
    advance(0.1);
    EXPECT_EQ(heard->results, std::vector<int>{2});
    EXPECT_FALSE(heard->beneathBack);
    EXPECT_TRUE(beneath->isRunning());
    // The two battle classes keep separate callbacks, so setting one must not set the other.
    EXPECT_FALSE(GameFight::hasCallBack()) << "apart from the single battle's";
    // The callback belongs to the class and not to one battle, so it would stay set for the tests
    // that follow.
    GameTeamFight::setCallBack(nullptr);
    EXPECT_FALSE(GameTeamFight::hasCallBack());
}

}  // namespace
}  // namespace game::test::battle
