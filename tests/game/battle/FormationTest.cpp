// The formation screen played as a player does: the tabs and the formation in use, the heading
// and conditions, generals dragged onto, between and off the grid with the bytes each move
// sends, the three buttons, and the cool-down with its paid clear.
#include <gtest/gtest.h>

#include "battle/matrix/GameMatrixLayer.h"
#include "battle/tower/GameRoleSprite.h"
#include "common/GameLayerManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "game/battle/BattleTest.h"
#include "sandbox/Frame.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UITimeController.h"

namespace game::test::battle {
namespace {

// Drives a GameMatrixLayer with touches and a stepped clock against scripted server replies, then
// checks the requests sent, the texts shown and the layer's own state. FormationPlan and its
// writers build the 810000 list; the fixture registers that reply, opens the layer and turns slot
// and frame numbers into screen points. The reply must be registered before the layer is added, as
// opening it asks for the list. The layer gets a pointer to the fixture's generals, so changed
// deployed flags can be read there. Slots are 0-based in plans and layer but 1-based in requests.
struct FormationPlan {
    int id = 9;
    std::string name = "少林阵";
    bool learned = true, inUse = false;
    int level = 3;
    std::string text = "以守为攻。";
    int meridian = 12;
    bool met = true;
    int cost = 3000;
    // A positive number is the general standing there, 0 an open empty slot and -1 a closed one.
    // By default slots 0, 3 and 4 are taken, 1 and 6 are free, and 2, 5, 7 and 8 are closed.
    std::vector<long long> slots{101, 0, -1, 102, 103, -1, 0, -1, -1};
};

// Field order is the wire format, and the slot count goes ahead of the 64-bit ids. The list and
// the upgrade reply share this writer, so a change here alters both.
void writeFormation(Body& b, const FormationPlan& f) {
    b.i32(f.id).str(f.name).boolean(f.learned).boolean(f.inUse).i32(f.level).str(f.text).i32(f.meridian);
    b.boolean(f.met).i32(f.cost).i32(static_cast<int>(f.slots.size()));
    for (long long id : f.slots) b.i64(id);
}

// The queue's state follows the formations here, while the upgrade reply puts it in front of its
// single formation. timeLeft is in milliseconds.
Body formationList(const std::vector<FormationPlan>& list, bool open = true, long long timeLeft = 0) {
    Body b;
    b.i32(static_cast<int>(list.size()));
    for (const FormationPlan& f : list) writeFormation(b, f);
    b.boolean(open).i64(timeLeft);
    return b;
}

// Ids run from 101 and names from 侠1, so general 104 is 侠4. With the default slots, 101 to 103
// stand on the grid and the rest are unplaced.
std::vector<GeneralDto> someGenerals(int n) {
    const char* const models[] = {"daoke", "nvxia", "jianke", "qiangke"};
    std::vector<GeneralDto> list;
    for (int i = 0; i < n; ++i) {
        GeneralDto g;
        g.m_generalId = 101 + i;
        g.m_name = "侠" + std::to_string(i + 1);
        g.m_headImage = "nanxia";
        // Four models are shared out in turn, so the fifth general has the first one's model
        // again.
        g.m_generalText49 = models[i % 4];
        list.push_back(g);
    }
    return list;
}

class Formation : public BattleTest {
protected:
    GameMatrixLayer* open(const std::vector<FormationPlan>& list, bool queueOpen = true,
                          long long timeLeft = 0) {
        connect();
        server.reply(810000, formationList(list, queueOpen, timeLeft));
        GameMatrixLayer* layer = GameMatrixLayer::create(&generals);
        GameLayerManager::addLayer(layer, false);
        // Half a second of frames lets the list arrive and the grid be drawn before a test looks
        // at either.
        advance(0.5);
        return layer;
    }
    // Drags from one design point to another, as a finger does.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        auto& touches = engine::Director::instance().touchDispatcher();
        engine::Touch touch(1, from);
        touches.touchBegan(&touch);
        // Five equal steps, the last exactly on the target. The cast keeps i / 5 from being an
        // integer division, which would leave the finger at the start until the last step.
        for (int i = 1; i <= 5; ++i) {
            touch.moveTo(from + (to - from) * (static_cast<float>(i) / 5));
            touches.touchMoved(&touch);
        }
        touches.touchEnded(&touch);
        advance(0.1);
    }
    // rise lifts the point above the slot's own spot, so that a touch lands on the body of the
    // figure standing there.
    engine::Vec2 worldOfSlot(GameMatrixLayer* layer, int slot, float rise = 0) {
        return layer->content()->convertToWorldSpace(GameMatrixLayer::slotPoint(slot) +
                                                     engine::Vec2(0, rise));
    }
    engine::Vec2 frameCentre(GameMatrixLayer* layer, int frame) {
        engine::Node* f = nullptr;
        for (engine::Sprite* s : findAll<engine::Sprite>()) {
            // The tag alone could match a sprite elsewhere, so the sprite must also sit exactly
            // two levels below this layer.
            if (s->tag() == GameMatrixLayer::kFirstFrameTag + frame && s->parent() &&
                s->parent()->parent() == layer)
                f = s;
        }
        EXPECT_NE(f, nullptr);
        // Without a match the expectation has already failed, and the zero point only lets the
        // test run on without a null access.
        return f ? f->convertToWorldSpace({f->contentSize().width / 2, f->contentSize().height / 2})
                 : engine::Vec2{};
    }
    // Gives null both for a slot with no figure and for a child of another type, so tests can use
    // it to check that a slot is empty.
    GameRoleSprite* figureAt(GameMatrixLayer* layer, int slot) {
        return dynamic_cast<GameRoleSprite*>(
            layer->content()->getChildByTag(GameMatrixLayer::kFigureTagBase + slot));
    }
    std::vector<GeneralDto> generals = someGenerals(9);
};

TEST_F(Formation, ShowsTheFormationInUseWithItsGridAndTheUnplacedGenerals) {
    FormationPlan inUse;
    inUse.inUse = true;
    generals[3].m_kind = GeneralDto::kSimple;
    generals[3].m_simpleText = "jianke";
    // Both flags start out wrong on purpose: 101 stands on the grid but is marked free, and 106 is
    // marked deployed but stands nowhere. Opening the screen has to correct them from the
    // formation in use.
    generals[0].m_deployed = false;
    generals[5].m_deployed = true;
    GameMatrixLayer* layer = open(
        {FormationPlan{10, "六脉阵", true, false, 1}, inUse, FormationPlan{11, "星光阵", false, false, 0}});
    // The list is asked for with an empty body.
    EXPECT_EQ(server.lastRequest(810000), Body());
    ASSERT_NE(layer->selected(), nullptr);
    // The formation in use is second in the list, so a screen that simply took the first entry
    // would show 10 instead of 9.
    EXPECT_EQ(layer->selected()->m_id, 9) << "the one in use is shown";
    EXPECT_TRUE(showsText("使用中"));
    EXPECT_TRUE(showsText("六脉阵"));
    EXPECT_EQ(layer->tab(2)->getLabel()->color(), (engine::Color3B{255, 0, 0})) << "not learned: red";
    EXPECT_TRUE(showsText("少林阵")) << "the heading";
    // At level 3 the next larger line-up is the one of level 5, not of level 4.
    EXPECT_TRUE(showsText("提示：升级到5级可布阵4人"));
    EXPECT_TRUE(showsText("奇经八脉12级(已达成)"));
    int markers = 0;
    // Open slots are 0, 1, 3, 4 and 6, which makes five markers, under the figures as well as on
    // the free slots.
    for (int k = 0; k < 9; ++k)
        markers += layer->content()->getChildByTag(GameMatrixLayer::kMarkerTagBase + k) ? 1 : 0;
    EXPECT_EQ(markers, 5) << "every slot but the closed ones";
    ASSERT_NE(figureAt(layer, 0), nullptr);
    EXPECT_EQ(figureAt(layer, 0)->generalId(), 101);
    EXPECT_EQ(figureAt(layer, 4)->generalId(), 103);
    EXPECT_EQ(figureAt(layer, 1), nullptr) << "an open slot shows only its marker";
    EXPECT_TRUE(showsText("侠4")) << "the first unplaced general heads the column";
    EXPECT_TRUE(showsText("侠9")) << "six unplaced generals fit in seven frames";
    EXPECT_TRUE(generals[0].m_deployed);
    EXPECT_FALSE(generals[5].m_deployed) << "no longer standing in the formation in use";

    // Eleven generals less the three placed leave eight, 104 to 111. The seven frames end at 110,
    // which is 侠10.
    generals = someGenerals(11);
    GameLayerManager::removeLayer(layer, false);
    // This list has a single formation, so the screen has to fill its column again from the longer
    // list of generals.
    layer = open({inUse});
    EXPECT_TRUE(showsText("侠10"));
    EXPECT_FALSE(showsText("侠11")) << "the eighth unplaced general has no frame";
}

TEST_F(Formation, TheHeadingAndConditionsFollowTheLevel) {
    struct Case {
        int level;
        bool learned;
        std::vector<const char*> shown;
        // Whether the upgrade button's own visible flag is set. It stays set for a formation not
        // learned, where the tap is what must do nothing.
        bool upgradeShown;
    } cases[] = {
        {1, true, {"提示：升级到2级可布阵3人"}, true},
        {12, true, {"提示：升级到10级可布阵5人", "消耗修为3000(未达成)"}, true},
        {20, true, {"等级已达上限"}, false},
        {0, false, {"开启条件:", "奇经八脉12级"}, true},
    };
    // Far below the default cost of 3000, so the level 12 case shows the cost as not met.
    GameLayerManager::instance()->m_userData.m_cultivation = 100;
    for (const Case& c : cases) {
        FormationPlan f;
        f.inUse = true;
        f.level = c.level;
        f.learned = c.learned;
        GameMatrixLayer* layer = open({f});
        for (const char* text : c.shown) EXPECT_TRUE(showsText(text)) << c.level << " " << text;
        auto* upgrade = dynamic_cast<UIButtonObject*>(layer->getChildByTag(GameMatrixLayer::kUpgradeTag));
        ASSERT_NE(upgrade, nullptr);
        EXPECT_EQ(upgrade->isVisible(), c.upgradeShown) << c.level;
        if (!c.learned) {
            // The three buttons' requests are added up before the taps and compared after them, so
            // a request from any one of them makes the sums differ.
            int lists = server.count(810001) + server.count(810002) + server.count(810004);
            tap("使用此阵");
            tap("全部下阵");
            tap("升级");
            advance(0.2);
            EXPECT_EQ(server.count(810001) + server.count(810002) + server.count(810004), lists)
                << "a formation not learned offers no button";
        }
        // The layer goes before the next case opens its own; otherwise a text left from this level
        // could satisfy the next level's check.
        GameLayerManager::removeLayer(layer, false);
        advance(0.1);
    }
}

TEST_F(Formation, GeneralsAreDraggedOntoBetweenAndOffTheGrid) {
    FormationPlan f;
    f.inUse = true;
    GameMatrixLayer* layer = open({f});

    // A head from the column onto the open slot 2.
    drag(frameCentre(layer, 0), worldOfSlot(layer, 1));
    // The body is the formation id, the target slot counted from 1 and the general's id: index 1
    // in the layer goes out as 2.
    EXPECT_EQ(server.lastRequest(810003), Body().i32(9).i32(2).i64(104));
    EXPECT_EQ(layer->selected()->m_slots[1], 104);
    ASSERT_NE(figureAt(layer, 1), nullptr);
    EXPECT_TRUE(generals[3].m_deployed);

    // A figure onto an occupied slot: the two swap, one request for the target slot.
    int places = server.count(810003);
    // Picks up 101 from slot 0 and drops it on 102 in slot 3. Both points are raised, as the
    // finger holds and meets figures, not the ground.
    drag(worldOfSlot(layer, 0, 70), worldOfSlot(layer, 3, 90));
    EXPECT_EQ(server.count(810003), places + 1);
    EXPECT_EQ(server.lastRequest(810003), Body().i32(9).i32(4).i64(101));
    // The displaced 102 moves to slot 0 in the layer although no request names it. One message
    // stands for the whole swap.
    EXPECT_EQ(layer->selected()->m_slots[0], 102);
    EXPECT_EQ(layer->selected()->m_slots[3], 101);

    // A tap on a figure moves nothing and sends nothing.
    places = server.count(810003);
    // Pressed and released on the same figure without a drag. Taking this for a drop would send a
    // request for a general who never moved.
    tap(worldOfSlot(layer, 4, 60));
    advance(0.1);
    EXPECT_EQ(server.count(810003), places);
    EXPECT_EQ(layer->selected()->m_slots[4], 103);

    // A figure dropped away from the grid leaves it.
    drag(worldOfSlot(layer, 4, 70), {60, 600});
    // A general id of -1 in the request empties the slot. In the layer the slot becomes 0, as -1
    // there would mean closed.
    EXPECT_EQ(server.lastRequest(810003), Body().i32(9).i32(5).i64(-1));
    EXPECT_EQ(layer->selected()->m_slots[4], 0);
    EXPECT_EQ(figureAt(layer, 4), nullptr);

    // A head on a closed slot, or nowhere, slides back and sends nothing.
    places = server.count(810003);
    // Index 2 is closed in the default slots, so the drop has to be refused although it lands on
    // the grid.
    drag(frameCentre(layer, 0), worldOfSlot(layer, 2));
    drag(frameCentre(layer, 0), {300, 600});
    EXPECT_EQ(server.count(810003), places);
    // Gives the head time to slide back before the column is read. 103 was taken off slot 4 just
    // above, so 侠3 is unplaced again.
    advance(0.6);
    EXPECT_TRUE(showsText("侠3")) << "back in the column";
}

TEST_F(Formation, UsingEmptyingAndUpgradingSendTheirRequests) {
    FormationPlan used;
    used.inUse = true;
    FormationPlan other{10, "六脉阵", true, false, 1};
    // Only slot 1 is taken, which lets the emptying below be told apart from the closed slots
    // around it.
    other.slots = {0, 105, -1, 0, -1, -1, 0, -1, -1};
    GameMatrixLayer* layer = open({used, other});
    // A tap on a tab only selects; the formation in use changes with the request that follows.
    tap("六脉阵");
    advance(0.1);
    EXPECT_EQ(layer->selected()->m_id, 10);
    tap("使用此阵");
    advance(0.1);
    EXPECT_EQ(server.lastRequest(810001), Body().i32(10));
    // The heading now belongs to 六脉阵, so this name can only come from the first tab, which read
    // 使用中 while its formation was in use.
    EXPECT_TRUE(showsText("少林阵")) << "the old one's tab has its name again";
    EXPECT_TRUE(layer->formations()[1].m_inUse);
    EXPECT_FALSE(layer->formations()[0].m_inUse);

    tap("全部下阵");
    advance(0.1);
    EXPECT_EQ(server.lastRequest(810002), Body().i32(10));
    EXPECT_EQ(layer->selected()->m_slots[1], 0);
    EXPECT_EQ(layer->selected()->m_slots[2], -1) << "closed slots stay closed";

    FormationPlan upgraded = other;
    upgraded.level = 2;
    upgraded.name = "六脉阵";
    Body reply;
    // The queue's flag and time come first here, then the formation, the reverse of the list's
    // order.
    reply.boolean(false).i64(90000);
    writeFormation(reply, upgraded);
    server.reply(810004, reply);
    tap("升级");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(810004), Body().i32(10));
    EXPECT_EQ(layer->selected()->m_level, 2);
    // Level 2 already has the hint for level 5, as level 1's goal of three generals has been
    // reached.
    EXPECT_TRUE(showsText("提示：升级到5级可布阵4人"));
    EXPECT_TRUE(layer->countdown()->isVisible());
    // 90000 ms less the 0.3 s just stepped leaves 89.7 s, read as 89.
    EXPECT_EQ(layer->countdown()->getTimeValue(), 89) << "counting from 90 s";
}

TEST_F(Formation, TheCoolDownIsRedWhileClosedAndItsClearIsPaidAfterTheQuestion) {
    // The queue is closed with 125 s left, so the countdown shows as soon as the screen opens.
    GameMatrixLayer* layer = open({FormationPlan{9, "少林阵", true, true}}, false, 125000);
    UITimeController* box = layer->countdown();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(layer->queue().open, false);
    GameLayerManager::instance()->m_userData.m_gold = 1000;
    server.reply(100602, Body().i32(30));
    server.reply(100603, Body());
    engine::Node* clear = nullptr;
    // The clear button is found by its place inside the countdown box, as it is not reached by a
    // text or a tag here.
    for (UIButtonObject* b : findAll<UIButtonObject>())
        if (box->isAncestorOf(b)) clear = b;
    ASSERT_NE(clear, nullptr);
    tapNode(clear);
    advance(0.3);
    // The first tap only asks for the price. Payment goes out as 100603 with the same two numbers,
    // after the player has confirmed the 30.
    EXPECT_EQ(server.lastRequest(100602), Body().i32(3).i32(0));
    EXPECT_TRUE(showsText("30元宝"));
    tap("确定");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(100603), Body().i32(3).i32(0));
    EXPECT_FALSE(box->isVisible());
    int quotes = server.count(100602);
    // The button still exists inside the hidden box, so the tap is aimed at its old place and must
    // not ask for a price again.
    tapNode(clear);
    advance(0.2);
    EXPECT_EQ(server.count(100602), quotes) << "a hidden box takes no taps";
}

// Another screen's clear of its own queue is slow and that screen is closed; its late answer,
// which names no queue, comes while the formations are shown and leaves their time running.
TEST_F(Formation, AnotherScreensLateClearLeavesTheCountdownRunning) {
    connect();
    GameLayerManager::instance()->m_userData.m_gold = 1000;
    // The other screen's clear is sent before this screen exists, so its answer is still on the
    // way when the formations open.
    clearElsewherePastTheLock();
    server.reply(810000, formationList({FormationPlan{9, "少林阵", true, true}}, false, 125000));
    GameMatrixLayer* layer = GameMatrixLayer::create(&generals);
    GameLayerManager::addLayer(layer, false);
    // Five seconds let the late answer arrive and take only a small part of the 125 s, so a hidden
    // countdown would mean that the answer had stopped it.
    advance(5);
    EXPECT_TRUE(layer->countdown()->isVisible());
}

TEST_F(Formation, UnderTheGuideTheFirstFrameAndTheCentreSlotArePointedOut) {
    connect();
    // The guide step and the guide's layer are in place before the screen opens, so that it finds
    // the guide running when it reports its points.
    GameLayerManager::instance()->m_userData.m_guideStep = "17";
    GameGuideCache::sharedGuideCache();
    GameNewbieGuideManager::m_instance->m_isShow = true;
    GameNewbieGuideManager::addLayer(GameLayer::create());
    GameMatrixLayer* layer = open({FormationPlan{9, "少林阵", true, true}});
    EXPECT_EQ(GameGuideCache::getRectPoint(GameMatrixLayer::kGuideFrameKey), frameCentre(layer, 0));
    // Slot 4 is the middle one of nine counted from 0, and the point is the slot's own, without a
    // rise.
    EXPECT_EQ(GameGuideCache::getRectPoint(GameMatrixLayer::kGuideCentreKey), worldOfSlot(layer, 4));
    // The cache is shared by the whole program. Purging it keeps these points from the tests that
    // follow, and the checks above are EXPECTs, so it runs even when they fail.
    GameGuideCache::purgeSharedGuideCache();
}

// The list is slow: the player closes the screen and opens it again. The closed screen's late
// list never redraws the tabs of the screen opened since over its own list.
TEST_F(Formation, AClosedScreensLateListNeverRedrawsTheNextScreen) {
    connect();
    GameMatrixLayer* first = GameMatrixLayer::create(&generals);
    // The closed screen's list has one formation, the next screen's has two with another in use.
    // Had the late list been applied, both the name and the count below would be wrong.
    askPastTheLock(810000, sandbox::Frame{810000, formationList({FormationPlan{9, "少林阵", true, true}}), 0},
                   [first] { GameLayerManager::addLayer(first, false); });
    GameLayerManager::removeLayer(first, false);
    advance(0.5);
    GameMatrixLayer* layer = open({FormationPlan{9, "少林阵"}, FormationPlan{10, "武当阵", true, true}});
    // Long enough for the first screen's answer to come in after the second has drawn its own
    // list.
    advance(6);
    ASSERT_NE(layer->selected(), nullptr);
    EXPECT_EQ(layer->selected()->m_name, "武当阵");
    EXPECT_EQ(layer->formations().size(), 2u);
}

TEST_F(Formation, NothingHappensBeforeTheListComes) {
    connect();
    // The list is held back for 5 s, while the taps and the drag below are done within the first
    // second or so.
    server.replyAfter(810000, 5.0, sandbox::Frame{810000, formationList({FormationPlan{}}), 0});
    GameMatrixLayer* layer = GameMatrixLayer::create(&generals);
    GameLayerManager::addLayer(layer, false);
    advance(0.5);
    tap("使用此阵");
    tap("全部下阵");
    tap("升级");
    // A drag from the column's side to the grid with no general loaded; it must neither crash nor
    // send a placement.
    drag({900, 500}, {480, 220});
    advance(0.2);
    for (int id : {810001, 810002, 810003, 810004}) EXPECT_EQ(server.count(id), 0) << id;
}

}  // namespace
}  // namespace game::test::battle
