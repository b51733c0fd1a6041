// The camp war played from its tests (no screen of the game leads there yet): the entry panel,
// the hero ranking, the flag lottery, the comrades list, and the battlefield's turns with their
// figures, duels and marches. Each case checks what was sent and what is shown.
#include <gtest/gtest.h>

#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "battle/campwar/CampWarMessages.h"
#include "battle/campwar/ForceFight.h"
#include "battle/campwar/ForceFightLayer.h"
#include "battle/campwar/ForceFightPanel.h"
#include "battle/campwar/ForceFightRole.h"
#include "battle/campwar/HeroRankLayer.h"
#include "battle/campwar/PlayerListLayer.h"
#include "battle/campwar/RewardLayer.h"
#include "common/GameDialog.h"
#include "common/GameDialogBase.h"
#include "common/GameLayerManager.h"
#include "engine/widgets/TableView.h"
#include "game/arena/FeatureRoad.h"
#include "sandbox/Frame.h"
#include "social/chat/GameChatMessageCache.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// ---- Records ----

Body slot(bool present, int hp = 1000) {
    // An absent general is a single false with nothing after it, so a reader must not expect the
    // other fields. A present one carries `hp` twice, and the totals of a side are built from
    // these.
    if (!present) return Body().boolean(false);
    return Body().boolean(true).str("侠客").str("daoke").i16(30).i32(hp).i32(hp).i32(3).i8(2).i8(1).i32(1);
}

// A side always has nine slots, the first `generals` of them filled. Two generals of 1000 give the
// side 2000, which the reading test expects as hpMaxA.
Body side(int generals, int hp = 1000) {
    Body b;
    b.i8(11);
    for (int i = 0; i < 9; ++i) b.append(slot(i < generals, hp));
    return b;
}

// An operation as the tests describe it. By default side 1 acts on side 2. Of the state codes used
// here, 1 adds to the damage and 4 to the healing, while 7 counts towards neither.
struct Op {
    int type = 1, actor = 1, target = 2;
    std::vector<std::pair<int, int>> states;  // code, value
};

Body operation(const Op& op) {
    Body b;
    b.i8(op.type).i8(op.actor).i8(1);
    // The middle part depends on the type: 1 and 2 name a target and two texts, 3 has two numbers
    // instead, and other types go straight to the states. A reader that takes the wrong branch
    // loses its place in the rest of the record.
    if (op.type == 1 || op.type == 2) b.i8(op.target).i8(2).str("pugong").str("").i8(1);
    if (op.type == 3) b.i8(5).i16(1);
    b.i8(static_cast<int>(op.states.size()));
    // A value has 16 bits, so a large damage has to be spread over several states.
    for (auto [code, value] : op.states) b.i8(op.target).i8(1).i8(code).i16(value);
    return b;
}

// Builds a whole duel record, with side A always first. In these tests a result of 1 lets side A
// win and 0 is a draw.
Body duel(int result, const std::vector<Op>& ops, int hp = 1000) {
    Body b;
    b.str("甲").i32(40).str("nvxia").str("乙").i32(38).str("daoke").str("CW1").i8(result);
    // Two generals against one, so side A starts with twice `hp`: the default gives 2000 against
    // 1000, and 500 gives 1000 against 500.
    b.append(side(2, hp)).append(side(1, hp)).i16(static_cast<int>(ops.size()));
    for (const Op& op : ops) b.append(operation(op));
    b.i32(0).i32(10).i32(500).str("").str("").i32(3);
    for (int i = 0; i < 2; ++i) b.str("金创药").str("jinchuangyao").i32(1);
    return b.boolean(false);
}

// `right` is the way the figure faces. Together with the road it decides which site the figure
// came from, whether it attacks and which camp it can march into.
Body figure(long long id, int site, bool right, bool fighting, bool moved, const char* name = "侠客") {
    return Body().i64(id).str(name).i32(30).i32(site).boolean(right).boolean(fighting).str("daoke").boolean(
        moved);
}

// A turn with one road, its figures, and a duel when given.
Body turn(int roadId, const std::vector<Body>& figures, const Body* duelRecord = nullptr,
          const std::vector<int>& flags = {10, 9, 8}) {
    // The flags, the roads and the duels are lists that each begin with their count. There is
    // always one road here, and the duel count is written as 0 when no record is given, since the
    // reader needs it either way.
    Body b;
    b.i32(static_cast<int>(flags.size()));
    for (int f : flags) b.i32(f);
    b.i32(1).i32(roadId).i32(static_cast<int>(figures.size()));
    for (const Body& f : figures) b.append(f);
    if (duelRecord) {
        b.i32(1).append(*duelRecord);
    } else {
        b.i32(0);
    }
    return b;
}

TEST(CampWarDuel, OnlyTheLastNineOperationsCountAndHealsComeBeforeDamage) {
    std::vector<Op> ops;
    // The amounts run from 100 to 111, so an amount tells which operation it came from.
    for (int i = 0; i < 12; ++i) ops.push_back(Op{1, 1, 2, {{1, 100 + i}}});
    // The last one both heals and hurts; its damage sum needs more than 16 bits.
    ops.back() = Op{2, 2, 2, {{4, 30}, {1, 20000}, {1, 20000}, {7, 5}}};
    Body body = duel(1, ops);
    const sandbox::Bytes& bytes = body.bytes();
    engine::RefPtr<InputMessage> message(
        InputMessage::CreateInputMessage(msg::kCampWarTurn, static_cast<int>(bytes.size()), 0));
    message->release();  // the RefPtr holds the only reference
    message->put(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    message->resetPoInt32();
    ForceFightRecord record;
    readForceFightRecord(record, message.get());
    EXPECT_FALSE(message->overrun());
    // Nothing may be left over, because in a turn more data can follow the record and would be
    // read from the wrong place.
    EXPECT_EQ(message->remaining(), 0) << "the reading ends after the record";
    EXPECT_EQ(record.reportId, "CW1");
    EXPECT_EQ(record.hpMaxA, 2000);
    EXPECT_EQ(record.hpB, 1000);
    // Nine operations are kept, but the last both heals and hurts and is split in two: eight plus
    // two makes ten.
    ASSERT_EQ(record.operations.size(), 10u);
    // Of the indices 0 to 11 the last nine begin at 3, hence 100 + 3.
    EXPECT_EQ(record.operations.front().amount, 103) << "operations 1 to 3 are left out";
    const ForceFightOperation& heal = record.operations[8];
    const ForceFightOperation& hurt = record.operations[9];
    EXPECT_EQ(heal.kind, ForceFightOperation::kHeal);
    EXPECT_EQ(heal.amount, 30);
    EXPECT_EQ(hurt.kind, ForceFightOperation::kDamage);
    // 20000 + 20000, added up from two states; the 5 under code 7 is not in the sum.
    EXPECT_EQ(hurt.amount, 40000);
    EXPECT_EQ(hurt.actorSide, 2);
}

TEST(CampWarRoads, FiguresComeFromTheSiteTheyLeftAndMarchIntoTheCampTheyFace) {
    // Roads 1 and 2 count from the "bq" end.
    EXPECT_EQ(campwar::startSite(1, 2, true), 3);
    // On road 1 the sites are numbered against the walking direction: whoever faces left moves to
    // higher numbers and so came from site 1, while a figure facing right at the same site came
    // from 3. Road 4 is the other way round.
    EXPECT_EQ(campwar::startSite(1, 2, false), 1);
    EXPECT_EQ(campwar::startSite(1, 1, false), 1) << "no site before the first";
    EXPECT_EQ(campwar::startSite(4, 2, true), 1);
    // Facing left on road 4 it would have come from a fourth site. There is none, so the start
    // stays at 3, just as it stays at 1 on the other end.
    EXPECT_EQ(campwar::startSite(4, 3, false), 3);
    // The attacker's direction depends on the road as well: facing left attacks on road 1 but not
    // on road 5.
    EXPECT_TRUE(campwar::isAttacker(1, false));
    EXPECT_FALSE(campwar::isAttacker(5, false));
    struct Case {
        int road, site;
        bool right;
        bool marches;
        engine::Vec2 to;
    };
    // A figure marches only from the end of the road it faces. On road 1 site 3 marches when
    // facing left, but not when facing right, back into the road; site 2 lies in the middle and
    // never reaches a camp. The six marches lead to three points, one for each camp.
    const Case cases[] = {{1, 3, false, true, {200, 500}}, {2, 1, true, true, {760, 500}},
                          {3, 1, false, true, {200, 500}}, {4, 3, true, true, {480, 160}},
                          {5, 1, false, true, {480, 160}}, {6, 3, true, true, {760, 500}},
                          {1, 3, true, false, {}},         {3, 2, false, false, {}}};
    for (const Case& c : cases) {
        engine::Vec2 to;
        EXPECT_EQ(campwar::marchTarget(c.road, c.site, c.right, to), c.marches) << c.road << " " << c.site;
        // Without a march the target has no meaning, so it is compared only when one is expected.
        if (c.marches) {
            EXPECT_EQ(to, c.to) << c.road;
        }
    }
}

// ---- The battlefield ----

// The war has begun: the screen is measured once the start's toast has gone, for a toast is no
// part of the screen and fades on its own time.
const TourRow battlefieldRow{{"camp war battlefield",
                              [](GameTest& t) {
                                  GameLayerManager::addLayer(ForceFightLayer::create(0), false);
                                  t.advance(2.0);
                                  // Stops at the toast's lifetime even if one is still there, so a
                                  // steady run of toasts cannot keep this waiting forever.
                                  for (double waited = 0;
                                       !t.findAll<GameFadebox>().empty() && waited < GameFadebox::kLifetime;
                                       waited += 0.25)
                                      t.advance(0.25);
                              },
                              // A toast of the war may outlive the screen by a few seconds.
                              [](GameTest& t) {
                                  GameLayerManager::removeToplayer(false);
                                  t.advance(3.0);
                              },
                              nullptr}};

class Battlefield : public GameTest {
protected:
    // The id 8001 is the one the tests give to the player's own figure, and has to be set before a
    // turn is read for that figure to be recognised as his.
    void SetUp() override {
        GameTest::SetUp();
        connect();
        GameLayerManager::instance()->m_userData.m_userId = 8001;
        GameLayerManager::instance()->m_userData.m_forceName = "北齐";
    }
    // `startMillis` is the time left until the war begins: 0 opens a running war, 3000 a short
    // countdown, and 60000 keeps a test before the start. The first turn's answer is prepared
    // beforehand, because a running war asks for it at once.
    ForceFightLayer* open(long long startMillis, const Body& firstTurn) {
        server.reply(msg::kCampWarTurn, firstTurn);
        GameLayerManager::addLayer(ForceFightLayer::create(startMillis), false);
        advance(0.5);
        return findAll<ForceFightLayer>().at(0);
    }
};

TEST_F(Battlefield, ACountdownBeforeTheStartThenTurnsWithToastsFromTheSecond) {
    Body empty = turn(2, {});
    ForceFightLayer* field = open(3000, empty);
    EXPECT_FALSE(field->started());
    // Nothing is asked during the countdown; the prepared answer waits for the start.
    EXPECT_EQ(server.count(msg::kCampWarTurn), 0);
    // With the half second spent in open() this makes 4 seconds, past the 3000 milliseconds of the
    // countdown.
    advance(3.5);
    EXPECT_TRUE(field->started());
    EXPECT_TRUE(showsText("势力战已开始"));
    EXPECT_EQ(server.lastRequest(msg::kCampWarTurn), Body());
    EXPECT_EQ(field->turns(), 1);
    // The first turn has no finished round behind it, so no round is announced.
    EXPECT_FALSE(showsText("第0回合"));
    // No duel: the next turn is asked a second later, with the flags of this one shown.
    server.reply(msg::kCampWarTurn, empty);
    advance(1.5);
    EXPECT_EQ(field->turns(), 2);
    EXPECT_TRUE(showsText("第1回合"));
    EXPECT_TRUE(showsText("剩余10面"));
    EXPECT_TRUE(showsText("剩余8面"));
}

TEST_F(Battlefield, FiguresWalkFromTheSiteTheyLeftAndStandApartFacingEachOther) {
    // The figures cover the cases of one road: two facing each other at site 2, one at site 1 with
    // no site before it, and one at site 7, which the road does not have.
    ForceFightLayer* field = open(
        0,
        turn(1, {figure(8001, 2, false, false, true, "慕容秋"), figure(8002, 2, true, false, true, "铁掌龙"),
                 figure(8003, 1, false, false, true), figure(8004, 7, true, false, false)}));
    std::vector<ForceFightRole*> roles = field->figures(1);
    ASSERT_EQ(roles.size(), 3u) << "a site outside the road shows nobody";
    // Right after the report each walker is still near where it came from.
    engine::Vec2 site1 = campwar::sitePoint(1, 1), site2 = campwar::sitePoint(1, 2);
    EXPECT_TRUE(roles[0]->getIsSelf());
    // Facing left is shown by flipping the picture.
    EXPECT_TRUE(roles[0]->getFlipx());
    advance(1.0);
    // A figure stands 30 to the side of its site, on the right when it faces left and on the left
    // when it faces right. Two at one site therefore look at each other across 60.
    EXPECT_NEAR(roles[0]->position().x, site2.x + 30, 0.5);
    EXPECT_NEAR(roles[1]->position().x, site2.x - 30, 0.5);
    EXPECT_NEAR(roles[0]->position().x - roles[1]->position().x, 60, 0.5);
    EXPECT_NEAR(roles[2]->position().x, site1.x + 30, 0.5) << "no site before the first: it stays";
    EXPECT_FLOAT_EQ(roles[2]->scale(), 0.7f);
}

TEST_F(Battlefield, ADuelPlaysOutReportsBackAndTheTurnEndsWithAMarch) {
    // With `hp` at 500 the attacker has 1000 and the defender 500. The first and third operations
    // hit the defender for 400 and 700, the second hits the attacker for 300.
    Body record = duel(1, {Op{1, 1, 2, {{1, 400}}}, Op{1, 2, 1, {{1, 300}}}, Op{1, 1, 2, {{1, 700}}}}, 500);
    ForceFightLayer* field =
        open(0, turn(1, {figure(8001, 3, false, true, false), figure(8002, 3, true, true, false)}, &record));
    ASSERT_EQ(field->duelsOfTurn(), 1);
    ForceFight* fight = field->duels(1).at(0);
    ForceFightRole* attacker = fight->getAttRole();
    ForceFightRole* defender = fight->getDefRole();
    ASSERT_NE(attacker, nullptr);
    EXPECT_EQ(attacker->getPlayerId(), 8001) << "facing left attacks on road 1";
    EXPECT_EQ(defender->getPlayerId(), 8002);
    EXPECT_FLOAT_EQ(attacker->getHp(), 1000);
    EXPECT_EQ(defender->getHpMax(), 500);
    // Counted before the duel has ended, so that a higher count later shows that the next turn was
    // asked after it.
    int turnsAsked = server.count(msg::kCampWarTurn);
    // The next turn is answered late, so this one can be looked at to its end.
    server.replyAfter(msg::kCampWarTurn, 30.0, sandbox::Frame{msg::kCampWarTurn, turn(1, {}), 0});
    advance(9.0);
    EXPECT_TRUE(fight->isOver());
    // 1000 - 300.
    EXPECT_FLOAT_EQ(attacker->getHp(), 700);
    // 500 - 400 - 700. The hit points are not stopped at zero, so code that reads them must expect
    // a negative value.
    EXPECT_FLOAT_EQ(defender->getHp(), -600);
    EXPECT_FALSE(defender->isVisible()) << "side A won: the defender dies";
    EXPECT_TRUE(attacker->isVisible());
    // The report names both fighters, attacker first, and hands back the record's own id, "CW1".
    EXPECT_EQ(server.lastRequest(msg::kCampWarDuelDone),
              Body().i32(1).i32(1).i64(8001).i64(8002).i32(1).i32(3).str("CW1"));
    EXPECT_EQ(field->duelsEnded(), 1);
    // The attacker stood at site 3 facing left: it marched into the "nq" camp; then a new turn.
    EXPECT_NEAR(attacker->position().x, 200, 0.5);
    EXPECT_NEAR(attacker->position().y, 500, 0.5);
    EXPECT_GT(server.count(msg::kCampWarTurn), turnsAsked);
}

TEST_F(Battlefield, ADrawLeavesBothStandingAndADuelWithoutBothFiguresIsPassedOver) {
    Body draw = duel(0, {Op{1, 1, 2, {{1, 10}}}});
    ForceFightLayer* field =
        open(0, turn(4, {figure(8001, 2, true, true, false), figure(8002, 2, false, true, false)}, &draw));
    server.replyAfter(msg::kCampWarTurn, 30.0, sandbox::Frame{msg::kCampWarTurn, turn(4, {}), 0});
    advance(5.0);
    ForceFight* fight = field->duels(4).at(0);
    // Checked first, because figures still standing in the middle of a duel would prove nothing
    // about the draw.
    EXPECT_TRUE(fight->isOver());
    EXPECT_TRUE(fight->getAttRole()->isVisible());
    EXPECT_TRUE(fight->getDefRole()->isVisible());
    EXPECT_EQ(fight->getAttRole()->getPlayerId(), 8001) << "facing right attacks on road 4";

    // One fighter only: the record is read past, the turn does not wait for it.
    Body lone = duel(1, {Op{1, 1, 2, {{1, 10}}}});
    Body report = turn(2, {figure(8001, 2, true, true, false)}, &lone);
    report.i32(0);  // nothing after: the reading must have passed the record exactly
    int asked = server.count(msg::kCampWarTurn);
    // Pushed without a request, since the turn asked for earlier is held back for 30 seconds.
    server.push(msg::kCampWarTurn, report);
    advance(0.3);
    EXPECT_EQ(field->duelsOfTurn(), 0);
    EXPECT_TRUE(field->duels(2).empty());
    EXPECT_EQ(field->figures(2).size(), 1u);
    // With no duel to wait for, the next turn is asked about a second later; had the lone record
    // been counted as a duel, the battlefield would go on waiting for its end.
    advance(1.5);
    EXPECT_GT(server.count(msg::kCampWarTurn), asked) << "the turn goes on";
}

TEST_F(Battlefield, LeavingAsksOnceTheWarHasStarted) {
    // A minute before the start, so closing takes the short way: the leave request goes out
    // without a question.
    ForceFightLayer* field = open(60000, turn(1, {}));
    field->closeButtonEvent(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kCampWarLeave), 1) << "before the start it leaves at once";
    EXPECT_TRUE(findAll<ForceFightLayer>().empty());
    EXPECT_TRUE(showsText("已退出势力战"));

    field = open(0, turn(1, {}));
    field->closeButtonEvent(nullptr, 0);
    advance(0.3);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "退出势力战将无法再进入，是否退出？");
    // Still the one request from the first half: while the question is open nothing has been sent,
    // and only the confirmation brings the count to 2.
    EXPECT_EQ(server.count(msg::kCampWarLeave), 1);
    tap("确定");
    advance(0.3);
    EXPECT_EQ(server.count(msg::kCampWarLeave), 2);
    EXPECT_TRUE(findAll<ForceFightLayer>().empty());
}

TEST_F(Battlefield, BattleChannelLinesPopUpOthersDoNot) {
    ForceFightLayer* field = open(60000, turn(1, {}));
    GameChatMessageCache* cache = GameChatMessageCache::sharedChatMessageCache();
    // The battlefield enters itself in the chat cache under this key, which is how new lines reach
    // it.
    EXPECT_EQ(cache->receiverOf(GameChatMessageCache::kHudKey), field);
    // A line of another channel must leave the screen alone. It comes first, while no popup
    // exists, so that a null child is proof enough.
    cache->addChatMessage({"慕容秋", "", "随我冲！", kChatRegion});
    advance(0.2);
    EXPECT_EQ(field->getChildByTag(ForceFightLayer::kChatPopupTag), nullptr);
    cache->addChatMessage({"慕容秋", "", "随我冲！", kChatBattle});
    advance(0.2);
    engine::Node* first = field->getChildByTag(ForceFightLayer::kChatPopupTag);
    EXPECT_NE(first, nullptr);
    // Notices pop up too, not only what players say in the battle channel.
    cache->addChatMessage({"系统", "", "北齐攻入南庆营地", kChatNoticeLast});
    advance(0.2);
    EXPECT_NE(field->getChildByTag(ForceFightLayer::kChatPopupTag), first) << "the newest replaces it";
    GameLayerManager::removeLayer(field, true);
    advance(0.2);
    // The entry has to go together with the layer, or the cache would pass the next line to a
    // receiver that is no longer there.
    EXPECT_FALSE(cache->isRegistered(GameChatMessageCache::kHudKey));
}

// ---- The panels ----

// The entry panel sits in a window of its own for the tests, inside the window's rim so that its
// bottom row of buttons stands clear of the frame.
GameDialogBase* openPanelHost() {
    GameDialogBase* host = GameDialogBase::create("势力战", 700, 520, true);
    ForceFightPanel* panel = ForceFightPanel::create({660, 430});
    // With the anchor at its lower left corner the panel covers 20 to 680 of the 700 across and 25
    // to 455 of the 520 in height, which keeps it inside the rim on all sides.
    panel->setAnchorPoint({0, 0});
    panel->setPosition(20, 25);
    host->addChild(panel, 5);
    GameLayerManager::addLayer(host, false);
    return host;
}

const TourRow panelRow{{"camp war entry panel",
                        [](GameTest& t) {
                            openPanelHost();
                            t.advance(0.5);
                        },
                        nullptr, nullptr}};
const TourRow rankingRow{{"camp war hero ranking",
                          [](GameTest& t) {
                              GameLayerManager::addLayer(HeroRankLayer::create(), false);
                              t.advance(0.5);
                          },
                          nullptr, nullptr}};
const TourRow lotteryRow{{"camp war flag lottery",
                          [](GameTest& t) {
                              GameLayerManager::addLayer(RewardLayer::create(), false);
                              t.advance(0.5);
                          },
                          nullptr, nullptr}};
const TourRow comradesRow{{"camp war comrades",
                           [](GameTest& t) {
                               GameLayerManager::addLayer(PlayerListLayer::create(), false);
                               t.advance(0.5);
                           },
                           nullptr, nullptr}};

class CampWarPanels : public GameTest {
protected:
    // 100 gold pays for one draw at 50, and the force id 2 is what the comrades list sends in its
    // request.
    void SetUp() override {
        GameTest::SetUp();
        connect();
        GameLayerManager::instance()->m_userData.m_gold = 100;
        GameLayerManager::instance()->m_userData.m_forceId = 2;
    }
    // Takes the first panel found, so a test that opens several must close the earlier one before
    // it calls this.
    ForceFightPanel* panel() { return findAll<ForceFightPanel>().at(0); }
    template <class T>
    T* openPopup() {
        // Works for any layer with a create() that takes no arguments. It returns the first layer
        // of that type, so no other of the same type may be open.
        GameLayerManager::addLayer(T::create(), false);
        advance(0.5);
        return findAll<T>().at(0);
    }
};

TEST_F(CampWarPanels, JoiningWaitsForTheStartAndTheJoinFlag) {
    // The button needs both the flag and the start. Without the flag it stays off even in a
    // running war. With 4000 milliseconds to go it is off after half a second and on after five.
    struct Case {
        long long startMillis;
        bool mayJoin;
        bool enabledAtOnce, enabledLater;
    };
    for (const Case& c :
         {Case{0, false, false, false}, Case{0, true, true, true}, Case{4000, true, false, true}}) {
        SCOPED_TRACE(c.startMillis);
        server.reply(msg::kCampWarOpen, Body().str("势力战说明文字").i64(c.startMillis).boolean(c.mayJoin));
        GameDialogBase* host = openPanelHost();
        advance(0.5);
        EXPECT_EQ(panel()->joinButton()->isEnabled(), c.enabledAtOnce);
        advance(4.5);
        EXPECT_EQ(panel()->joinButton()->isEnabled(), c.enabledLater);
        // The next case opens its own panel, and panel() would otherwise find this one again.
        GameLayerManager::removeLayer(host, true);
        advance(0.2);
    }
}

TEST_F(CampWarPanels, JoiningAStartedWarOpensTheBattlefieldAtOnce) {
    openPanelHost();
    advance(0.5);
    tap("参战");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kCampWarEnter), Body());
    EXPECT_TRUE(showsText("势力战已开始"));
    ASSERT_EQ(findAll<ForceFightLayer>().size(), 1u);
    EXPECT_TRUE(findAll<ForceFightLayer>()[0]->started());
    // Exactly one: the war is already running, so the battlefield asks for its first turn on
    // opening and not a second time within this half second.
    EXPECT_EQ(server.count(msg::kCampWarTurn), 1);
}

// Joining is slow: past the wait the player closes the panel's window and opens it again. The
// join he left with the closed window opens no battlefield over the new one.
TEST_F(CampWarPanels, AClosedPanelsLateJoinOpensNoBattlefield) {
    GameDialogBase* host = openPanelHost();
    advance(0.5);
    // The answer is a valid join with a start of 0, so a battlefield would open at once if it were
    // still accepted.
    askPastTheLock(msg::kCampWarEnter, sandbox::frame(msg::kCampWarEnter, Body().i64(0)),
                   [&] { tap("参战"); });
    tap(host->closeButton());
    advance(0.3);
    openPanelHost();
    // Long enough for the late answer to arrive while the second window is open.
    advance(5);
    EXPECT_TRUE(findAll<ForceFightLayer>().empty()) << "the closed window's join opened the battlefield";
}

TEST_F(CampWarPanels, TheRankingListsItsRowsAndPaysItsReward) {
    HeroRankLayer* ranking = openPopup<HeroRankLayer>();
    ASSERT_EQ(ranking->rows().size(), 4u);
    EXPECT_TRUE(showsText("1 慕容秋"));
    EXPECT_TRUE(showsText("300元宝"));
    EXPECT_TRUE(ranking->claimButton()->isEnabled());
    tap("领 奖");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kCampWarRankReward), Body());
    EXPECT_TRUE(showsText("获得50元宝"));
    // Once on opening and once more after the reward was paid.
    EXPECT_EQ(server.count(msg::kCampWarRanking), 2);

    // An empty ranking with its flag at false must clear the earlier rows and switch off the
    // button that was enabled before.
    server.push(msg::kCampWarRanking, Body().i32(0).boolean(false).str("暂无排名"));
    advance(0.3);
    EXPECT_EQ(ranking->table()->numberOfCells(), 0u);
    EXPECT_FALSE(ranking->claimButton()->isEnabled());
}

TEST_F(CampWarPanels, TheLotteryDrawsWithAFlagOrPaysAfterAsking) {
    RewardLayer* lottery = openPopup<RewardLayer>();
    EXPECT_TRUE(showsText("您获得战旗:2"));
    EXPECT_TRUE(showsText("未获得战旗也可以每次花费50元宝抽奖哦"));
    EXPECT_TRUE(lottery->flagButton()->isEnabled());
    EXPECT_FALSE(lottery->goldButton()->isEnabled());
    tap("战旗抽奖");
    advance(0.5);
    // 0 stands for a draw paid with a flag; the draw paid in gold further down sends 1.
    EXPECT_EQ(server.lastRequest(msg::kCampWarDraw), Body().i32(0));
    EXPECT_EQ(server.count(msg::kCampWarLottery), 2) << "asked again after the draw";

    struct Case {
        int flags;
        bool flagOn, goldOn;
    };
    // A negative number counts like 0: no flag, so only the draw for gold is open. With 5 both
    // buttons are off, although the 2 at the opening had enabled the flag draw.
    for (const Case& c : {Case{0, false, true}, Case{-3, false, true}, Case{5, false, false}}) {
        server.push(msg::kCampWarLottery, Body().i32(c.flags).i32(50));
        advance(0.3);
        EXPECT_EQ(lottery->flagButton()->isEnabled(), c.flagOn) << c.flags;
        EXPECT_EQ(lottery->goldButton()->isEnabled(), c.goldOn) << c.flags;
    }

    // Back to no flags, since the last case left the gold button off. The 50 sent here is the
    // price named in the question.
    server.push(msg::kCampWarLottery, Body().i32(0).i32(50));
    advance(0.3);
    tap("元宝抽奖");
    advance(0.3);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "是否花费<font color='#FFFF00'>50元宝</font>进行抽奖?");
    tap("确定");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kCampWarDraw), Body().i32(1));

    GameLayerManager::instance()->m_userData.m_gold = 10;
    // The gold is checked only after the confirmation: with 10 in hand and a price of 50 the
    // question still appears, but nothing is sent.
    server.push(msg::kCampWarLottery, Body().i32(0).i32(50));
    advance(0.3);
    tap("元宝抽奖");
    advance(0.3);
    tap("确定");
    advance(0.5);
    // The two are the flag draw and the paid one from before.
    EXPECT_EQ(server.count(msg::kCampWarDraw), 2) << "short of gold: no draw";
}

TEST_F(CampWarPanels, TheComradesListRefreshesEveryTwoSecondsWhileOpen) {
    PlayerListLayer* list = openPopup<PlayerListLayer>();
    // The request carries the force id set in SetUp.
    EXPECT_EQ(server.lastRequest(msg::kCampWarComrades), Body().i32(2));
    EXPECT_EQ(list->rows().size(), 4u);
    EXPECT_TRUE(showsText("1  萧萧"));
    EXPECT_TRUE(showsText("LV32"));
    int asked = server.count(msg::kCampWarComrades);
    // The list has been open for half a second, so this span runs to 4.6 seconds and holds the
    // refreshes at 2 and 4 but not the one at 6.
    advance(4.1);
    EXPECT_EQ(server.count(msg::kCampWarComrades), asked + 2);
    GameLayerManager::removeLayer(list, true);
    advance(0.2);
    asked = server.count(msg::kCampWarComrades);
    // The same span as before, now without any request: the refresh ends with its layer, and a
    // timer left running would show up here.
    advance(4.1);
    EXPECT_EQ(server.count(msg::kCampWarComrades), asked);
}

}  // namespace
}  // namespace game::test
