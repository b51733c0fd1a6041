// The experience map: it puts itself on screen at its first answer, draws armies, groups and the
// flag, opens details once per army, checks HP, energy and gold before a fight, fills its bar, and
// hands 100301 back when a neighbouring map never appears.
#include <gtest/gtest.h>

#include "base/GameFadebox.h"
#include "base/GameSession.h"
#include "battle/fight/GameFight.h"
#include "common/GameDialog.h"
#include "common/Request.h"
#include "common/StackMessages.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/main/GameMainLayer.h"
#include "game/area/AreaTest.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "world/experience/ExperienceRecruitPanel.h"
#include "world/experience/GameExperiencControl.h"
#include "world/experience/GameExperiencGroupNPC.h"
#include "world/experience/GameExperiencNPC.h"
#include "world/experience/GameExperienceFigtHelp.h"
#include "world/experience/GameExperienceLayer.h"
#include "world/experience/GameExperiencePanel.h"
#include "world/town/GameTownLayer.h"

namespace game::test {
namespace {

// One army as the map's answer lists it, filled by position in the tests, so the order of the
// fields matters. The index is the army's place on the map: armies that share one are drawn as a
// single group, and npcItem() is asked by it, not by the position in the list.
struct Army {
    long long id;
    const char* name;
    int type;
    bool passed;
    int index;
    bool open;
};

// The answer has no field names, so the order of the writes is the format, and each list follows
// its own count. The name is 少林 for whatever map is asked for; tests tell two answers apart by the
// progress in the title.
Body mapReply(int map, int progress, const std::vector<Army>& armies, const std::vector<int>& powers = {}) {
    Body body;
    body.i32(map).str("少林").str("fb_shaolin").i32(progress).i32(static_cast<int32_t>(powers.size()));
    // The neighbours differ in their number alone, which is what the page callback is given.
    for (int p : powers) body.i32(p).str("武当").boolean(true).i32(0);
    body.i32(0).i32(static_cast<int32_t>(armies.size()));
    for (const Army& a : armies)
        body.i64(a.id).str(a.name).i8(a.type).boolean(a.passed).i32(a.index).boolean(a.open);
    return body;
}

// The defaults describe an army with no daily limit whose fight costs 10 energy, well under the 80
// that SetUp gives. The price of a forced attack is fixed at 20, and the forced attack test looks
// for it in the caption 需花费20元宝.
Body details(long long id, int type = 1, int limit = 0, int remaining = 0, int energy = 10,
             const char* name = "护寺僧") {
    return Body()
        .boolean(false)
        .i64(id)
        .str(name)
        .i32(18)
        .i32(limit)
        .i32(remaining)
        .i32(120)
        .i32(800)
        .i32(type)
        .boolean(true)
        .str("husiseng")
        .str("护院武僧")
        .str("")
        .i32(0)
        .i32(20)
        .i32(energy)
        .boolean(false);
}

// Reply 100303 offering one chief, with nothing owned to compare.
Body recruitOffer(const char* name) {
    Body body;
    body.boolean(false).boolean(false).i32(1);
    body.i64(7).str(name).str("heisha").i32(30).i32(900).str("武僧").i32(3).i32(80).i32(30).i32(1200).i32(
        1500);
    body.str("黑煞掌").str("伤害提高20%");
    // No test here checks the values in these runs of numbers, but how many there are matters: one
    // more or one less shifts what is read after them.
    for (int i = 0; i < 15; ++i) body.i32(100);
    body.boolean(false).boolean(false).i32(0).boolean(false).i32(0).i32(0).i32(0).i64(0);
    for (int i = 0; i < 6; ++i) body.i32(501);
    body.boolean(false);
    for (int i = 0; i < 4; ++i) body.i32(0);
    body.str("").str("");
    for (int i = 0; i < 4; ++i) body.i32(0);
    return body;
}

// The map goes into the main screen's body, so the tests start from the main screen, with a player
// who passes the checks before a fight unless a test lowers one of his values.
class Experience : public PagedMapTest {
protected:
    void SetUp() override {
        PagedMapTest::SetUp();
        enterMainScreen(*this);
        player().m_hpPack = 5000;
        player().m_energy = 80;
        player().m_gold = 100;
    }
    // The layer is not added here, since it puts itself on screen when the queued answer arrives.
    // Do not use the returned pointer once another body layer has taken the map's place, as
    // nothing here keeps the map alive.
    GameExperienceLayer* open(int map, const Body& reply) {
        server.reply(msg::kExperienceMap, reply);
        GameExperienceLayer* layer = GameExperienceLayer::create(map);
        advance(0.5);
        return layer;
    }
    // Null both without a main screen and when its body is some other layer, so comparing it with
    // a map tells whether that very map is on screen.
    GameExperienceLayer* shown() const {
        GameMainLayer* main = GameMainLayer::existing();
        return main ? dynamic_cast<GameExperienceLayer*>(main->bodyLayer()) : nullptr;
    }
    // The last dialog found is taken. With none up it gives an empty text, so a missing question
    // fails a comparison instead of reading from an empty list.
    std::string question() const {
        auto dialogs = findAll<GameDialog>();
        return dialogs.empty() ? "" : dialogs.back()->text();
    }
    // Needs a dialog on screen, because it takes the back of the list unchecked; the tests compare
    // question() first. Yes is a tap on the OK button, while no goes through the dialog's close
    // event.
    void answer(bool yes) {
        GameDialog* dialog = findAll<GameDialog>().back();
        if (yes) {
            tapNode(*this, dialog->getChildByTag(GameDialog::kOkTag));
        } else {
            dialog->closeButtonEvent(nullptr, 0);
        }
        advance(0.3);
    }
    void attack() {
        auto panels = findAll<GameExperiencePanel>();
        // A failed assertion returns from this helper, not from the test that called it; it keeps
        // back() off an empty list.
        ASSERT_FALSE(panels.empty());
        tapNode(*this, panels.back()->attackButton());
    }
};

TEST_F(Experience, AMapBeyondThisVersionIsRefused) {
    // The refusal comes from create() itself: it returns null, shows the message and sends no
    // request, so whoever opens a map must be ready for null.
    EXPECT_EQ(GameExperienceLayer::create(19), nullptr);
    EXPECT_TRUE(showsText("此版本暂未开放该势力,敬请期待"));
    EXPECT_FALSE(server.lastRequest(msg::kExperienceMap).has_value());
}

TEST_F(Experience, TheMapPutsItselfOnScreenAtItsFirstAnswerAndAsksOnce) {
    GameExperienceLayer* map = open(1, mapReply(1, 25, {{101, "少林弟子", 1, true, 0, true}}));
    EXPECT_EQ(server.lastRequest(msg::kExperienceMap), Body().i32(1));
    ASSERT_EQ(shown(), map);
    EXPECT_EQ(map->state(), 1);
    // The request came from create(); coming on screen with the answer must not send a second one.
    EXPECT_EQ(sent(msg::kExperienceMap), 1u);
    EXPECT_TRUE(showsText("少林(25%)"));
}

TEST_F(Experience, ArmiesOnOnePlaceFormAGroupAndClosedOnesHide) {
    // Armies 102, 103 and 105 share place 1 and become the group, while 101 and 104 stand alone at
    // places 0 and 2.
    GameExperienceLayer* map = open(1, mapReply(1, 25,
                                                {{101, "少林弟子", 1, true, 0, true},
                                                 {102, "护寺僧", 1, false, 1, true},
                                                 {103, "罗汉A", 1, true, 1, true},
                                                 {104, "戒律僧", 1, false, 2, false},
                                                 {105, "铜人阵", 5, false, 1, false}}));
    GameExperiencNPC* group = map->npcItem(1);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->m_isGroup);
    // The plate takes the first army's name, 护寺僧, without its last character. Of the three armies
    // 103 alone is passed, hence 1/3; the closed 105 still counts in the total.
    EXPECT_EQ(group->m_namePlate->string(), "护寺(1/3)");
    EXPECT_FALSE(map->npcItem(2)->isVisible());
    // Hidden is not enough: the closed army must be disabled as well.
    EXPECT_FALSE(map->npcItem(2)->isEnabled());
    EXPECT_EQ(childrenTagged(map->map(), GameExperienceLayer::kFlagTag), 1);

    tapNode(*this, group);
    auto choosers = findAll<GameExperiencGroupNPC>();
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_TRUE(showsText("护寺"));
    // In the order of the answer: 102, 103, 105. So armies[1] is the open 103 and armies[2] the
    // closed 105.
    std::vector<GameExperiencNPC*> armies = choosers.front()->armies();
    ASSERT_EQ(armies.size(), 3u);
    EXPECT_FALSE(armies[2]->isEnabled()) << "a closed army in a group cannot be chosen";
    server.reply(msg::kExperienceDetails, details(103));
    tapNode(*this, armies[1]);
    // The request names the map first and then the army, whose id is 64 bits wide here although
    // the fight request sends it in 32.
    EXPECT_EQ(server.lastRequest(msg::kExperienceDetails), Body().i32(1).i64(103));
    // Choosing an army closes the chooser, so it does not stay up with the details.
    EXPECT_TRUE(findAll<GameExperiencGroupNPC>().empty());
}

TEST_F(Experience, NamesLoseTheirLastCharacterWhateverItsLength) {
    // In UTF-8 僧 takes three bytes and A takes one, and each must go whole. Cutting a fixed three
    // bytes would turn 罗汉A into broken text, and cutting one would leave a torn 僧. An empty name
    // stays empty.
    EXPECT_EQ(withoutLastCharacter("护寺僧"), "护寺");
    EXPECT_EQ(withoutLastCharacter("罗汉A"), "罗汉");
    EXPECT_EQ(withoutLastCharacter("A"), "");
    EXPECT_EQ(withoutLastCharacter(""), "");
}

// The first army's details are slow: past the wait the player taps the second army, looks and
// closes its panel. The first army's late details open no panel he did not ask for now; they are
// kept, and his next tap on that army shows them without asking.
TEST_F(Experience, LateDetailsOfAnArmyTappedAwayFromAreKeptAndOpenNoPanel) {
    GameExperienceLayer* map =
        open(1, mapReply(1, 25, {{103, "武僧", 1, true, 0, true}, {104, "护寺僧", 1, true, 3, true}}));
    // Due 25 seconds after the first tap. The test lets 21 seconds pass, then 0.3, then 5, which
    // makes 26.3, so the answer comes in during the last stretch, when no panel is open.
    server.replyAfter(msg::kExperienceDetails, 25,
                      sandbox::frame(msg::kExperienceDetails, details(103, 1, 0, 0, 10, "武僧")));
    tapNode(*this, map->npcItem(0));
    advance(21);
    // The second army's answer overtakes the first's, which is still on its way.
    server.reply(msg::kExperienceDetails, details(104));
    tapNode(*this, map->npcItem(3));
    advance(0.3);
    ASSERT_EQ(findAll<GameExperiencePanel>().size(), 1u);
    GameLayerManager::removeToplayer(false);
    advance(5);
    EXPECT_TRUE(findAll<GameExperiencePanel>().empty()) << "the first army's late panel";
    // Counted before the tap: an unchanged count afterwards shows that the panel was filled from
    // the kept details.
    std::size_t asked = sent(msg::kExperienceDetails);
    tapNode(*this, map->npcItem(0));
    advance(0.3);
    EXPECT_EQ(sent(msg::kExperienceDetails), asked);
    ASSERT_EQ(findAll<GameExperiencePanel>().size(), 1u);
    EXPECT_TRUE(showsText("武僧"));
}

// The first army's challenge help is slow: past the wait the player closes its panel and opens
// the second army's. The first army's late help opens nothing over the second army's panel.
TEST_F(Experience, ALateHelpOpensNothingOverAnotherArmysPanel) {
    GameExperienceLayer* map =
        open(1, mapReply(1, 25, {{103, "武僧", 1, true, 0, true}, {104, "护寺僧", 1, true, 3, true}}));
    server.reply(msg::kExperienceDetails, details(103, 1, 0, 0, 10, "武僧"));
    tapNode(*this, map->npcItem(0));
    // Due 25 seconds after the help button is tapped, so it arrives in the last 5 seconds below,
    // with the second army's panel already open.
    server.replyAfter(msg::kExperienceHelp, 25,
                      sandbox::frame(msg::kExperienceHelp, Body().str("萧萧").str("柳如烟").i32(0)));
    tap("挑战帮助");
    advance(21);
    GameLayerManager::removeToplayer(false);
    advance(0.3);
    server.reply(msg::kExperienceDetails, details(104));
    tapNode(*this, map->npcItem(3));
    advance(5);
    EXPECT_TRUE(findAll<GameExperienceFigtHelp>().empty()) << "the first army's help over the second's panel";
    // Asked anew on the second panel, to show that dropping the late answer did not cost this army
    // its own help.
    server.reply(msg::kExperienceHelp, Body().str("段誉").str("").i32(0));
    tap("挑战帮助");
    advance(0.5);
    EXPECT_EQ(findAll<GameExperienceFigtHelp>().size(), 1u) << "the second army's own help";
}

// A left map's late details are none of the next map's: they open nothing over it.
TEST_F(Experience, ALeftMapsLateDetailsOpenNothingOverTheNextMap) {
    GameExperienceLayer* map = open(1, mapReply(1, 25, {{103, "武僧", 1, false, 0, true}}));
    // Sent in answer to the tap on 103, yet it names 1401, an army of the second map. An answer
    // judged by the army's id alone would therefore pass for one of the second map's.
    server.replyAfter(msg::kExperienceDetails, 25,
                      sandbox::frame(msg::kExperienceDetails, details(1401, 1, 0, 0, 10, "山贼")));
    tapNode(*this, map->npcItem(0));
    advance(21);
    open(14, mapReply(14, 0, {{1401, "山贼", 1, false, 0, true}}));
    advance(5);
    EXPECT_TRUE(findAll<GameExperiencePanel>().empty()) << "the first map's answer over the second";
}

TEST_F(Experience, DetailsAreAskedOnceAndAFightChecksHpThenEnergy) {
    GameExperienceLayer* map = open(1, mapReply(1, 25, {{104, "护寺僧", 1, false, 0, true}}));
    // The army's own cost is raised to 30, so that an energy of 29 falls one short of it further
    // down.
    server.reply(msg::kExperienceDetails, details(104, 1, 0, 0, 30));
    tapNode(*this, map->npcItem(0));
    ASSERT_EQ(findAll<GameExperiencePanel>().size(), 1u);
    EXPECT_TRUE(showsText("护寺僧"));
    GameLayerManager::removeToplayer(false);
    advance(0.2);
    // The second tap opens the panel from the kept details, so the count stays at one request.
    tapNode(*this, map->npcItem(0));
    EXPECT_EQ(sent(msg::kExperienceDetails), 1u);

    // Energy below the army's own cost: declining buys nothing and fights nothing.
    player().m_energy = 29;
    attack();
    EXPECT_EQ(question(), "精力不足，是否购买？");
    answer(false);
    EXPECT_FALSE(server.lastRequest(msg::kFightNow).has_value());

    // An empty HP pack: declining the refill still fights.
    player().m_energy = 80;
    // The question comes with 100 still in the pack, so the check is not a plain test for zero.
    player().m_hpPack = 100;
    tapNode(*this, map->npcItem(0));
    attack();
    EXPECT_EQ(question(), "血量包已用完，是否补充？");
    answer(false);
    // The first number is the army. The second is 0 for an ordinary attack, where a forced one
    // sends 1.
    EXPECT_EQ(server.lastRequest(msg::kFightNow), Body().i32(104).i32(0).i32(0).i32(0).i32(0));
    EXPECT_TRUE(map->refreshAfterFight());
    // Details carry the number of fights left, which would be out of date after a fight if they
    // were kept.
    EXPECT_TRUE(map->detailsCache().empty()) << "a fought army's details are asked again";
}

TEST_F(Experience, TheFirstMapSkipsTheChecksAndAForcedAttackPaysGold) {
    // Map 14 is the one whose fights skip the HP and energy checks.
    GameExperienceLayer* map = open(14, mapReply(14, 0, {{1401, "山贼", 1, false, 0, true}}));
    // With both at zero either check would raise a question, so the absence of a dialog after the
    // attack proves both are skipped.
    player().m_hpPack = 0;
    player().m_energy = 0;
    // A limit of 5 with none left is what makes this a forced attack, priced at 20.
    server.reply(msg::kExperienceDetails, details(1401, 1, 5, 0));
    tapNode(*this, map->npcItem(0));
    EXPECT_TRUE(showsText("强攻"));
    EXPECT_TRUE(showsText("需花费20元宝"));
    // More than the price of 20, so the gold check has nothing to ask.
    player().m_gold = 100;
    attack();
    EXPECT_TRUE(findAll<GameDialog>().empty());
    EXPECT_EQ(server.lastRequest(msg::kFightNow), Body().i32(1401).i32(1).i32(0).i32(0).i32(0));
}

TEST_F(Experience, ALostFightEncouragesOnlyOnceALogin) {
    player().m_guideStep = "16";
    GameExperienceLayer* map = open(1, mapReply(1, 25, {{104, "护寺僧", 1, false, 0, true}}));
    // The same fight is lost twice in one login: the guide must come up after the first loss and
    // stay away after the second.
    for (int fight = 0; fight < 2; ++fight) {
        server.reply(msg::kExperienceDetails, details(104));
        // The battle itself is refused here; its result is handed to the map as a lost one.
        server.reply(msg::kFightNow, sandbox::Frame{msg::kFightNow, Body().str("对手正在疗伤"), 1});
        tapNode(*this, map->npcItem(0));
        attack();
        GameLayerManager::removeToplayer(false);
        advance(0.2);
        // The result 2 is a loss; the chief's test hands over 1 for a win.
        map->callFightOver(2);
        EXPECT_EQ(GameNewbieGuideManager::hasTopLayer(), fight == 0) << "fight " << fight;
        // Taken down before the next round, or the first guide would be mistaken for a second one.
        if (GameLayer* guide = GameNewbieGuideManager::getTopLayer())
            GameNewbieGuideManager::removeLayer(guide);
        advance(0.2);
    }
}

// At step 15 the first boss's defeat belongs to the guide: while a guide waits, the chief beaten
// is not offered as a general.
TEST_F(Experience, AChiefBeatenWhileTheGuideWaitsIsNotOfferedYet) {
    // The name comes from the map's own table, and the force and the step are set to match, so the
    // beaten chief is the one the guide waits for.
    const char* boss = GameExperienceLayer::kBossNames[0];
    player().m_guideStep = "15";
    player().m_forceId = 1;
    GameExperienceLayer* map = open(1, mapReply(1, 25, {{105, boss, kNpcChief, false, 0, true}}));
    server.reply(msg::kExperienceDetails, details(105, kNpcChief, 0, 0, 10, boss));
    server.reply(msg::kFightNow, sandbox::Frame{msg::kFightNow, Body().str("对手正在疗伤"), 1});
    tapNode(*this, map->npcItem(0));
    attack();
    GameLayerManager::removeToplayer(false);
    advance(0.2);
    // Put up before the result is handed over, so that the win happens while a guide is waiting.
    GameNewbieGuideManager::addLayer(GameGuideLayer::create("15"));
    ASSERT_TRUE(GameNewbieGuideManager::hasTopLayer());
    map->callFightOver(1);
    EXPECT_EQ(map->guideTrigger(), 2);

    server.reply(msg::kExperienceRecruit, recruitOffer(boss));
    // Leaving and entering again stands for the return from a battle, which never came up because
    // the fight was refused.
    map->exit();
    map->enter();
    advance(0.5);
    // The offer is still requested, by the army's id; it is the panel that must not open.
    EXPECT_EQ(server.lastRequest(msg::kExperienceRecruit), Body().i32(105));
    EXPECT_TRUE(findAll<ExperienceRecruitPanel>().empty());
}

// The map the server sends after a won fight against a chief is drawn while the recruit offer
// covers it; once the offer is answered, either way, the armies answer taps and the map drags.
TEST_F(Experience, TheMapRedrawnUnderTheRecruitOfferTakesTapsAndDragsOnceItCloses) {
    // Both armies are open and not passed in the redrawn map too, so the chief can be fought again
    // in the second round.
    const std::vector<Army> armies{{105, "黑煞掌门", kNpcChief, false, 0, true},
                                   {106, "护寺僧", 1, false, 1, true}};
    GameExperienceLayer* map = open(1, mapReply(1, 25, armies));
    for (const char* answer : {"招募", "放弃"}) {
        SCOPED_TRACE(answer);
        server.reply(msg::kExperienceDetails, details(105, kNpcChief, 0, 0, 10, "黑煞掌门"));
        tapNode(*this, map->npcItem(0));
        attack();
        advance(1.0);
        // The cast gives null for any other top layer, which the assertion below reports as no
        // battle.
        auto* fight = dynamic_cast<GameFight*>(GameLayerManager::getTopLayer());
        ASSERT_NE(fight, nullptr) << "no battle came";
        ASSERT_EQ(fight->result(), 1) << "the sample battle is a win";
        // Both answers must be queued before the fight closes, since closing it leads the map to
        // ask for the offer and for its new state.
        server.reply(msg::kExperienceRecruit, recruitOffer("黑煞掌门"));
        server.reply(msg::kExperienceMap, mapReply(1, 30, armies));
        fight->close();
        advance(1.0);
        ASSERT_EQ(findAll<ExperienceRecruitPanel>().size(), 1u) << "no recruit offer";
        ASSERT_TRUE(showsText("少林(30%)")) << "the map was not drawn again under the offer";
        tap(answer);
        // The answer's toast lies over the middle of the map until it fades.
        advance(GameFadebox::kLifetime + 0.5, 0.25f);
        // Back to the main screen as the top layer; a layer left above it could take the taps and
        // the drag that follow.
        ASSERT_EQ(GameLayerManager::getTopLayer(), GameMainLayer::existing());

        server.reply(msg::kExperienceDetails, details(106));
        tapNode(*this, map->npcItem(1));
        EXPECT_EQ(findAll<GameExperiencePanel>().size(), 1u) << "the army takes no tap";
        // The panel has to go before the drag. Without the check, a missing panel would make this
        // remove another layer instead and blur the failure.
        if (!findAll<GameExperiencePanel>().empty()) GameLayerManager::removeToplayer(false);
        advance(0.2);
        engine::Vec2 before = map->map()->position();
        drag({150, 500}, {-100, -20});
        // Any change of position will do; the distance the map moved is not checked.
        EXPECT_NE(map->map()->position(), before) << "the map does not drag";
    }
}

TEST_F(Experience, TheBarFillsOutwardAndStopsAtAHundred) {
    struct Case {
        int progress;
        float left, right;
        const char* text;
    };
    // The left half covers the first 50 percent and the right half the rest, each filling at twice
    // the pace: 75 fills the left, and the 25 beyond the middle give 50 on the right. A progress
    // of 120 is cut to 100 in the halves and in the text.
    for (Case c :
         {Case{25, 50, 0, "少林(25%)"}, Case{75, 100, 50, "少林(75%)"}, Case{120, 100, 100, "少林(100%)"}}) {
        auto* bar = GameExperiencControl::create({});
        bar->setInitData("少林", c.progress);
        EXPECT_FLOAT_EQ(bar->leftPercent(), c.left) << c.progress;
        EXPECT_FLOAT_EQ(bar->rightPercent(), c.right) << c.progress;
        EXPECT_EQ(bar->label()->string(), c.text);
    }
}

TEST_F(Experience, ANeighbourThatNeverAppearsHandsTheMapBack) {
    GameExperienceLayer* map = open(1, mapReply(1, 25, {{101, "少林弟子", 1, true, 0, true}}, {2}));
    // The 1 at the end marks the answer as a refusal, whose body is just the message, so map 2
    // never gets a state to draw.
    server.reply(msg::kExperienceMap, sandbox::Frame{msg::kExperienceMap, Body().str("地图维护中"), 1});
    map->controlPageCallback(nullptr, 2);
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kExperienceMap), Body().i32(2));
    // The neighbour did not take the place on screen, so the first map must still be there and in
    // its earlier state.
    EXPECT_EQ(shown(), map);
    EXPECT_EQ(map->state(), 1);
    // It owns 100301 again: a refresh after a fight reaches it.
    server.reply(msg::kExperienceMap, mapReply(1, 40, {{101, "少林弟子", 1, true, 0, true}}));
    // Sent directly and not through the map, so the new 40% can show only if the map is handling
    // this answer again.
    sendLocked(msg::kExperienceMap, 1);
    advance(0.5);
    EXPECT_TRUE(showsText("少林(40%)"));
}

TEST_F(Experience, AMapWhoseFirstAnswerIsLateOrNeverComesIsLetGo) {
    // Counted before any map is created; the same count later shows that a map let go has left no
    // handler behind.
    std::size_t handlers = session().handlerCount();
    server.neverReply(msg::kExperienceMap);
    // A weak reference, so that the test itself does not keep the map alive and hide a failure to
    // release it.
    engine::WeakRef<GameExperienceLayer> waiting(GameExperienceLayer::create(1));
    advance(GameSession::kLockTimeout + 1, 0.25f);
    EXPECT_EQ(waiting.get(), nullptr) << "the wait gave up";
    EXPECT_EQ(session().handlerCount(), handlers);

    // Still waiting when the player goes to the town: a late answer puts nothing on the screen.
    waiting = engine::WeakRef<GameExperienceLayer>(GameExperienceLayer::create(1));
    advance(1);
    ASSERT_NE(waiting.get(), nullptr) << "the main screen keeps it while it waits";
    // Another body layer is what ends the wait here, well before the time limit.
    GameMainLayer::existing()->replaceBodyLayer(GameTownLayer::create());
    advance(0.5);
    EXPECT_EQ(waiting.get(), nullptr);
    EXPECT_EQ(session().handlerCount(), handlers);
    // Arrives with no request behind it, as an answer after the map was let go would.
    server.push(msg::kExperienceMap, mapReply(1, 25, {{101, "少林弟子", 1, true, 0, true}}));
    advance(0.5);
    EXPECT_EQ(shown(), nullptr);
}

void openExperience(GameTest& t) {
    // The returned map can be ignored because it puts itself on screen.
    GameExperienceLayer::create(1);
    t.advance(1.0);
}

// Finds the map through the main screen, since openExperience() returns none. If the map or the
// army is not there nothing is tapped, and the tour goes on with whatever is on screen.
void openArmy(GameTest& t, int index) {
    openExperience(t);
    GameMainLayer* main = GameMainLayer::existing();
    auto* map = main ? dynamic_cast<GameExperienceLayer*>(main->bodyLayer()) : nullptr;
    if (map && map->npcItem(index)) tapNode(t, map->npcItem(index));
    t.advance(0.5);
}

// The maps open from the martial world and the record window; the tour opens one directly.
const TourRow experienceRow{{"experience map", openExperience, closeToTown, enterMainScreen}};
const TourRow armyRow{{"experience army", [](GameTest& t) { openArmy(t, 2); }, closeToTown, enterMainScreen}};
const TourRow groupRow{
    {"experience group", [](GameTest& t) { openArmy(t, 3); }, closeToTown, enterMainScreen}};
const TourRow helpRow{{"experience help",
                       [](GameTest& t) {
                           openArmy(t, 2);
                           // Some armies' panels have no help button, as a group army's shows, so
                           // it is tapped only when present.
                           if (t.showsText("挑战帮助")) t.tap("挑战帮助");
                           t.advance(0.5);
                       },
                       closeToTown, enterMainScreen}};

}  // namespace
}  // namespace game::test
