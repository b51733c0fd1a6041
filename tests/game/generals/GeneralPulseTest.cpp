// The meridians tab: the body's points, the chosen point's conditions and the upgrade under its
// cool-down, played through the sandbox's sample points.
#include <gtest/gtest.h>

#include "battle/matrix/GameMatrixLayer.h"
#include "common/GameDialog.h"
#include "game/generals/GeneralsTestSupport.h"
#include "general/pulse/GameGeneralPulseLayer.h"
#include "general/pulse/PulseMessages.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UITimeController.h"

namespace game::test {
namespace {

const TourRow meridiansRow{{"generals-meridians",
                            [](GameTest& t) {
                                setFeatureOpen(kFunMeridian, true);
                                t.tap("家将");
                                t.advance(0.5);
                                t.tap("经脉");
                                t.advance(0.5);
                            },
                            nullptr, openMainMenu}};

// A point as the server writes it.
Body techBody(int id, const char* name, int level, int need, int cap, float thisEffect, int cost = 100,
              int unlock = 0) {
    // The order of the calls is the record's layout, so a field moved here would be read as
    // another. techBody(3, name, 2, 10, 30, 12) writes cost 100, level 2, need 10, cap 30, effects
    // 12 and 13, and unlock 0.
    return Body()
        .i32(id)
        .str(name)
        .str("增加武力")
        .i32(cost)
        .i32(level)
        .i32(need)
        .i32(cap)
        .f32(thisEffect)
        .f32(thisEffect + 1)
        .i32(unlock);
}

// The count is taken from techs, so it can't disagree with the records appended after it. level is
// the meridian level that a point's need is measured against: level 9 against need 10 leaves the
// condition unfinished. allowed says whether upgrading may go on during the cool-down cd.
Body pulseBody(int cultivation, long long cd, bool allowed, int level, const std::vector<Body>& techs) {
    Body b = Body().i32(cultivation).i64(cd).boolean(allowed).i32(level).i32(static_cast<int>(techs.size()));
    for (const Body& t : techs) b.append(t);
    return b;
}

// Opens the window straight on the meridians tab, with the feature switched on first. page comes
// from the node tree, and at(0) throws if the tab's page is missing, so a case does not start with
// a null page.
class GeneralPulse : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        enterMainScreen(*this);
        setFeatureOpen(kFunMeridian, true);
        window = openGenerals(*this, kGeneralMeridianTab);
        page = findAll<GameGeneralPulseLayer>().at(0);
    }
    // Looks the button up again on each call, among the direct children of the event box, so no
    // case holds one across a redraw. The first UIButtonObject found is taken; a box without one
    // gives null.
    UIButtonObject* upgradeButton() const {
        engine::Node* box = page->getChildByTag(GameGeneralPulseLayer::kEventTag);
        for (const auto& child : box->children()) {
            if (auto* b = dynamic_cast<UIButtonObject*>(child.get())) return b;
        }
        return nullptr;
    }
    // A radio carries its point's id as text, so id 2 matches the value "2". An id that isn't
    // drawn on the body gives null.
    UIRadio* radioOf(int id) const {
        engine::Node* body = page->getChildByTag(GameGeneralPulseLayer::kBodyTag);
        for (const auto& child : body->children()) {
            auto* radio = dynamic_cast<UIRadio*>(child.get());
            if (radio && radio->getValue() == std::to_string(id)) return radio;
        }
        return nullptr;
    }
    GameGeneralLayer* window = nullptr;
    GameGeneralPulseLayer* page = nullptr;
};

TEST_F(GeneralPulse, PointsSitOnTheBodyAndTheNamedOneIsChosen) {
    EXPECT_EQ(server.lastRequest(msg::kPulseData), Body());
    EXPECT_EQ(page->selectedTech().name, "阳跷脉");
    EXPECT_TRUE(showsText("阳跷脉3级"));
    ASSERT_NE(radioOf(2), nullptr);
    EXPECT_TRUE(radioOf(2)->isOn());
    EXPECT_FALSE(radioOf(13)->isEnabled()) << "unlocked from meridian level 20";
    // Point 2 needs meridian level 11 and fails, point 1 needs 10 and passes, so the sample's
    // level is 10. The upgrade button follows the conditions of the chosen point.
    EXPECT_TRUE(showsText("奇经八脉11级(未完成)"));
    EXPECT_FALSE(upgradeButton()->isEnabled());
    EXPECT_TRUE(showsText("升级条件未达成!"));

    tapNode(*this, radioOf(1));
    EXPECT_EQ(page->selectedTech().id, 1);
    EXPECT_TRUE(showsText("奇经八脉10级(已完成)"));
    EXPECT_TRUE(showsText("需要修为400(已完成)"));
    EXPECT_TRUE(upgradeButton()->isEnabled());
}

TEST_F(GeneralPulse, IdsMapToDiagramPointsAndEffectsToTheirFormat) {
    struct Point {
        int id, point;
    };
    // An id is not always its point plus one: 3 gives 2 and 14 gives 13, but 17 gives 8. Ids
    // without a place on the diagram, 0 among them, give -1.
    for (Point p :
         {Point{3, 2}, Point{1, 0}, Point{14, 13}, Point{17, 8}, Point{15, -1}, Point{23, -1}, Point{0, -1}})
        EXPECT_EQ(pulsePointOf(p.id), p.point) << p.id;
    struct Effect {
        int id;
        float value;
        const char* text;
    };
    // Point 5 counts in whole numbers and point 14 in percent with two decimals, without scaling:
    // 0.5 is 0.50%, not 50%. A zero effect loses its plus sign.
    for (Effect e :
         {Effect{5, 12.0f, "+12"}, Effect{14, 0.5f, "+0.50%"}, Effect{5, 0, "0"}, Effect{14, 0, "0.00%"}})
        EXPECT_EQ(pulseEffectText(e.id, e.value), e.text) << e.id;

    server.push(msg::kPulseData, pulseBody(500, 0, false, 9, {techBody(3, "阳跷脉", 2, 10, 30, 12)}));
    advance(0.3);
    ASSERT_NE(radioOf(3), nullptr);
    EXPECT_EQ(radioOf(3)->position(), engine::Vec2(113.5f, 42.5f));
    EXPECT_TRUE(showsText("2"));
    EXPECT_TRUE(showsText("+12"));
    EXPECT_TRUE(showsText("奇经八脉10级(未完成)"));

    // The cap alone changes, from 30 to 10, which equals the meridian level needed next. That
    // makes the point full although its own level is 2, so the condition line goes and the button
    // stays disabled.
    server.push(msg::kPulseData, pulseBody(500, 0, false, 9, {techBody(3, "阳跷脉", 2, 10, 10, 12)}));
    advance(0.3);
    EXPECT_FALSE(showsText("奇经八脉10级(未完成)"));
    EXPECT_FALSE(upgradeButton()->isEnabled()) << "a full point";
}

TEST_F(GeneralPulse, AnUpgradeStartsTheCoolDownWhichIsClearedForItsPrice) {
    tapNode(*this, radioOf(1));
    tapNode(*this, upgradeButton());
    EXPECT_EQ(server.lastRequest(msg::kPulseUpgrade), Body().i32(1));
    EXPECT_TRUE(showsText("升级成功"));
    EXPECT_EQ(page->selectedTech().id, 1) << "the upgraded point stays chosen";
    EXPECT_FALSE(upgradeButton()->isEnabled()) << "300 s of cool-down, not allowed during it";
    ASSERT_EQ(findAll<UITimeController>().size(), 1u);

    GameLayerManager::instance()->m_userData.m_gold = 100;
    // The handler is called directly, so it gets no sender. It sends one request and asks the
    // player; the second request goes out on 确定, and its answer ends the cool-down.
    page->buttonPuralCDCallback(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.lastRequest(100602), Body().i32(3).i32(0));
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    tap("确定");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(100603), Body().i32(3).i32(0));
    EXPECT_TRUE(upgradeButton()->isEnabled());
    EXPECT_TRUE(findAll<UITimeController>().empty());
}

// A slow server: a point's upgrade is answered after the reply lock gave up and the player chose
// another point. The upgraded point takes its new level; the choice, and so "升级", stays on the
// point the player chose.
TEST_F(GeneralPulse, ALateUpgradeLeavesTheChoiceOnThePointChosenSince) {
    tapNode(*this, radioOf(1));
    askPastTheLock(msg::kPulseUpgrade,
                   server.samples().repliesTo(msg::kPulseUpgrade, Body().i32(1).bytes()).at(0),
                   [&] { tapNode(*this, upgradeButton()); });
    tapNode(*this, radioOf(2));
    advance(4);
    EXPECT_EQ(page->selectedTech().id, 2);
    EXPECT_TRUE(radioOf(2)->isOn());
    EXPECT_FALSE(radioOf(1)->isOn());
    EXPECT_TRUE(showsText("阳跷脉3级"));
    ASSERT_NE(radioOf(1)->getLabel(), nullptr);
    EXPECT_EQ(radioOf(1)->getLabel()->string(), "3") << "the upgraded point's new level";
}

// An upgrade answered while the player is on another tab: back on the meridians, the points are
// asked again.
TEST_F(GeneralPulse, AnUpgradeAnsweredWhileOnAnotherTabMakesTheTabAskAgain) {
    tapNode(*this, radioOf(1));
    EXPECT_EQ(dataAsksAfterAnActionAnsweredAway(
                  *this, msg::kPulseUpgrade,
                  server.samples().repliesTo(msg::kPulseUpgrade, Body().i32(1).bytes()).at(0),
                  [&] { tapNode(*this, upgradeButton()); }, "经脉", msg::kPulseData),
              1);
}

// The cool-down's time is yellow while an upgrade is allowed during it, red otherwise, from the
// moment it shows and through every second after.
TEST_F(GeneralPulse, TheCoolDownIsYellowWhileUpgradingIsAllowedAndRedOtherwise) {
    // The allowed case comes first, so the second push also has to turn a running yellow time red.
    // Level 20 against need 5 and 5000 against cost 100 leave the cool-down as the one thing in
    // question.
    for (bool allowed : {true, false}) {
        server.push(msg::kPulseData,
                    pulseBody(5000, 300000, allowed, 20, {techBody(2, "阳跷脉", 1, 5, 30, 1)}));
        advance(0.3);
        expectCoolDownColour(*this, allowed);
    }
}

TEST_F(GeneralPulse, ClearingWithoutTheYuanbaoSendsNothing) {
    server.push(msg::kPulseData, pulseBody(5000, 300000, false, 20, {techBody(2, "阳跷脉", 1, 5, 30, 1)}));
    advance(0.3);
    // 19 yuanbao is short of the price. A dialog still appears and is confirmed, so it is the step
    // after 确定 that must hold the clearing request back.
    GameLayerManager::instance()->m_userData.m_gold = 19;
    page->buttonPuralCDCallback(nullptr, 0);
    advance(0.3);
    tap("确定");
    advance(0.3);
    EXPECT_EQ(server.count(100603), 0);
}

// A clear names no queue: another screen's, answered late while the player is back on the
// meridians, leaves their cool-down running.
TEST_F(GeneralPulse, AnotherScreensLateClearLeavesTheCoolDownRunning) {
    // With allowed false and the other conditions met, a disabled button at the end can come from
    // the running cool-down alone.
    server.push(msg::kPulseData, pulseBody(5000, 300000, false, 20, {techBody(2, "阳跷脉", 1, 5, 30, 1)}));
    advance(0.3);
    GameLayerManager::instance()->m_userData.m_gold = 1000;
    clearElsewherePastTheLock();
    tap("人物");
    advance(0.3);
    tap("经脉");
    advance(5);
    EXPECT_EQ(findAll<UITimeController>().size(), 1u);
    EXPECT_FALSE(showsText("清除冷却时间"));
    EXPECT_FALSE(upgradeButton()->isEnabled());
}

TEST_F(GeneralPulse, AReloadChoosesTheNamedPointAgainAndTheFormationForcesOne) {
    tapNode(*this, radioOf(1));
    tap("人物");
    advance(0.3);
    // Coming back from another tab adds nothing to this count and keeps point 1. Coming back after
    // the formation adds one, and the fresh data puts the choice back on the named point.
    int before = server.count(msg::kPulseData);
    tap("经脉");
    advance(0.3);
    EXPECT_EQ(server.count(msg::kPulseData), before) << "drawn from the kept data";
    EXPECT_EQ(page->selectedTech().id, 1);

    tap("人物");
    advance(0.3);
    window->buttonMatrixCallback(nullptr, 0);
    advance(0.3);
    for (GameMatrixLayer* formation : findAll<GameMatrixLayer>())
        GameLayerManager::removeLayer(formation, false);
    advance(0.3);
    tap("经脉");
    advance(0.3);
    EXPECT_EQ(server.count(msg::kPulseData), before + 1) << "the formation shares the cool-down";
    EXPECT_EQ(page->selectedTech().name, "阳跷脉");
}

}  // namespace
}  // namespace game::test
