// The trial tower played as a player plays it: the entry screen's groups and buttons, the climb
// floor by floor with its formations, bags and dialogs, and the sweep's start, pause, continue
// and finish. Each case checks what was sent and what is shown.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "base/GameLabelTTF.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/Singleton.h"
#include "battle/tower/GameClimbTowerLayer.h"
#include "battle/tower/GameRoleSprite.h"
#include "battle/tower/GameSweepTowerLayer.h"
#include "battle/tower/GameTowerLayer.h"
#include "battle/tower/TowerMessages.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/GameScrollViewDialog.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ScrollView.h"
#include "game/arena/FeatureRoad.h"
#include "sandbox/Frame.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UITimeController.h"

namespace game::test {
namespace {

// Drives the trial tower's screens against a scripted server: a test queues a reply body, puts a
// layer on the layer manager, lets time pass, taps, and then compares the last request with the
// texts and nodes on screen. The tour rows register the same screens for the tour, and the body
// builders write replies field by field in wire order. Tower holds the helpers for the entry and
// the climb, and Sweep derives from it to add its own. Replies must be queued before a layer is
// opened, because opening sends the request. Several cases deliver an answer after its window has
// closed.
const TourRow entryRow{{"trial tower", [](GameTest& t) { openActivityEntry(t, "爬塔"); }, backToMainScreen,
                        enterMainScreenWithBattleFeatures}};
// Puts the climb for group 1 straight on the layer manager, without passing through the entry
// screen. The two nulls stand where entryRow names its way back and its way in.
const TourRow climbRow{{"trial tower climb",
                        [](GameTest& t) {
                            GameLayerManager::addLayer(GameClimbTowerLayer::create(1), false);
                            t.advance(0.5);
                        },
                        nullptr, nullptr}};
const TourRow sweepRow{{"trial tower sweep",
                        [](GameTest& t) {
                            GameLayerManager::addLayer(GameSweepTowerLayer::create(1), false);
                            t.advance(0.5);
                        },
                        nullptr, nullptr}};

// Builds the entry reply. The leading 2 counts the two strings after it, and the 50 is the price
// in yuanbao that the purchase question quotes. A pending floor above zero marks an unfinished
// climb. For sweep, 0 shows the button as 扫荡, 1 as 扫荡中 and 2 as 继续扫荡. The order of the calls is
// the wire format, so a field moved here shifts everything behind it.
Body entryState(int top, int left, int pending, int sweep) {
    return Body()
        .i32(2)
        .str("今日最高：第35层")
        .str("本周排名：第12名")
        .i32(top)
        .i32(left)
        .i32(2)
        .i32(50)
        .i32(pending)
        .i32(sweep);
}

// One entry of a formation's list of generals. The id is written as 64 bits because the climb's
// slots refer to generals by ids that may not fit 32. The model names one of the files that
// freeModels drops.
Body general(long long id, const char* name, const char* model) {
    return Body().i64(id).str(name).str("nvxia").str(model);
}

// The climb's reply with defaults that a test overrides one field at a time before calling body().
// The defaults describe floor 23 with three chances, one of them used, and two reward bags.
struct Climb {
    int floor = 23;
    std::string holder = "燕南飞";
    int chances = 3, used = 1;
    bool usedUp = false;
    int rewards = 2;

    // Writes the floor and its guardian, the two formations, the chances and then the bags. A
    // formation is a count of slots with an id for each, 0 for an empty one, followed by a counted
    // list of the generals those ids refer to. The two parts are matched by id, not by position.
    Body body() const {
        Body b;
        b.i32(floor).str("铁臂罗汉").i32(45).str(holder).i32(2).i32(2);
        // Mine: slot 0 holds a general with an id beyond int32, slot 4 an id nobody has.
        b.i32(9).i32(9).i64(5000000001LL).i64(0).i64(0).i64(0).i64(77).i64(0).i64(102).i64(0).i64(0);
        // Two generals for three filled slots: 5000000001 and 102 are described here, while 77 in
        // slot 4 is left without a description, so that slot has to stay empty on screen.
        b.i32(2).append(general(5000000001LL, "逍遥子", "daoke")).append(general(102, "林霜", "nvxia"));
        // The guardian's: fewer than nine slots.
        b.i32(12).i32(2).i64(0).i64(301);
        // General 301 stands in slot 1 of the two slots sent, so slots 2 to 8 are absent from the
        // reply rather than sent as 0.
        b.i32(1).append(general(301, "罗汉", "jianke"));
        // The 100 is the total in the "23/100" text. The chances that follow decide the row of
        // icons, and the flag at the end sends the player back to the entry screen.
        b.i32(50).i32(100).i32(chances).i32(used).boolean(usedUp);
        // The count must equal the number of bags the loop writes. Bags differ in their ids and
        // names: bag 0 is 小巧神功袋 and the others are 普通秘籍袋, which is how the tip test tells them
        // apart.
        b.i32(rewards);
        for (int i = 0; i < rewards; ++i) {
            b.i64(9101 + i)
                .i32(9201 + i)
                .i32(0)
                .str(i == 0 ? "小巧神功袋" : "普通秘籍袋")
                .i32(2)
                .i32(0)
                .i32(1);
            b.str("内含神功残页。")
                .str("xiaoqiaoshengongdai")
                .boolean(true)
                .i32(1)
                .i32(1)
                .boolean(false)
                .i64(0);
            b.i32(0)
                .i32(0)
                .i32(20)
                .boolean(false)
                .i32(0)
                .i32(0)
                .str("")
                .i32(0)
                .boolean(true)
                .i32(0)
                .i32(0)
                .i32(0);
        }
        return b;
    }
};

// Fixture for the entry and climb cases. It connects first, sets a known amount of gold, and
// clears the fighter models on both sides of a test, since the animation packer is a singleton
// that outlives each test.
class Tower : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // 100 covers the extra entry at 50; the case that must be refused lowers it to 10 itself.
        GameLayerManager::instance()->m_userData.m_gold = 100;
        // A model file an earlier test could not read is never tried again: start afresh.
        freeModels();
    }
    void TearDown() override {
        // And leave none loaded: a later screen loads them itself, with the pictures of its day.
        freeModels();
        GameTest::TearDown();
    }
    // Frees the four models by file path. A body that uses another model needs its name added
    // here, or that model stays in the shared packer for the tests that follow.
    static void freeModels() {
        for (const char* model : {"daoke", "nvxia", "jianke", "qiangke"})
            Singleton<AnimatePacker>::getInstance()->freeAnimations(fmt::format("fight/npc/{}.xml", model));
    }
    // Gives the last match of findAll, or null when there is none. Callers use it both to reach a
    // layer and to show that none is left.
    template <class T>
    T* top() {
        std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }
    // Queues the state, opens the entry and waits half a second, so the returned layer has already
    // taken its reply in.
    GameTowerLayer* openEntry(const Body& state) {
        server.reply(msg::kTowerEntry, state);
        GameLayerManager::addLayer(GameTowerLayer::create(), false);
        advance(0.5);
        return top<GameTowerLayer>();
    }
    // Like openEntry, but for a chosen group. The result can be null: with usedUp set, the climb
    // has closed itself before the half second is over.
    GameClimbTowerLayer* openClimb(int group, const Climb& climb = Climb()) {
        server.reply(msg::kClimbOpen, climb.body());
        GameLayerManager::addLayer(GameClimbTowerLayer::create(group), false);
        advance(0.5);
        return top<GameClimbTowerLayer>();
    }
    // Finds the button by its caption, so the caption must be the one on screen at that moment,
    // and then gives the request and its answer time to pass.
    void press(std::string_view caption) {
        tap(caption);
        advance(0.4);
    }
    // The "+" beside the entries.
    void tapPlus(GameTowerLayer* entry) {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->parent() == entry->entriesBox()->parent() && b->getButtonLabelText().empty())
                tapMiddle(*this, b);
        }
    }
    // Compares the raw markup, font tags included, so a wrong colour fails as well as a wrong
    // word. A label that exists but is hidden or off the screen does not count.
    bool richShown(const std::string& text) const {
        for (GameLabelTTF* label : findAll<GameLabelTTF>()) {
            if (label->getText() == text && label->isVisibleOnScreen()) return true;
        }
        return false;
    }
};

// ---- The entry screen ----

TEST_F(Tower, OpensFromTheActivityStripWithTheGroupsReached) {
    enterMainScreenWithBattleFeatures(*this);
    openActivityEntry(*this, "爬塔");
    EXPECT_EQ(server.lastRequest(81005), Body().i32(15));
    GameTowerLayer* entry = top<GameTowerLayer>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(server.lastRequest(msg::kTowerEntry), Body());
    // No reply was queued here, so the state is the server's sample, with three lines of text and
    // a top floor of 35. By twenties, 35 lies in the second group, which is why radio 3 stays off.
    EXPECT_EQ(entry->lines().size(), 3u);
    EXPECT_TRUE(richShown("<font color='#E673D7'>今日最高：第35层</font>"));
    EXPECT_TRUE(richShown("<font color='#FF0000'>本周排名：第12名</font>"));
    EXPECT_TRUE(entry->radio(1)->isOn());
    EXPECT_TRUE(entry->radio(2)->isEnabled()) << "top floor 35";
    EXPECT_FALSE(entry->radio(3)->isEnabled());
}

// Runs the entry reply through a table of states and checks the radios, both buttons, the sweep's
// caption and the chosen group. A pending climb or a sweep under way leaves no group chosen.
TEST_F(Tower, TheEntryStateDecidesTheGroupsAndTheWaysIn) {
    struct Case {
        int top, left, pending, sweep;
        int lastGroup;  // the highest group enabled (0: none)
        bool enter, sweepOn;
        const char* sweepCaption;
        int selected;
    };
    // Groups change after every twentieth floor: 20 still gives one group, 21 gives two, and 81
    // and 150 both give five. Top floor 9 leaves the sweep off, and no entries left closes both
    // ways in. A climb pending on floor 12 turns off the radios and the sweep but keeps the way
    // in. A paused sweep can be continued even with no entries left.
    const Case cases[] = {
        {20, 2, 0, 0, 1, true, true, "扫荡", 1},      {21, 2, 0, 0, 2, true, true, "扫荡", 1},
        {81, 2, 0, 0, 5, true, true, "扫荡", 1},      {150, 2, 0, 0, 5, true, true, "扫荡", 1},
        {9, 2, 0, 0, 1, true, false, "扫荡", 1},      {35, 0, 0, 0, 2, false, false, "扫荡", 1},
        {35, 2, 12, 0, 0, true, false, "扫荡", 0},    {35, 2, 0, 1, 2, false, true, "扫荡中", 0},
        {35, 0, 0, 2, 2, false, true, "继续扫荡", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "top " << c.top << " pending " << c.pending << " sweep " << c.sweep);
        GameTowerLayer* entry = openEntry(entryState(c.top, c.left, c.pending, c.sweep));
        for (int g = 1; g <= 5; ++g) EXPECT_EQ(entry->radio(g)->isEnabled(), g <= c.lastGroup) << g;
        EXPECT_EQ(entry->enterButton()->isEnabled(), c.enter);
        EXPECT_EQ(entry->sweepButton()->isEnabled(), c.sweepOn);
        EXPECT_EQ(entry->sweepButton()->getButtonLabelText(), c.sweepCaption);
        EXPECT_EQ(entry->selectedGroup(), c.selected);
        if (c.pending > 0) {
            EXPECT_TRUE(showsText("当前攻打层数：12层"));
        }
        // The old entry has to go before the next case, or its texts and its buttons would still
        // be found.
        GameLayerManager::removeLayer(entry, true);
        advance(0.2);
    }
}

// The entry state is slow: past the wait the player closes the entry and opens it again, slow
// too. The first entry's late state, with a climb pending then, is not taken as the second's,
// which shows its own: no climb pending, the first group chosen, and neither way in open before.
TEST_F(Tower, AClosedEntrysLateStateIsNotTheNextEntrys) {
    // The lambda queues no reply, so each of the two openings can be given its own delayed answer.
    auto openAgain = [this] {
        GameLayerManager::addLayer(GameTowerLayer::create(), false);
        advance(0.5);
    };
    // Both states have top floor 45 and two entries; they differ in the pending floor, 23 against
    // 0. Were the first one taken, the screen would name floor 23 and no group would be chosen.
    askPastTheLock(msg::kTowerEntry, sandbox::frame(msg::kTowerEntry, entryState(45, 2, 23, 0)), openAgain);
    GameLayerManager::removeLayer(top<GameTowerLayer>(), false);
    advance(0.2);
    server.replyAfter(msg::kTowerEntry, 10, sandbox::frame(msg::kTowerEntry, entryState(45, 2, 0, 0)));
    openAgain();
    GameTowerLayer* entry = top<GameTowerLayer>();
    ASSERT_NE(entry, nullptr);
    // About four and a half seconds after reopening, the second state, due after ten, is still on
    // its way, so both buttons must be off. The twelve seconds further down carry the test past
    // it.
    advance(4);
    EXPECT_FALSE(entry->enterButton()->isEnabled()) << "open before the state";
    EXPECT_FALSE(entry->sweepButton()->isEnabled());
    advance(12);
    EXPECT_FALSE(showsText("当前攻打层数：23层"));
    EXPECT_TRUE(entry->radio(1)->isOn());
    EXPECT_EQ(entry->selectedGroup(), 1);
    press("进入");
    EXPECT_EQ(server.lastRequest(msg::kClimbOpen), Body().i32(1));
}

// The state is lost: the price of an extra entry never came, and the "+" offers none at 0.
TEST_F(Tower, ALostEntryStateOffersNoEntryAtAPriceNeverTold) {
    // No answer ever comes, and 25 seconds pass before the tap so that the wait for it is over.
    server.neverReply(msg::kTowerEntry);
    GameLayerManager::addLayer(GameTowerLayer::create(), false);
    advance(25);
    tapPlus(top<GameTowerLayer>());
    advance(0.3);
    EXPECT_TRUE(findAll<GameDialog>().empty());
    EXPECT_EQ(server.count(msg::kTowerBuyEntry), 0);
}

// Top floor 45 lies in the third group, so radio 3 can be tapped. The radios exclude each other,
// and the chosen number travels with the climb's first request.
TEST_F(Tower, AChosenGroupIsWhereTheClimbStartsAndTheEntryGivesWay) {
    GameTowerLayer* entry = openEntry(entryState(45, 2, 0, 0));
    tapMiddle(*this, entry->radio(3));
    EXPECT_EQ(entry->selectedGroup(), 3);
    EXPECT_FALSE(entry->radio(1)->isOn());
    press("进入");
    EXPECT_TRUE(findAll<GameTowerLayer>().empty());
    ASSERT_NE(top<GameClimbTowerLayer>(), nullptr);
    EXPECT_EQ(server.lastRequest(msg::kClimbOpen), Body().i32(3));
}

TEST_F(Tower, AnExtraEntryIsAskedForCheckedAndBought) {
    GameTowerLayer* entry = openEntry(entryState(35, 0, 0, 0));
    tapPlus(entry);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "是否花费<font color='#FFFF00'>50元宝</font>购买进入爬塔次数?");
    // Counted before confirming, because opening the entry has already asked for the state once.
    int asked = server.count(msg::kTowerEntry);
    press("确定");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kTowerBuyEntry), Body());
    EXPECT_EQ(server.count(msg::kTowerEntry), asked + 1) << "the state is asked again";

    // 10 is less than the price of 50. The purchase count stays at 1, the one made above, so the
    // second confirmation sent nothing.
    GameLayerManager::instance()->m_userData.m_gold = 10;
    tapPlus(entry);
    press("确定");
    EXPECT_EQ(server.count(msg::kTowerBuyEntry), 1) << "short of gold: nothing is bought";
}

// ---- The climb ----

TEST_F(Tower, TheClimbShowsTheFloorItsMarkerChancesAndBothFormations) {
    GameClimbTowerLayer* climb = openClimb(3);
    EXPECT_EQ(server.lastRequest(msg::kClimbOpen), Body().i32(3));
    EXPECT_TRUE(richShown(
        "<font color='#ff9900'>第23层   </font><font color='#ffff00'>守关主将：铁臂罗汉 45级</font>"));
    EXPECT_TRUE(showsText("关卡记录保持者：燕南飞"));
    EXPECT_TRUE(showsText("我方阵型：少林罗汉阵"));
    EXPECT_TRUE(climb->marker()->isVisible());
    // The marker rises four units for each floor from the bottom of the bar: floor 23 puts it 92
    // above.
    EXPECT_FLOAT_EQ(climb->marker()->position().y, climb->barBottom() + 4 * 23);
    EXPECT_TRUE(showsText("23/100"));

    // Two chances of three used: two lost icons, then one open.
    auto iconNames = [climb] {
        std::vector<std::string> names;
        auto& cache = engine::TextureCache::instance();
        // Reads the icons in child order and skips children that are not sprites. The texture
        // cache returns the same texture for the same path, so comparing pointers tells which
        // picture is shown; any other picture counts as open.
        for (auto& child : climb->chanceRow()->children()) {
            auto* s = dynamic_cast<engine::Sprite*>(child.get());
            if (!s) continue;
            names.push_back(s->texture() == cache.addImage("climbTower/chance_lose.png") ? "lost" : "open");
        }
        return names;
    };
    EXPECT_EQ(iconNames(), (std::vector<std::string>{"lost", "open", "open"}));
    Climb two;
    two.used = 2;
    // Pushed without a request: the open climb redraws from it, and the row must be replaced, not
    // extended, to end with three icons again.
    server.push(msg::kClimbOpen, two.body());
    advance(0.3);
    EXPECT_EQ(iconNames(), (std::vector<std::string>{"lost", "lost", "open"}));

    // A general with an id beyond int32 stands in slot 0; an unknown id and missing slots stay empty.
    engine::Node* mine = climb->formationBox(true);
    // Figures are tagged with the base plus their slot number, so a missing tag means an empty
    // slot. The id comparison below would fail if the id were cut to 32 bits.
    auto* big = dynamic_cast<GameRoleSprite*>(mine->getChildByTag(GameClimbTowerLayer::kFigureTagBase + 0));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->generalId(), 5000000001LL);
    // Slot 4 names id 77, which no general in the list has. Slot 6 names 102, which is listed, so
    // a figure stands there.
    EXPECT_EQ(mine->getChildByTag(GameClimbTowerLayer::kFigureTagBase + 4), nullptr);
    EXPECT_NE(mine->getChildByTag(GameClimbTowerLayer::kFigureTagBase + 6), nullptr);
    EXPECT_FALSE(big->picture()->isFlipX());
    engine::Node* theirs = climb->formationBox(false);
    auto* guard =
        dynamic_cast<GameRoleSprite*>(theirs->getChildByTag(GameClimbTowerLayer::kFigureTagBase + 1));
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(guard->picture()->isFlipX()) << "the guardians face the player's side";
    EXPECT_EQ(theirs->getChildByTag(GameClimbTowerLayer::kFigureTagBase + 2), nullptr);

    // An empty record holder keeps the label.
    Climb none;
    none.holder = "";
    server.push(msg::kClimbOpen, none.body());
    advance(0.3);
    EXPECT_TRUE(showsText("关卡记录保持者：燕南飞"));
}

TEST_F(Tower, AfterABattleTheClimbGoesOnWithGroupZero) {
    openClimb(3);
    press("爬塔");
    // The fight request carries the floor from the climb's reply, not the group it was opened
    // with.
    EXPECT_EQ(server.lastRequest(msg::kClimbFight), Body().i32(23));
    // The floor's battle covers the climb; closing it brings the climb back.
    while (GameLayerManager::getTopLayer() &&
           !dynamic_cast<GameClimbTowerLayer*>(GameLayerManager::getTopLayer())) {
        GameLayerManager::removeToplayer(true);
        advance(0.3);
    }
    advance(0.3);
    // The climb was opened with group 3, yet it asks again with 0 once it is uncovered.
    EXPECT_EQ(server.lastRequest(msg::kClimbOpen), Body().i32(0));
}

// The bags are children of the column, tagged by their index. A second tap has to replace the
// first tip, so exactly one details layer may remain and the climb's tip must be the new one.
TEST_F(Tower, TouchingTwoBagsInTurnLeavesOnlyTheSecondTip) {
    GameClimbTowerLayer* climb = openClimb(1);
    tapMiddle(*this, climb->column()->getChildByTag(0));
    ASSERT_NE(climb->tip(), nullptr);
    EXPECT_NE(climb->tip()->text().find("小巧神功袋"), std::string::npos);
    tapMiddle(*this, climb->column()->getChildByTag(1));
    ASSERT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u);
    EXPECT_NE(climb->tip()->text().find("普通秘籍袋"), std::string::npos);
    // A bag without a reward item shows nothing.
    GameLayerManager::removeLayer(climb, true);
    advance(0.2);
}

// Opens the three dialogs one after another. Each is closed before the next button is pressed,
// since a dialog lies over the climb's buttons.
TEST_F(Tower, TheRecordTheStrategyAndTheRulesOpenInScrollDialogs) {
    openClimb(1);
    press("挑战记录");
    ASSERT_NE(top<GameScrollViewDialog>(), nullptr);
    EXPECT_EQ(top<GameScrollViewDialog>()->title(), "个人挑战记录");
    EXPECT_EQ(top<GameScrollViewDialog>()->textLabel()->getText(),
              "第21层：胜，用时12回合\n\n第22层：胜，用时15回合\n\n第23层：败\n\n");
    GameLayerManager::removeToplayer(true);
    advance(0.2);
    press("爬塔攻略");
    EXPECT_EQ(server.lastRequest(msg::kClimbStrategy), Body().i32(23));
    ASSERT_NE(top<GameScrollViewDialog>(), nullptr);
    EXPECT_EQ(top<GameScrollViewDialog>()->title(), "爬塔第23层攻略");
    // Each name under 最近击败 is followed by a line break and 18 spaces that line up the next one, so
    // the expected text ends with an indent that has no name after it.
    EXPECT_EQ(top<GameScrollViewDialog>()->textLabel()->getText(),
              "首次击败：燕南飞（第14回合）\n最佳击败：慕容秋（第9回合）\n最近击败：铁掌龙（第11回合）\n" +
                  std::string(18, ' ') + "沈青衣（第13回合）\n" + std::string(18, ' '));
    GameLayerManager::removeToplayer(true);
    advance(0.2);
    press("说明");
    EXPECT_EQ(top<GameScrollViewDialog>()->title(), "爬塔说明");
}

// Each of the climb's answers is slow: past the wait the player closes the climb and opens it
// again. The closed climb's late record or strategy opens no pop-up over the new one, and its late
// end never closes it.
TEST_F(Tower, AClosedClimbsLateAnswersLeaveTheNextClimbAlone) {
    struct Case {
        int id;
        const char* button;
    };
    for (Case c : {Case{msg::kClimbRecord, "挑战记录"}, Case{msg::kClimbStrategy, "爬塔攻略"},
                   Case{msg::kClimbEnd, "结束爬塔"}}) {
        SCOPED_TRACE(c.button);
        GameClimbTowerLayer* climb = openClimb(1);
        ASSERT_NE(climb, nullptr);
        // The answer is due after 25 seconds. The press and the wait take about 21.4, closing and
        // reopening bring it to about 22.2, and the last five seconds pass 25 while the new climb
        // is open.
        server.replyAfter(c.id, 25, server.samples().repliesTo(c.id).at(0));
        press(c.button);
        advance(21);
        tap(climb->closeButton());
        advance(0.3);
        openClimb(1);
        advance(5);
        EXPECT_EQ(top<GameScrollViewDialog>(), nullptr) << "the closed climb's pop-up over the new one";
        EXPECT_NE(top<GameClimbTowerLayer>(), nullptr) << "the closed climb's end closed the new one";
        while (GameLayerManager::getTopLayer()) GameLayerManager::removeToplayer(true);
        advance(4);
    }
}

TEST_F(Tower, UsedUpEntriesHandTheClimbBackToTheEntryScreen) {
    // The flag comes with an otherwise normal floor, so the flag alone sends the player back.
    // openClimb's result is ignored because the climb is already gone.
    Climb done;
    done.usedUp = true;
    openClimb(1, done);
    EXPECT_TRUE(findAll<GameClimbTowerLayer>().empty());
    EXPECT_NE(top<GameTowerLayer>(), nullptr);
    EXPECT_TRUE(showsText("今天攻塔次数已用完"));
}

TEST_F(Tower, GivingUpTheClimbClosesIt) {
    openClimb(1);
    press("结束爬塔");
    EXPECT_EQ(server.lastRequest(msg::kClimbEnd), Body());
    // The climb closes on the server's answer to the request, which arrives within the wait inside
    // press.
    EXPECT_TRUE(findAll<GameClimbTowerLayer>().empty());
    EXPECT_TRUE(showsText("你已放弃此次爬塔"));
}

// ---- The sweep ----

class Sweep : public Tower {
protected:
    // Queues no reply of its own: the sweep opens on whatever the test has set for kSweepOpen, or
    // on the server's sample.
    GameSweepTowerLayer* openSweep(int group) {
        GameLayerManager::addLayer(GameSweepTowerLayer::create(group), false);
        advance(0.5);
        return top<GameSweepTowerLayer>();
    }
    // Taps the button by its node, not its caption, because the same button starts, pauses and
    // continues the sweep as the state changes.
    void pressSweep(GameSweepTowerLayer* sweep) {
        tapMiddle(*this, sweep->sweepButton());
        advance(0.3);
    }
};

// Presses one button three times and follows the state round from idle to sweeping, paused and
// sweeping again. The start request carries the first floor to sweep, here 1, not the group 2 that
// was opened.
TEST_F(Sweep, StartsPausesAndContinuesAsItsStateSays) {
    GameSweepTowerLayer* sweep = openSweep(2);
    EXPECT_EQ(server.lastRequest(msg::kSweepOpen), Body().i32(2));
    EXPECT_TRUE(
        richShown("从 <font color='#FF0000'>【1】层</font> 开始扫荡至 <font color='#FF0000'>【5】层</font>"));
    EXPECT_EQ(sweep->sweepButton()->getButtonLabelText(), "开始扫荡");

    pressSweep(sweep);
    EXPECT_EQ(server.lastRequest(msg::kSweepStart), Body().i32(1));
    EXPECT_EQ(sweep->state(), GameSweepTowerLayer::kSweeping);
    EXPECT_EQ(sweep->sweepButton()->getButtonLabelText(), "暂停扫荡");
    EXPECT_TRUE(sweep->coolDownBox()->isVisible());
    EXPECT_TRUE(showsText("扫荡进行中…… 当前进度【1】层")) << "the sample's first floor report";

    pressSweep(sweep);
    EXPECT_EQ(server.count(msg::kSweepPause), 1);
    EXPECT_EQ(sweep->state(), GameSweepTowerLayer::kPaused);
    EXPECT_EQ(sweep->sweepButton()->getButtonLabelText(), "继续扫荡");
    EXPECT_FALSE(sweep->coolDownBox()->isVisible());
    EXPECT_EQ(sweep->progressLabel()->string(), "") << "pausing clears the progress";

    pressSweep(sweep);
    EXPECT_EQ(server.count(msg::kSweepContinue), 1);
    EXPECT_EQ(sweep->state(), GameSweepTowerLayer::kSweeping);
    EXPECT_EQ(sweep->sweepButton()->getButtonLabelText(), "暂停扫荡");
    EXPECT_TRUE(sweep->coolDownBox()->isVisible());
    EXPECT_EQ(sweep->progressLabel()->string(), "") << "continuing waits for the next report";
}

TEST_F(Sweep, BeforeItsStateArrivesTheButtonSendsNothing) {
    server.replyAfter(msg::kSweepOpen, 5.0, sandbox::Frame{msg::kSweepOpen, Body(), 0});
    GameSweepTowerLayer* sweep = openSweep(1);
    // Calls the handler directly, less than a second after opening and well before the state due
    // at five, so the handler itself has to refuse.
    sweep->sweepBtnCallBack(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kSweepStart), 0);
}

TEST_F(Sweep, TheGuardiansListFromTheTopAndReportsGrowAtTheBottom) {
    GameSweepTowerLayer* sweep = openSweep(1);
    engine::Node* list = sweep->guardianView()->container();
    engine::Label* first = labelShowing("第【1】层：山贼喽啰   LV20");
    engine::Label* last = labelShowing("第【5】层：峨眉师太   LV28");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->parent(), list);
    // The vertical axis points up, so the first floor's greater y puts it above the last one.
    EXPECT_GT(first->position().y, last->position().y);

    engine::Node* reports = sweep->reportView()->container();
    std::size_t before = reports->children().size();
    EXPECT_EQ(before, 2u) << "the title and the rules";
    // A report holds the floor, the guardian and the items won. It becomes one new label, added as
    // the last child and placed at height 0, with the earlier texts above it.
    server.push(msg::kSweepProgress, Body().i32(3).str("铁臂罗汉").str("金创药x1"));
    advance(0.3);
    ASSERT_EQ(reports->children().size(), 3u);
    auto* newest = dynamic_cast<GameLabelTTF*>(reports->children().back().get());
    EXPECT_EQ(newest->getText(), "<font color='#FFFF00'>  第【3】层: 铁臂罗汉\n  获得物品:</font> 金创药x1");
    EXPECT_FLOAT_EQ(newest->position().y, 0);
    EXPECT_GT(reports->children()[0]->position().y, reports->children()[1]->position().y);
}

TEST_F(Sweep, TheLastFloorEndsTheSweepAndFinishingAtOnceIsPaidFor) {
    GameSweepTowerLayer* sweep = openSweep(1);
    pressSweep(sweep);
    // The sample's sweep runs from floor 1 to 5, so a report for floor 5 is the last one. The
    // button shows the end and is turned off, while the state value is left as it was.
    server.push(msg::kSweepProgress, Body().i32(5).str("峨眉师太").str("如意神功袋"));
    advance(0.3);
    EXPECT_EQ(sweep->sweepButton()->getButtonLabelText(), "已扫完");
    EXPECT_FALSE(sweep->sweepButton()->isEnabled());
    EXPECT_EQ(sweep->state(), GameSweepTowerLayer::kSweeping) << "the state stays";

    GameSweepTowerLayer* again = nullptr;
    GameLayerManager::removeLayer(sweep, true);
    advance(0.2);
    // A sweep already under way: the third and fifth numbers, 1800 and 1, are 0 in the idle states
    // further down. The 30 is the price the dialog quotes.
    server.reply(msg::kSweepOpen, Body().i32(1).i32(5).i32(1800).i32(30).i32(1).i32(0));
    again = openSweep(1);
    ASSERT_TRUE(again->coolDownBox()->isVisible());
    tapMiddle(*this, again->coolDownBox()->getClearButton());
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "是否花费<font color='#FFFF00'>30元宝</font>加速扫荡？");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kSweepFinish), Body());
    EXPECT_EQ(again->sweepButton()->getButtonLabelText(), "已扫完");
    EXPECT_EQ(again->progressLabel()->string(), "扫荡已结束……");
}

// The first group's sweep state is slow: past the wait the player closes the sweep and sweeps the
// second group from the entry screen, slow too. The first state's floors are not drawn as the
// second's, whose start would then sweep from the first group's floor.
TEST_F(Sweep, AClosedSweepsLateStateIsNotTheNextGroups) {
    GameSweepTowerLayer* first = nullptr;
    // This late state covers floors 1 to 20 and the next one 41 to 45, so the floor in the start
    // request shows which of the two was used.
    askPastTheLock(msg::kSweepOpen,
                   sandbox::frame(msg::kSweepOpen, Body().i32(1).i32(20).i32(0).i32(30).i32(0).i32(0)),
                   [&] { first = openSweep(1); });
    GameLayerManager::removeLayer(first, false);
    advance(0.2);
    // Top floor 45 is needed for radio 3 to be enabled.
    GameTowerLayer* entry = openEntry(entryState(45, 2, 0, 0));
    tapMiddle(*this, entry->radio(3));
    server.replyAfter(msg::kSweepOpen, 10,
                      sandbox::frame(msg::kSweepOpen, Body().i32(41).i32(45).i32(0).i32(30).i32(0).i32(0)));
    press("扫荡");
    advance(4);
    GameSweepTowerLayer* sweep = top<GameSweepTowerLayer>();
    ASSERT_NE(sweep, nullptr);
    // Pressed before the second state is due, so it must send nothing. Had the first state been
    // taken, this press would start from floor 1 and the later one would pause.
    pressSweep(sweep);
    advance(12);
    pressSweep(sweep);
    EXPECT_EQ(server.lastRequest(msg::kSweepOpen), Body().i32(3));
    EXPECT_EQ(server.count(msg::kSweepStart), 1) << "started on another group's state";
    EXPECT_EQ(server.lastRequest(msg::kSweepStart), Body().i32(41));
    EXPECT_TRUE(richShown(
        "从 <font color='#FF0000'>【41】层</font> 开始扫荡至 <font color='#FF0000'>【45】层</font>"));
}

TEST(TowerGroups, TheTopFloorOpensTheGroupsUpToItsOwn) {
    EXPECT_EQ(tower::highestGroup(0), 1);
    EXPECT_EQ(tower::highestGroup(20), 1);
    EXPECT_EQ(tower::highestGroup(21), 2);
    EXPECT_EQ(tower::highestGroup(81), 5);
    // A top floor far beyond the last group is held at 5 instead of giving a group that has no
    // radio.
    EXPECT_EQ(tower::highestGroup(2000000000), 5);
}

}  // namespace
}  // namespace game::test
