// A battle replay played by stepping the clock: the layout, each operation's attack and hurt,
// numbers and bars in order, skipping, replaying, closing and the end-of-battle callback.
#include <gtest/gtest.h>

#include "base/AnimatePacker.h"
#include "battle/result/GameFightResult.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/battle/BattleTest.h"

namespace game::test::battle {
namespace {

// Start delay, then an attack of 3 frames at 0.15 s.
constexpr double kStart = 2.0;
constexpr double kAttack = 0.45;

// A record with a single blow by side A's hero on side B's bandit, who has 1000 hp. State code 1
// takes the damage off, so 400 leaves 600 and 1000 kills.
RecordPlan oneBlow(int damage) {
    RecordPlan r = duel();
    r.ops = {{.type = 1,
              .actorSlot = 1,
              .targetSide = 2,
              .targetSlot = 1,
              .kind = 0,
              .states = {{2, 1, 1, damage}}}};
    return r;
}

// Looks at the battle's direct children alone and returns the numbers afloat at this moment, in
// child order; an empty list means that none is showing.
std::vector<std::string> floatingNumbers(GameFight* fight) {
    std::vector<std::string> numbers;
    for (const auto& child : fight->children()) {
        if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(child.get())) numbers.push_back(atlas->string());
    }
    return numbers;
}

using FightReplay = BattleTest;

TEST_F(FightReplay, PlacesTheFiguresByTheWindowWidthAndHeight) {
    // The size has to be set before the battle is pushed, since the figures are placed when it is
    // laid out. Only x is scaled: 379 becomes about 448.5 at a width of 1136, while y stays 491
    // because the height is still 640.
    engine::Director::instance().setFrameSize({1136, 640});
    RecordPlan r = duel();
    r.a.slots[8] = SlotPlan{};
    GameFight* fight = push(r);
    ASSERT_NE(fight, nullptr);
    float sx = 1136.f / 960;
    EXPECT_FLOAT_EQ(roleA(fight, 1)->positionX(), 379 * sx);
    EXPECT_FLOAT_EQ(roleA(fight, 1)->positionY(), 491);
    EXPECT_FLOAT_EQ(roleA(fight, 9)->positionX(), 143 * sx);
    EXPECT_FLOAT_EQ(roleB(fight, 1)->positionX(), 573 * sx);
    // The tags fit side * 10 plus the 0-based slot: 10 for side A's first and 2 * 10 + 8 = 28 for
    // side B's ninth. That last figure exists although its slot is empty.
    EXPECT_EQ(roleA(fight, 1)->tag(), 10);
    EXPECT_EQ(roleB(fight, 9)->tag(), 28);
    EXPECT_TRUE(roleA(fight, 9)->isVisible());
    EXPECT_FALSE(roleA(fight, 2)->isVisible()) << "an empty slot stays invisible";
    EXPECT_TRUE(model(roleB(fight, 1))->isFlipX());
    EXPECT_FALSE(model(roleA(fight, 1))->isFlipX());
    EXPECT_TRUE(showsText("逍遥子 32级"));
    EXPECT_TRUE(shows(model(roleA(fight, 1)), "fight/npc/daoke_daiji"));
}

TEST_F(FightReplay, AnAttackIsFollowedByTheHitTheNumberTheBarAndTheFall) {
    GameFight* fight = push(oneBlow(1000));
    FightRole* hero = roleA(fight, 1);
    FightRole* bandit = roleB(fight, 1);
    // The clock stops at 1.9 s and then at 2.1 s, on either side of the start of the attack.
    advance(kStart - 0.1);
    EXPECT_TRUE(shows(model(hero), "fight/npc/daoke_daiji"));
    advance(0.2);
    EXPECT_TRUE(shows(model(hero), "fight/npc/daoke_gongji")) << "the attack starts 2 s after the layout";
    EXPECT_TRUE(floatingNumbers(fight).empty());
    // At 2.55 s the attack, which ran from 2.0 to 2.45 s, has just given way to the hit.
    advance(kAttack);
    EXPECT_TRUE(shows(model(hero), "fight/npc/daoke_daiji"));
    EXPECT_TRUE(shows(model(bandit), "fight/npc/jianke_shouji"));
    EXPECT_EQ(floatingNumbers(fight), std::vector<std::string>{"1000"});
    // The hp value drops with the hit itself, whereas the bar is checked 0.6 s later, once it has
    // had time to follow.
    EXPECT_FLOAT_EQ(bandit->getHp(), 0);
    advance(0.6);
    EXPECT_FLOAT_EQ(hpFill(bandit), 0);
    EXPECT_TRUE(shows(model(bandit), "fight/npc/jianke_siwang"));
    EXPECT_FALSE(bandit->getChildByTag(FightRole::kHpBarTag)->isVisible());
    advance(1.6);
    EXPECT_FALSE(bandit->isVisible()) << "a fallen figure fades and goes";
    EXPECT_TRUE(floatingNumbers(fight).empty()) << "numbers remove themselves";
}

TEST_F(FightReplay, NumbersAndBarsFollowTheOperationsInOrder) {
    RecordPlan r = duel();
    // The bandit goes from 1000 to 700, back up to 800 through state code 4, and down to 550. The
    // healing operation targets side A but its entry names the bandit: the entries decide who is
    // changed, not the operation's target.
    r.ops = {{.type = 1, .actorSlot = 1, .targetSide = 2, .targetSlot = 1, .states = {{2, 1, 1, 300}}},
             {.type = 1,
              .actorSide = 2,
              .actorSlot = 1,
              .targetSide = 1,
              .targetSlot = 1,
              .states = {{2, 1, 4, 100}}},
             {.type = 1, .actorSlot = 1, .targetSide = 2, .targetSlot = 1, .states = {{2, 1, 1, 250}}}};
    GameFight* fight = push(r);
    FightRole* bandit = roleB(fight, 1);
    std::vector<float> fills;
    std::vector<std::string> numbers;
    for (int i = 0; i < 600; ++i) {
        advance(0.05);
        for (const std::string& n : floatingNumbers(fight)) {
            // A number floats for many steps and is noted once, when it differs from the last one
            // noted. Two equal numbers in a row would merge, hence three different values; two
            // afloat together would alternate and fail the comparison.
            if (numbers.empty() || numbers.back() != n) numbers.push_back(n);
        }
        float f = hpFill(bandit);
        // Changes smaller than the tolerance are not recorded as a new fill. Just the last one is
        // compared, with 550 / 1000 = 0.55.
        if (fills.empty() || std::abs(fills.back() - f) > 1e-4f) fills.push_back(f);
        if (resultPanel(fight)->isVisible()) break;
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"300", "100", "250"}));
    EXPECT_FLOAT_EQ(fills.back(), 0.55f);
    EXPECT_FLOAT_EQ(bandit->getHp(), 550);
    EXPECT_TRUE(resultPanel(fight)->isVisible());
}

TEST_F(FightReplay, StateChangesOnTheActorTakeNoTime) {
    RecordPlan r = duel();
    r.ops = {{.type = 3, .actorSlot = 1, .stateCode = 11, .stateValue = 1},
             {.type = 3, .actorSlot = 1, .stateCode = 13, .stateValue = 1, .states = {{2, 1, 1, 999}}},
             {.type = 1, .actorSlot = 1, .targetSide = 2, .targetSlot = 1, .states = {{2, 1, 1, 10}}}};
    GameFight* fight = push(r);
    // At 2.05 s both state changes must be done and the attack already running; had either taken a
    // turn of its own, the hero would still be idle.
    advance(kStart + 0.05);
    FightRole* hero = roleA(fight, 1);
    EXPECT_NE(hero->getChildByTag(FightRole::kShieldTag), nullptr);
    EXPECT_NE(hero->getChildByTag(FightRole::kPoisonTag), nullptr);
    EXPECT_TRUE(shows(model(hero), "fight/npc/daoke_gongji")) << "the attack follows in the same instant";
    EXPECT_FLOAT_EQ(roleB(fight, 1)->getHp(), 1000) << "a state change's own entries are not applied";
}

TEST_F(FightReplay, ASkillShowsItsCaptionAndSpendsTheWholeRage) {
    RecordPlan r = duel();
    r.a.slots[0]->attType = 1;
    // State code 2 gives the hero 120 rage at no cost in time, so the skill that follows in the
    // same instant has something to spend.
    r.ops = {{.type = 3, .actorSlot = 1, .stateCode = 2, .stateValue = 120},
             {.type = 2,
              .actorSlot = 1,
              .targetSide = 2,
              .targetSlot = 1,
              .effect = "huoyan",
              .caption = "烈焰焚天",
              .kind = 2,
              .states = {{2, 1, 1, 200}}}};
    GameFight* fight = push(r);
    advance(kStart + 0.05);
    FightRole* hero = roleA(fight, 1);
    EXPECT_EQ(hero->getMp(), 120);
    EXPECT_TRUE(showsText("烈焰焚天"));
    EXPECT_EQ(countShowing(hero, "fight/effects/huoyan_attack"), 1);
    // By 2.5 s the attack half of the effect is over and the hurt half plays on the target instead
    // of the actor.
    advance(0.45);
    EXPECT_EQ(hero->getMp(), 0) << "the hurt stage spends it";
    // The rage display is removed with the rage, not left standing at zero.
    EXPECT_EQ(hero->getChildByTag(FightRole::kRageTag), nullptr);
    EXPECT_EQ(countShowing(roleB(fight, 1), "fight/effects/huoyan_hurt"), 1);
    advance(2.0);
    EXPECT_FALSE(showsText("烈焰焚天")) << "the caption fades and goes";
}

TEST_F(FightReplay, AnAreaAttackerHurtsTheCentreOnceOrItsOneTarget) {
    RecordPlan r = duel();
    r.a.slots[0]->attType = 2;
    for (int slot : {2, 5, 6}) r.b.slots[slot - 1] = SlotPlan{"喽啰", "qiangke"};
    // Three entries make this an area hit: the effect is drawn once on the centre, slot 5,
    // although the operation targets slot 2. The damage still reaches each figure named by an
    // entry, 1000 - 100 = 900.
    OpPlan area{.type = 1,
                .actorSlot = 1,
                .targetSide = 2,
                .targetSlot = 2,
                .effect = "huoyan",
                .kind = 2,
                .states = {{2, 2, 1, 100}, {2, 5, 1, 100}, {2, 6, 1, 100}}};
    // The same operation with one entry left, so the effect belongs on the target, slot 2.
    OpPlan single = area;
    single.states = {{2, 2, 1, 100}};
    r.ops = {area, single};
    GameFight* fight = push(r);
    advance(kStart + 0.4 + 0.05);
    int onCentre = countShowing(roleB(fight, 5), "fight/effects/huoyan_hurt");
    int onOthers = countShowing(roleB(fight, 2), "fight/effects/huoyan_hurt") +
                   countShowing(roleB(fight, 6), "fight/effects/huoyan_hurt");
    EXPECT_EQ(onCentre, 1);
    EXPECT_EQ(onOthers, 0);
    for (int slot : {2, 5, 6}) EXPECT_FLOAT_EQ(roleB(fight, slot)->getHp(), 900);
    // Together with the step before, this stops at 3.9 s, during the hurt stage of the second
    // operation.
    advance(0.4 + 0.5 + 0.4 + 0.15);
    EXPECT_EQ(countShowing(roleB(fight, 2), "fight/effects/huoyan_hurt"), 1) << "one entry: on the target";
}

TEST_F(FightReplay, AProjectileFliesFromTheActorToTheTarget) {
    RecordPlan r = duel();
    r.ops = {{.type = 1,
              .actorSlot = 1,
              .targetSide = 2,
              .targetSlot = 1,
              .effect = "feijian",
              .kind = 3,
              .states = {{2, 1, 1, 50}}}};
    GameFight* fight = push(r);
    FightRole* bandit = roleB(fight, 1);
    advance(kStart + 0.3 + 0.05);
    engine::Node* blade = nullptr;
    for (const auto& child : bandit->children())
        if (shows(child.get(), "fight/effects/feijian_fly")) blade = child.get();
    ASSERT_NE(blade, nullptr);
    // The blade is a child of the target, so its position is relative to the target: the flight
    // begins at the actor's offset from it. In a window 960 wide that is 379 - 573 = -194 across.
    engine::Vec2 start = roleA(fight, 1)->position() - bandit->position();
    EXPECT_NEAR(blade->positionX(), start.x, 1);
    // At 2.85 s the flight is over: the flying picture is gone, the hurt effect plays and the
    // damage of 50 has been taken.
    advance(0.2 + 0.3);
    EXPECT_EQ(countShowing(bandit, "fight/effects/feijian_fly"), 0);
    EXPECT_EQ(countShowing(bandit, "fight/effects/feijian_hurt"), 1);
    EXPECT_FLOAT_EQ(bandit->getHp(), 950);
}

TEST_F(FightReplay, MissingAnimationsAndStrayIndexesNeverStopTheReplay) {
    RecordPlan r = duel();
    r.a.slots[0]->model = "nosuchfigure";
    // Each operation breaks something else: an unknown effect, actor slot 0, target slot 12, a
    // state entry for slot 200, an unknown type 7 and an unknown kind 5. The hero's model does not
    // exist either. Five of the six carry one valid entry of 10 against the bandit, which makes
    // 1000 - 50 = 950.
    r.ops = {{.type = 1,
              .actorSlot = 1,
              .targetSide = 2,
              .targetSlot = 1,
              .effect = "nosuch",
              .kind = 2,
              .states = {{2, 1, 1, 10}}},
             {.type = 1, .actorSlot = 0, .targetSide = 2, .targetSlot = 1, .states = {{2, 1, 1, 10}}},
             {.type = 1, .actorSlot = 1, .targetSide = 2, .targetSlot = 12, .states = {{2, 1, 1, 10}}},
             {.type = 1,
              .actorSlot = 1,
              .targetSide = 2,
              .targetSlot = 1,
              .effect = "nosuch",
              .kind = 3,
              .states = {{2, 200, 1, 10}, {2, 1, 1, 10}}},
             {.type = 7, .actorSlot = 1},
             {.type = 2,
              .actorSlot = 1,
              .targetSide = 2,
              .targetSlot = 1,
              .effect = "nosuch",
              .kind = 5,
              .states = {{2, 1, 1, 10}}}};
    GameFight* fight = push(r);
    // Allows 2 s for each of the six operations on top of the start delay, and 1.5 s for the
    // ending.
    advance(kStart + 6 * 2.0 + 1.5);
    EXPECT_TRUE(resultPanel(fight)->isVisible());
    // Operations without a figure to animate still count: watching ends where skipping does.
    EXPECT_FLOAT_EQ(roleB(fight, 1)->getHp(), 950);
}

TEST_F(FightReplay, ARecordWithoutOperationsShowsTheResultAfterThreeSeconds) {
    GameFight* fight = push(duel());
    // The 2 s start delay still runs and the ending adds about 1 s, so the panel is absent at 2.9
    // s and present at 3.1 s.
    advance(2.9);
    EXPECT_FALSE(resultPanel(fight)->isVisible());
    advance(0.2);
    EXPECT_TRUE(resultPanel(fight)->isVisible());
}

TEST_F(FightReplay, AnItemRewardOpensTheChestBeforeTheResult) {
    RecordPlan r = duel();
    r.rewards = {{"金创药", "jinchuangyao", 2, 3}};
    GameFight* fight = push(r);
    // At 3.05 s a record without rewards would be showing its panel; here the chest takes that
    // moment and the panel waits for it.
    advance(kStart + 1.05);
    engine::Node* chest = nullptr;
    for (const auto& child : fight->children())
        if (shows(child.get(), "fight/effects/be_ts_bx")) chest = child.get();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->isVisible());
    // The battle holds the chest's animation file exactly once while it plays.
    EXPECT_EQ(fight->effectFiles().users("fight/effects/be_ts_bx.xml"), 1);
    EXPECT_FALSE(resultPanel(fight)->isVisible());
    advance(0.6 + 1.0 + 0.1);
    EXPECT_TRUE(resultPanel(fight)->isVisible());
}

TEST_F(FightReplay, SkippingGivesTheHpOfWatchingToTheEnd) {
    RecordPlan r = duel();
    r.a.slots[1] = SlotPlan{"林霜", "nvxia", 30, 800, 800};
    r.skipAllowed = true;
    r.ops = {{.type = 1, .actorSlot = 1, .targetSide = 2, .targetSlot = 1, .states = {{2, 1, 1, 300}}},
             {.type = 1,
              .actorSide = 2,
              .actorSlot = 1,
              .targetSide = 1,
              .targetSlot = 2,
              .states = {{1, 2, 1, 900}}},
             {.type = 4,
              .actorSlot = 1,
              .targetSide = 1,
              .targetSlot = 1,
              .effect = "pugong",
              .kind = 1,
              .states = {{1, 1, 4, 50}, {1, 1, 2, 40}}},
             {.type = 3, .actorSlot = 1, .stateCode = 1, .stateValue = 70},
             {.type = 1, .actorSlot = 1, .targetSide = 2, .targetSlot = 1, .states = {{2, 1, 1, 200}}}};
    GameFight* watched = push(r);
    advance(30);
    ASSERT_TRUE(resultPanel(watched)->isVisible());
    // The values are copied out now because the figures go away with the layer removed next.
    float heroHp = roleA(watched, 1)->getHp(), banditHp = roleB(watched, 1)->getHp();
    GameLayerManager::removeLayer(watched, true);
    advance(0.1);

    GameFight* skipped = push(r);
    // Two operations left means that the third is under way. Skipping must then apply each entry
    // exactly once, including those of the operation it interrupts; one lost or doubled would make
    // the hp differ from the watched battle.
    for (int i = 0; i < 600 && skipped->operationsLeft() > 2; ++i) frame();
    advance(0.2);
    ASSERT_EQ(skipped->operationsLeft(), 2u) << "skipping during the third operation";
    tapNode(skipped->getChildByTag(GameFight::kSkipMenuTag)->children().front().get());
    EXPECT_EQ(skipped->getChildByTag(GameFight::kSkipMenuTag), nullptr);
    EXPECT_FLOAT_EQ(roleA(skipped, 1)->getHp(), heroHp);
    EXPECT_FLOAT_EQ(roleB(skipped, 1)->getHp(), banditHp);
    // 800 - 900 = -100: hp is not clamped at zero, so the overkill remains visible in the value.
    EXPECT_FLOAT_EQ(roleA(skipped, 2)->getHp(), -100);
    // 1000 - 300 - 200 leaves 500 of 1000, and the bar shows it at once after the skip.
    EXPECT_FLOAT_EQ(hpFill(roleB(skipped, 1)), 0.5f);
    EXPECT_FALSE(resultPanel(skipped)->isVisible()) << "the end-of-battle sequence runs first";
    advance(1.1);
    EXPECT_TRUE(resultPanel(skipped)->isVisible());
    advance(0.6);
    EXPECT_FALSE(roleA(skipped, 2)->isVisible()) << "the fallen fall";
}

TEST_F(FightReplay, SkippingNeedsTheVipLevelPastTheGuideUnlessAllowed) {
    auto& user = GameLayerManager::instance()->m_userData;
    user.m_vipLevel = 1;
    user.m_skipFightVip = 3;
    // With VIP level 1 against a required 3, just the first case is refused. Each other case
    // changes a single thing that lifts the demand: an earlier guide step, the record's own
    // permission, or the report's message id.
    struct Case {
        const char* step;
        bool allowed;
        int id;
        bool skips;
    } cases[] = {{"15", false, 800000, false},
                 {"14", false, 800000, true},
                 {"15", true, 800000, true},
                 {"15", false, 800001, true}};
    for (const Case& c : cases) {
        user.m_guideStep = c.step;
        RecordPlan r = oneBlow(10);
        r.skipAllowed = c.allowed;
        GameFight* fight = push(r, c.id);
        ASSERT_NE(fight, nullptr);
        advance(0.5);
        tapNode(fight->getChildByTag(GameFight::kSkipMenuTag)->children().front().get());
        // Only 1.6 s have passed since the push, less than the start delay, so a visible panel can
        // come from the skip and not from the battle ending by itself.
        advance(1.1);
        EXPECT_EQ(resultPanel(fight)->isVisible(), c.skips) << c.step << " " << c.id;
        EXPECT_EQ(showsText("VIP3可快速查看战斗结果"), !c.skips) << c.step << " " << c.id;
        GameLayerManager::removeLayer(fight, true);
        // The refusal text must be gone before the next case checks that it is not shown.
        advance(4);
    }
}

TEST_F(FightReplay, TheReplayButtonPlaysAgainWithACloseButtonInsteadOfSkip) {
    GameFight* fight = push(oneBlow(400), 800001);
    advance(5);
    ASSERT_TRUE(resultPanel(fight)->isVisible());
    EXPECT_NE(fight->getChildByTag(GameFight::kReportCloseTag), nullptr);
    EXPECT_EQ(findAll<UIButtonObject>().size(), 4u)
        << "the corner close, and the panel's close, OK, replay; no share";
    // The replay icon is the right-most button of the panel's bottom row.
    UIButtonObject* replay = nullptr;
    // The buttons are searched across the whole scene, so the ancestor check keeps the battle's
    // corner close out of the choice.
    for (UIButtonObject* b : findAll<UIButtonObject>()) {
        if (resultPanel(fight)->isAncestorOf(b) && b->positionY() == 50 &&
            (!replay || b->positionX() > replay->positionX()))
            replay = b;
    }
    ASSERT_NE(replay, nullptr);
    tapNode(replay);
    advance(0.05);
    EXPECT_FALSE(resultPanel(fight)->isVisible());
    // A replay restores the figures: the 600 left by the first showing is back to 1000 before
    // anything is played.
    EXPECT_FLOAT_EQ(roleB(fight, 1)->getHp(), 1000) << "from the start";
    // The skip menu and this close button share one tag, so the type tells which of the two is
    // there.
    EXPECT_NE(dynamic_cast<UIButtonObject*>(fight->getChildByTag(GameFight::kSkipMenuTag)), nullptr)
        << "a close button in the skip button's place";
    advance(kStart + 0.5);
    EXPECT_FLOAT_EQ(roleB(fight, 1)->getHp(), 600);
    advance(2.5);
    ASSERT_TRUE(resultPanel(fight)->isVisible());
    int shares = 0;
    // Despite its name, the count takes in every button of the panel; the share icon shows as a
    // fourth beside the three of the first showing.
    for (UIButtonObject* b : findAll<UIButtonObject>()) shares += resultPanel(fight)->isAncestorOf(b) ? 1 : 0;
    EXPECT_EQ(shares, 4) << "the replayed report's panel offers the share icon: close, OK, share, replay";
}

// Hears the end of a battle and whether the screen beneath was back at that moment.
class EndListener : public engine::Ref {
public:
    bool init() { return true; }
    // The state of the screen beneath is captured inside the call, since by the time the test
    // looks again that screen is running in any case.
    void onEnd(char result) {
        results.push_back(result);
        beneathBackThen = beneath && beneath->isRunning();
    }
    std::vector<int> results;
    engine::WeakRef<engine::Node> beneath;
    // Starts as true so that the first case fails if the callback never comes; the number of
    // results covers the later cases.
    bool beneathBackThen = true;
};

// A full screen under the battle, as the experience map or the tower is.
class ScreenBeneath : public GameLayer, public GameTempLayer {
public:
    ENGINE_CREATE_FUNC(ScreenBeneath)
};

TEST_F(FightReplay, TheEndCallbackHasRunBeforeTheScreenBeneathComesBackByEveryButton) {
    engine::RefPtr<EndListener> listener(engine::create<EndListener>());
    GameFight::setCallBack(listener.get(), &EndListener::onEnd);
    struct Case {
        const char* how;
        int id;
        std::function<void(GameFight*)> close;
    };
    auto panelButton = [this](GameFight* fight, bool ok) {
        auto* panel = static_cast<GameFightResult*>(resultPanel(fight));
        tapNode(ok ? static_cast<engine::Node*>(panel->okButton()) : panel->closeButton());
    };
    const Case cases[] = {
        {"OK", 800000, [&](GameFight* f) { panelButton(f, true); }},
        {"the panel's close", 800000, [&](GameFight* f) { panelButton(f, false); }},
        {"the report's corner close", 800001,
         [this](GameFight* f) { tapNode(f->getChildByTag(GameFight::kReportCloseTag)); }},
        {"the close of replay mode", 800000,
         [this](GameFight* f) {
             // Enters replay mode directly, without the panel's button. The close button then
             // stands under the skip menu's tag.
             f->replayEvent(nullptr, 0);
             advance(0.5);
             tapNode(f->getChildByTag(GameFight::kSkipMenuTag));
         }},
    };
    connect();
    int expected = 0;
    for (const Case& c : cases) {
        ScreenBeneath* beneath = ScreenBeneath::create();
        GameLayerManager::addLayer(beneath, false);
        listener->beneath = beneath;
        RecordPlan r = oneBlow(10);
        // A result of 2 differs from the record's default of 1, which shows that the callback is
        // given this battle's own result.
        r.result = 2;
        GameFight* fight = push(r, c.id);
        ASSERT_NE(fight, nullptr) << c.how;
        advance(5);
        ASSERT_TRUE(resultPanel(fight)->isVisible()) << c.how;
        EXPECT_EQ(static_cast<int>(listener->results.size()), expected) << "nothing while the layer lives";
        c.close(fight);
        advance(0.1);
        // The expected count rises here by one per case and is compared again after the screen
        // beneath is removed, so a second call for the same battle would be caught.
        EXPECT_EQ(static_cast<int>(listener->results.size()), ++expected) << c.how << ": told once";
        EXPECT_EQ(listener->results.back(), 2) << c.how;
        EXPECT_FALSE(listener->beneathBackThen) << c.how << ": told before the screen beneath is back";
        EXPECT_TRUE(beneath->isRunning()) << c.how;
        GameLayerManager::removeLayer(beneath, false);
        advance(0.1);
        EXPECT_EQ(static_cast<int>(listener->results.size()), expected) << c.how << ": only once";
    }
    // The callback belongs to the class and not to one battle: it stayed set through all four
    // cases, so it is cleared here and not left for battles to come.
    GameFight::setCallBack(nullptr);
    EXPECT_FALSE(GameFight::hasCallBack());
}

// A dialog that stays shown beneath a battle.
class BelowDialog : public GameLayer {
public:
    ENGINE_CREATE_FUNC(BelowDialog)
    bool isFull() override { return false; }
};

TEST_F(FightReplay, TheCornerCloseButtonBringsBackTheDialogBeneath) {
    connect();
    // A returning player: a new one's main screen would first wait for its first map.
    GameLayerManager::instance()->m_userData.m_guideStep = "100";
    BelowDialog* dialog = BelowDialog::create();
    GameLayerManager::addLayer(dialog, false);
    advance(0.1);
    GameFight* fight = push(oneBlow(10), 800001);
    ASSERT_NE(fight, nullptr);
    EXPECT_FALSE(dialog->isRunning());
    // The tap comes right after the push, during the start delay: the corner close works without
    // waiting for the result.
    tapNode(fight->getChildByTag(GameFight::kReportCloseTag));
    advance(0.1);
    EXPECT_NE(GameLayerManager::getTopLayer(), fight);
    EXPECT_TRUE(dialog->isRunning());
}

// A battle pushed over another only puts it to sleep: the one beneath keeps its figures and
// their loaded models, plays on from where it was, and frees its files when it goes for good.
TEST_F(FightReplay, ABattleUnderAnotherSleepsWholeAndFreesItsModelsOnlyWhenItGoes) {
    auto& packer = *Singleton<AnimatePacker>::getInstance();
    const std::string model = FightRole::modelFile("daoke");
    GameFight* below = push(oneBlow(10));
    ASSERT_NE(below, nullptr);
    // Stops inside the hero's attack, so the battle falls asleep with an animation half played.
    advance(kStart + 0.05);
    engine::Sprite* figure = roleA(below, 1)->getSprite();
    ASSERT_NE(figure, nullptr);
    RecordPlan other = duel();
    // The upper battle uses other models on purpose. If it shared "daoke", it could keep that file
    // loaded itself and hide a release by the battle beneath.
    other.a.slots[0]->model = "qiangke";
    other.b.slots[0]->model = "nvxia";
    GameFight* above = push(other);
    ASSERT_NE(above, nullptr);
    EXPECT_FALSE(below->isRunning());
    EXPECT_EQ(roleA(below, 1)->getSprite(), figure) << "the figure stays while the battle sleeps";
    EXPECT_TRUE(packer.isLoaded(model));

    above->close();
    advance(0.1);
    ASSERT_EQ(GameLayerManager::getTopLayer(), below);
    // The same sprite object must still be there; a figure rebuilt on waking would be a different
    // one.
    EXPECT_EQ(roleA(below, 1)->getSprite(), figure);
    // Leaves enough time for the rest of the attack, the hit and the ending, provided the battle
    // resumes instead of standing still.
    advance(kAttack + 3.0);
    EXPECT_TRUE(resultPanel(below) && resultPanel(below)->isVisible()) << "it played on to its result";
    below->close();
    advance(0.1);
    // With the last battle using it gone, the model is unloaded.
    EXPECT_FALSE(packer.isLoaded(model));
}

class TempScreen : public GameLayer, public GameTempLayer {
public:
    ENGINE_CREATE_FUNC(TempScreen)
};

TEST_F(FightReplay, AReportStacksOnAScreenThatKeepsItsPlace) {
    connect();
    TempScreen* tower = TempScreen::create();
    GameLayerManager::addLayer(tower, false);
    advance(0.1);
    GameFight* fight = push(oneBlow(10), 800001);
    ASSERT_NE(fight, nullptr);
    // The screen is still on the stack but not running: opening the report neither removed it nor
    // left it active, so closing the report can wake it.
    EXPECT_TRUE(GameLayerManager::instance()->stack().contains(tower));
    EXPECT_FALSE(tower->isRunning()) << "asleep under the replay";
    GameLayerManager::removeLayer(fight, true);
    advance(0.1);
    EXPECT_TRUE(tower->isRunning());
}

TEST_F(FightReplay, ABattleRequestAsksAndTheAnswerPlays) {
    connect();
    GameFight::callFight(57, true);
    advance(0.3);
    auto request = server.lastRequest(800000);
    ASSERT_TRUE(request.has_value());
    // The body is five 32-bit values: the id passed in, the flag as 1 for true, and three zeros.
    EXPECT_EQ(*request, Body().i32(57).i32(1).i32(0).i32(0).i32(0));
    auto* fight = dynamic_cast<GameFight*>(GameLayerManager::getTopLayer());
    ASSERT_NE(fight, nullptr) << "the sample battle answers";
    advance(60);
    EXPECT_TRUE(resultPanel(fight)->isVisible());
    EXPECT_TRUE(showsText("胜利"));
}

}  // namespace
}  // namespace game::test::battle
