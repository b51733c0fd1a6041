// The result panel: its texts, reward cells without gaps, its buttons and the report link.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteFrameCache.h"

#include "base/GamePasteboard.h"
#include "base/JavaPart.h"
#include "battle/result/GameFightResult.h"
#include "engine/input/Clipboard.h"
#include "engine/java/DesktopJavaBridge.h"
#include "entry/platform/ZorpHelper.h"
#include "game/battle/BattleTest.h"

namespace game::test::battle {
namespace {

// How far an item's label may sit from a fixed reward's in the same row: half the difference
// between the reward cell and the icon, whatever size the pictures have.
float labelOffset() {
    // A missing frame counts as height 0 and gives 64 / 2 + 0.5 = 32.5; a cell 90 high gives 26 /
    // 2 + 0.5 = 13.5. The last 0.5 is slack for rounding.
    engine::SpriteFrame* cell = engine::SpriteFrameCache::instance().spriteFrameByName("1_52.png");
    float cellHeight = cell ? cell->originalSize().height : 0;
    return std::abs(cellHeight - 64) / 2 + 0.5f;
}

// The duel's operations are replaced by a single one, which the hidden-panel test later expects to
// find still waiting.
RecordPlan oneBlowRecord() {
    RecordPlan r = duel();
    r.ops = {{.type = 1, .actorSlot = 1, .targetSide = 2, .targetSlot = 1, .states = {{2, 1, 1, 10}}}};
    return r;
}

class FightResultTest : public BattleTest {
protected:
    // Plays the record until the result panel is up. A panel that stays hidden is recorded as a
    // failure but does not stop the caller, since a fatal gtest assertion cannot be used in a
    // function that returns a value.
    GameFight* finished(const RecordPlan& r, int id = 800000) {
        GameFight* fight = push(r, id);
        advance(6);
        EXPECT_TRUE(resultPanel(fight)->isVisible());
        return fight;
    }
    // The point lies at half the label's width and at its full height, so it is the middle of one
    // edge and not the true centre. A missing label fails the test and yields a default vector
    // instead of a null dereference.
    engine::Vec2 centreOf(std::string_view text) {
        engine::Label* label = labelShowing(text);
        EXPECT_NE(label, nullptr) << text;
        return label
                   ? label->convertToWorldSpace({label->contentSize().width / 2, label->contentSize().height})
                   : engine::Vec2{};
    }
};

TEST_F(FightResultTest, ShowsTheResultTheSidesTheEventAndTheRewardsWithoutGaps) {
    RecordPlan r = duel();
    // Result 2 is a defeat, hence the first text expected below. Cultivation is left unset, so its
    // cell must be absent and copper moves up to the first place.
    r.result = 2;
    r.copper = 3500;
    r.eventText = "山道遇伏";
    r.rewards = {{"金创药", "jinchuangyao", 2, 3}};
    finished(r);
    for (const char* text : {"失败", "甲方 VS 乙方", "战斗事件", "山道遇伏", "铜钱 x 3500", "金创药 x 3"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_FALSE(showsText("修为 x 0"));
    engine::Vec2 copper = centreOf("铜钱 x 3500"), item = centreOf("金创药 x 3");
    // Under an item the label sits half a cell below the cell's centre, under a fixed reward half
    // its icon: the two labels of a row differ by half the difference.
    EXPECT_NEAR(copper.y, item.y, labelOffset()) << "copper takes the first cell and the item the second";
    EXPECT_LT(copper.x, item.x);
}

TEST_F(FightResultTest, FourCellsInOrderAndTheFifthRewardLeftOut) {
    RecordPlan r = duel();
    // Three fixed rewards and two items make five for four cells; the fixed ones come first, so
    // the second item is dropped.
    r.cultivation = 120, r.copper = 3500, r.reputation = 15;
    r.rewards = {{"金创药", "jinchuangyao", 2, 3}, {"玄铁剑", "xuantiejian", 4, 1}};
    finished(r);
    // The cells fill two columns row by row: first and second share a height, first and third
    // share an x. Only the lower row mixes a fixed reward with an item, so only that row needs the
    // tolerance.
    engine::Vec2 first = centreOf("修为 x 120"), second = centreOf("铜钱 x 3500");
    engine::Vec2 third = centreOf("声望 x 15"), fourth = centreOf("金创药 x 3");
    EXPECT_FLOAT_EQ(first.y, second.y);
    EXPECT_NEAR(third.y, fourth.y, labelOffset());
    EXPECT_GT(first.y, third.y);
    EXPECT_FLOAT_EQ(first.x, third.x);
    EXPECT_FALSE(showsText("玄铁剑 x 1"));
}

TEST_F(FightResultTest, OkAndTheFrameCloseBothCloseTheBattle) {
    for (bool viaOk : {true, false}) {
        GameFight* fight = finished(duel());
        // The weak reference turns false once the fight is destroyed, which proves more than a
        // hidden layer would.
        engine::WeakRef<GameFight> weak(fight);
        if (viaOk) {
            tap("确定");
        } else {
            auto* panel = static_cast<GameFightResult*>(resultPanel(fight));
            UIButtonObject* close = nullptr;
            // The close button is found by its place: it is the panel's button with the greatest
            // y.
            for (UIButtonObject* b : findAll<UIButtonObject>())
                if (panel->isAncestorOf(b) && (!close || b->positionY() > close->positionY())) close = b;
            tapNode(close);
        }
        advance(0.1);
        EXPECT_FALSE(weak) << (viaOk ? "OK" : "close");
    }
}

// The publisher's share of a won battle: OK carries the platform's name and shares, keeping the
// battle; the frame's close always closes. Without a platform name nothing is pending.
TEST_F(FightResultTest, OnlyOkSharesAPendingShareAndTheFrameCloseAlwaysCloses) {
    std::vector<std::string> shared;
    // Replaces the whole bridge, so a later call changes the platform name for the next fight. The
    // name is captured by value because the handler outlives this call; the vector is captured by
    // reference.
    auto installJava = [&](const std::string& platform) {
        auto java = std::make_unique<engine::DesktopJavaBridge>();
        java->registerMethod(javapart::kActivityClass, "getPlatformName", "()Ljava/lang/String;",
                             [platform](const auto&) -> engine::JavaValue { return platform; });
        java->registerMethod(javapart::kActivityClass, "callShareToWenlo", "(Ljava/lang/String;)V",
                             [&shared](const std::vector<engine::JavaArg>& args) -> engine::JavaValue {
                                 const auto* text =
                                     args.empty() ? nullptr : std::get_if<std::string>(&args.front());
                                 if (text) shared.push_back(*text);
                                 return {};
                             });
        engine::JavaBridge::install(std::move(java));
    };
    // One helper serves all three fights below, so the share text is set again before each one.
    ZorpHelper* zorp = ZorpHelper::ShareInstance();
    installJava("桌面");
    zorp->setIsComplete(false);
    zorp->setShareStr("我在江湖中大获全胜");
    GameFight* fight = finished(duel());
    auto* panel = static_cast<GameFightResult*>(resultPanel(fight));
    EXPECT_FALSE(showsText("确定"));
    tap("桌面");
    advance(0.1);
    EXPECT_EQ(shared, std::vector<std::string>{"我在江湖中大获全胜"});
    EXPECT_EQ(GameLayerManager::getTopLayer(), fight) << "sharing keeps the battle";
    tapNode(panel->closeButton());
    advance(0.1);
    EXPECT_NE(GameLayerManager::getTopLayer(), fight) << "the frame's close closes even with a share pending";
    EXPECT_EQ(zorp->getShareStr(), "");

    RecordPlan lost = duel();
    lost.result = 2;
    zorp->setShareStr("我在江湖中大获全胜");
    GameFight* lostFight = finished(lost);
    EXPECT_TRUE(showsText("确定")) << "only a won battle offers the share";
    tap("确定");
    advance(0.1);
    EXPECT_NE(GameLayerManager::getTopLayer(), lostFight) << "OK of a lost battle closes it";
    EXPECT_EQ(shared.size(), 1u) << "and shares nothing";
    EXPECT_EQ(zorp->getShareStr(), "");

    installJava("");
    zorp->setShareStr("我在江湖中大获全胜");
    GameFight* unnamed = finished(duel());
    tap("确定");
    advance(0.1);
    EXPECT_NE(GameLayerManager::getTopLayer(), unnamed) << "without a platform name OK just closes";
    EXPECT_EQ(shared.size(), 1u);
    zorp->setShareStr("");
    // The installed handlers refer to the local vector, so a fresh bridge must replace them before
    // the vector goes out of scope.
    engine::JavaBridge::install(std::make_unique<engine::DesktopJavaBridge>());
}

TEST_F(FightResultTest, TheShareIconCopiesTheReportLinkForTheChat) {
    RecordPlan r = duel();
    r.reportId = "R77";
    GameFight* fight = finished(r);
    auto* panel = static_cast<GameFightResult*>(resultPanel(fight));
    UIButtonObject* share = nullptr;
    for (UIButtonObject* b : findAll<UIButtonObject>()) {
        // Among the panel's buttons at y 50, the share icon is the one furthest to the right. The
        // exact comparison ties the test to that layout value.
        if (panel->isAncestorOf(b) && b->positionY() == 50 && (!share || b->positionX() > share->positionX()))
            share = b;
    }
    tapNode(share);
    advance(0.1);
    EXPECT_TRUE(showsText("战报已拷贝到系统剪贴板，请到聊天框粘贴发送。"));
    EXPECT_EQ(GamePasteboard::m_value,
              "<font color='#ffff00'><a href='event:report|R77'>查看战报</a></font>");
    EXPECT_EQ(GamePasteboard::getPastebordString(), GamePasteboard::m_key)
        << "only the key reaches the clipboard";
    EXPECT_TRUE(dynamic_cast<GameFight*>(GameLayerManager::getTopLayer())) << "the battle stays";
}

TEST_F(FightResultTest, ATeamBattleLinkCarriesThePlayersOwnId) {
    // The id is above 2147483647, the largest signed 32-bit number; cut to 32 bits it would read
    // -94967295 and the link below would not match.
    GameLayerManager::instance()->m_userData.m_userId = 4200000001LL;
    FightResultData data;
    data.m_reportId = "T9";
    data.m_linkKind = 1;
    // The panel is built directly, without playing a battle. The reference held here keeps the
    // fight alive while the panel is given only a raw pointer.
    engine::RefPtr<GameFight> owner(GameFight::create());
    GameFightResult* panel = GameFightResult::create(data, {354, 518}, owner.get(), &GameFight::replayEvent);
    EXPECT_EQ(panel->reportLink(),
              "<font color='#ffff00'><a href='event:multiReport|T9|4200000001'>查看战报</a></font>");
}

TEST_F(FightResultTest, TheHiddenPanelsButtonsTakeNoTaps) {
    GameFight* fight = push(oneBlowRecord());
    // The panel must still be hidden here, and the assertion stops the test otherwise, since taps
    // on a visible panel would prove nothing.
    advance(0.5);
    ASSERT_FALSE(resultPanel(fight)->isVisible());
    engine::WeakRef<GameFight> weak(fight);
    for (UIButtonObject* b : findAll<UIButtonObject>())
        if (resultPanel(fight)->isAncestorOf(b)) tapNode(b);
    advance(0.1);
    EXPECT_TRUE(weak) << "a tap where the hidden OK lies does not close the battle";
    EXPECT_EQ(fight->operationsLeft(), 1u) << "nor replay it";
}

}  // namespace
}  // namespace game::test::battle
