// The combatant figure on its own: bars and their tiers, numbers, death, pop-ups and shared
// aura files.
#include <gtest/gtest.h>

#include "base/AnimatePacker.h"
#include "engine/text/Label.h"
#include "game/battle/BattleTest.h"

namespace game::test::battle {
namespace {

class FightRoleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A battle layer owns the figures' shared effect files; no record is read into it.
        fight = GameFight::create();
        scene()->addChild(fight);
    }
    // The setters run before init, so whatever init reads is already in place. An attType of 0
    // gives a figure without a rage bar, enough for the tests on hit points, pop-ups and auras.
    FightRole* make(int attType = 1, int star = 0, int hp = 1000, int hpMax = 1000) {
        FightRole* role = FightRole::create();
        role->setName("逍遥子");
        role->setPath("daoke");
        role->setLevel(32);
        role->setHpMax(hpMax);
        role->setHp(static_cast<float>(hp));
        role->setStar(star);
        role->setAttType(attType);
        role->setJob(1);
        role->init(fight);
        role->setPosition(300, 300);
        fight->addChild(role, 2);
        return role;
    }
    // Reads how full one part of the rage bar is from its horizontal scale. -1 means the bar or
    // the part does not exist, unlike 0, which is a part that is there but empty.
    static float fill(FightRole* role, int tag) {
        engine::Node* bar = role->getChildByTag(FightRole::kMpBarTag);
        engine::Node* node = bar ? bar->getChildByTag(tag) : nullptr;
        return node ? node->scaleX() : -1;
    }
    GameFight* fight = nullptr;
};

TEST_F(FightRoleTest, RageClimbsThroughTheThreeTiersOneAfterAnother) {
    FightRole* role = make();
    // A tier holds 100 and its step takes about 0.3, so after 0.35 the bar rests at 80 / 100 =
    // 0.8.
    role->addMp(80);
    advance(0.35);
    ASSERT_FLOAT_EQ(fill(role, FightRole::kFillTag), 0.8f);
    EXPECT_EQ(fill(role, FightRole::kTier2Tag), -1) << "no second tier below 101";

    // 80 + 150 = 230 fills the tiers to 1, 1 and 0.3 in three steps. The aura is checked before
    // any time passes, so it follows the value and not the drawn bar.
    role->addMp(150);
    EXPECT_NE(role->getChildByTag(FightRole::kRageTag), nullptr) << "the rage aura at 100";
    advance(0.32);
    EXPECT_FLOAT_EQ(fill(role, FightRole::kFillTag), 1.0f);
    EXPECT_LT(fill(role, FightRole::kTier2Tag), 0.2f) << "the second tier waits for the first";
    advance(0.3);
    EXPECT_FLOAT_EQ(fill(role, FightRole::kTier2Tag), 1.0f);
    EXPECT_LT(fill(role, FightRole::kTier3Tag), 0.2f);
    advance(0.3);
    EXPECT_NEAR(fill(role, FightRole::kTier3Tag), 0.3f, 1e-4);
    EXPECT_EQ(role->getMp(), 230);

    // The extra 0.1 lets the last step end, so the loss starts on a bar at rest.
    advance(0.1);
    role->subMp(230);
    EXPECT_EQ(role->getChildByTag(FightRole::kRageTag), nullptr);
    advance(0.32);
    EXPECT_FLOAT_EQ(fill(role, FightRole::kTier3Tag), 0);
    EXPECT_FLOAT_EQ(fill(role, FightRole::kTier2Tag), 1.0f) << "tier 3 goes first";
    advance(0.65);
    EXPECT_NEAR(fill(role, FightRole::kTier2Tag), 0, 1e-4);
    EXPECT_NEAR(fill(role, FightRole::kFillTag), 0, 1e-4);
}

TEST_F(FightRoleTest, AChangeWhileTheBarMovesWaitsForItAndNothingDrawsBackwards) {
    FightRole* role = make();
    role->addMp(60);
    advance(0.1);
    // The second gain arrives 0.1 into the first step. That step begins again and ends near 0.4
    // with the bar at 0.6; another 0.35 carries it to (60 + 30) / 100 = 0.9.
    role->addMp(30);
    advance(0.3);
    EXPECT_NEAR(fill(role, FightRole::kFillTag), 0.6f, 0.05) << "the running step restarts first";
    advance(0.35);
    EXPECT_FLOAT_EQ(fill(role, FightRole::kFillTag), 0.9f);
    role->subMp(200);
    advance(0.4);
    EXPECT_EQ(role->getMp(), -110);
    EXPECT_FLOAT_EQ(fill(role, FightRole::kFillTag), 0) << "a loss below 0 draws an empty bar";
    // Starting from -110, addMp(-5) gives -115, and the same -5 sent as state 2 must leave it
    // there.
    role->addMp(-5);
    role->doState(2, -5);
    EXPECT_EQ(role->getMp(), -115) << "addMp itself adds; the state code ignores a gain of 0 or less";

    FightRole* plain = make(0);
    plain->addMp(120);
    EXPECT_EQ(plain->getMp(), 120);
    EXPECT_EQ(plain->getChildByTag(FightRole::kRageTag), nullptr) << "no bar, no aura";
}

TEST_F(FightRoleTest, HpBarsClampWhileTheValueDoesNot) {
    FightRole* healed = make(0, 0, 900);
    // 900 + 300 = 1200 of 1000 is drawn as a full bar, not as 1.2. In the same way 100 - 500 =
    // -400 below is drawn as 0.
    healed->doState(4, 300);
    advance(0.6);
    EXPECT_FLOAT_EQ(healed->getHp(), 1200);
    EXPECT_FLOAT_EQ(hpFill(healed), 1.0f);

    FightRole* empty = make(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(hpFill(empty), 0) << "no maximum: an empty bar, no division";
    FightRole* overkilled = make(0, 0, 100);
    overkilled->doState(1, 500);
    advance(0.6);
    EXPECT_FLOAT_EQ(overkilled->getHp(), -400);
    EXPECT_FLOAT_EQ(hpFill(overkilled), 0);
}

TEST_F(FightRoleTest, ALossToExactlyZeroKillsAndAHitBackToIdle) {
    FightRole* dies = make(0, 0, 300);
    // One point decides: 300 - 300 = 0 kills, 301 - 300 = 1 survives. The hit animation comes
    // first, and the model turns to death or idle after it.
    FightRole* lives = make(0, 0, 301);
    dies->doState(1, 300);
    lives->doState(1, 300);
    frame();
    EXPECT_TRUE(shows(model(dies), "fight/npc/daoke_shouji"));
    advance(0.45);
    EXPECT_TRUE(shows(model(dies), "fight/npc/daoke_siwang"));
    EXPECT_TRUE(shows(model(lives), "fight/npc/daoke_daiji"));
    advance(1.7);
    EXPECT_FALSE(dies->isVisible());
    EXPECT_TRUE(lives->isVisible());
}

TEST_F(FightRoleTest, StarsLiftTheBarsAndTheNameCarriesLevelAndJob) {
    FightRole* none = make(1, 0);
    FightRole* three = make(1, 3);
    for (int tag : {FightRole::kMpBarTag, FightRole::kHpBarTag}) {
        // Three stars raise both bars by 12; with the hit point bar at 24 below, it stands at 12
        // without stars.
        EXPECT_FLOAT_EQ(three->getChildByTag(tag)->positionY() - none->getChildByTag(tag)->positionY(), 12);
    }
    EXPECT_FLOAT_EQ(three->getChildByTag(FightRole::kHpBarTag)->positionY(), 24);
    int stars = 0;
    // Stars are told apart by their scale of 0.4 alone, so any other child with that scale would
    // be counted too.
    for (const auto& child : three->children()) stars += child->scaleX() == 0.4f ? 1 : 0;
    EXPECT_EQ(stars, 3);
    engine::Label* name = labelShowing("逍遥子 32级");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->childrenCount(), 2) << "its outline and the job icon";
}

TEST_F(FightRoleTest, EveryWordPopUpPlaysItsSequenceAndGoes) {
    struct Case {
        int code;
        double lasts;
    } cases[] = {{6, 1.8}, {7, 2.4}, {8, 1.7}, {9, 1.7}, {10, 2.8}};
    for (const Case& c : cases) {
        FightRole* role = make(0);
        int before = role->childrenCount();
        role->doState(c.code, 1);
        ASSERT_EQ(role->childrenCount(), before + 1) << c.code;
        // The word is the newest child and so the last. It removes itself later, so this pointer
        // is used only before time moves on.
        engine::Node* word = role->children().back().get();
        EXPECT_EQ(word->position(), engine::Vec2(0, -50));
        // The two checks lie 0.15 either side of the listed time: for code 6 the word is there at
        // 1.65 and gone at 1.95.
        advance(c.lasts - 0.15);
        EXPECT_EQ(role->childrenCount(), before + 1) << c.code << " still showing";
        advance(0.3);
        EXPECT_EQ(role->childrenCount(), before) << c.code << " gone";
    }
}

TEST_F(FightRoleTest, TwoFiguresShareOneAuraFileUntilTheLastAuraGoes) {
    const std::string file = "fight/effects/dunpai.xml";
    auto& packer = *Singleton<AnimatePacker>::getInstance();
    FightRole* first = make(0);
    FightRole* second = make(0);
    first->doState(11, 1);
    second->doState(12, 1);
    EXPECT_EQ(fight->effectFiles().users(file), 2);
    EXPECT_TRUE(packer.isLoaded(file));
    first->doState(11, 1);
    int shields = 0;
    for (const auto& child : first->children()) shields += child->tag() == FightRole::kShieldTag ? 1 : 0;
    EXPECT_EQ(shields, 2) << "switched on twice, shown twice";
    // Codes 11 and 12 both switch the shield aura. Three switch-offs meet two shields here, and
    // the surplus one must not release the use that belongs to the second figure.
    first->doState(12, 0);
    first->doState(11, 0);
    first->doState(11, 0);
    EXPECT_EQ(first->getChildByTag(FightRole::kShieldTag), nullptr);
    EXPECT_TRUE(packer.isLoaded(file)) << "the second figure still shows it";
    second->doState(11, 0);
    EXPECT_FALSE(packer.isLoaded(file));
    EXPECT_EQ(fight->effectFiles().users(file), 0);

    // With false as the last argument the aura plays once, and its end must also give back the
    // file it loaded.
    first->addBuffEffect("fight/effects/sk_poisoning.xml", "sk_poisoning", 125, false);
    EXPECT_TRUE(packer.isLoaded("fight/effects/sk_poisoning.xml"));
    advance(0.7);
    EXPECT_EQ(first->getChildByTag(125), nullptr) << "a one-off aura removes itself";
    EXPECT_FALSE(packer.isLoaded("fight/effects/sk_poisoning.xml"));
}

}  // namespace
}  // namespace game::test::battle
