// The guide overlay as a new player meets it over the main screen: holes that let a tap through
// only where they may, a speaking figure that can be tapped on only once it has faded in, entries
// that report the next step and start its guide, and the hooks screens call.
#include <memory>
#include <optional>

#include "base/GameLabelTTF.h"
#include "engine/render/Sprite.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/userinfo/GameUserInfoLayer.h"
#include "social/chat/GameChatLayer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/main/MainScreenFixture.h"

namespace game::test {
namespace {

// A small guide of its own, so each case shows exactly the entry it is about.
constexpr const char* kGuide = R"(
  <step><id>5</id>
    <guide index="1" next="2"><npc name="师父" py="400">打开主菜单。</npc>
      <rect key="300" w="110" h="110" touch="true"/><rect key="361" w="90" h="90"/></guide>
    <guide index="2" next="0"><npc name="师父" py="400">点击家将。</npc><rect key="301" w="96" h="96" touch="true"/></guide>
  </step>
  <step><id>7</id>
    <guide index="1" next="-1" event="true" nextid="8"><npc name="师父" py="400">训练结束了。</npc></guide>
  </step>
  <step><id>8</id>
    <guide index="1" next="2"><npc name="师父" py="400">去看看天赋。</npc></guide>
    <guide index="2" next="0"><npc name="师父" py="400">好。</npc></guide>
  </step>
  <step><id>40</id>
    <guide index="1" next="2"><npc name="师父" py="300" h="120" touch="true">点我继续。</npc></guide>
    <guide index="2" next="3"><npc name="师父" py="300" h="120" touch="true" auto="false">看看就好。</npc></guide>
    <guide index="3" next="0"><npc name="师父" py="300" h="120">不可点。</npc></guide>
  </step>
  <step><id>41</id>
    <guide index="1" next="0"><npc name="掌柜" py="300" h="120" touch="true" auto="false">请看&lt;a href='event:win|7'&gt;个人信息&lt;/a&gt;。</npc></guide>
  </step>
  <step><id>42</id>
    <guide index="1" next="0"><rect key="700" w="100" h="40" touch="true"/><rect key="701" w="60" h="20" touch="true"/></guide>
  </step>
  <step><id>43</id></step>)";

// Puts kGuide in the guide file's place for the length of one case. A case that needs the shipped
// guide derives from MainScreenTest directly, as the last one here does.
class GuideOverlayTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        m_assets.emplace();
        // The base SetUp has purged the guide cache by now and the case has not logged in yet, so
        // the small guide is in place before a case looks up a step.
        m_assets->write(
            GameGuideCache::kGuideFile,
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><guides>") + kGuide + "</guides>");
    }
    // The base goes first: it ends the login and purges the guide cache while the temporary files
    // still exist.
    void TearDown() override {
        MainScreenTest::TearDown();
        m_assets.reset();
    }

    // Pushes the overlay of a step text, as a screen's hook does.
    GameGuideLayer* showGuide(std::string_view step) {
        // create gives nullptr for a step without entries and the result is not checked here, so
        // pass a step that has some. The returned pointer is borrowed: do not use it once the
        // guide has ended or another step has replaced it.
        GameGuideLayer* guide = GameGuideLayer::create(step);
        GameNewbieGuideManager::addLayer(guide);
        return guide;
    }
    static GameGuideLayer* topGuide() {
        return dynamic_cast<GameGuideLayer*>(GameNewbieGuideManager::getTopLayer());
    }
    // A point inside the current figure's band.
    static engine::Vec2 inPanel(const GameGuideLayer* guide) {
        // The panel and its height are read at the moment of the call, so take a new point after
        // the guide moves on. 480 is the middle of the 960-point width.
        const GameGuideNpcPanel* panel = guide->npcPanel();
        return panel->convertToWorldSpace({480, panel->contentSize().height / 2});
    }

    std::optional<engine::test::TempAssets> m_assets;
};

TEST_F(GuideOverlayTest, OnlyAHoleThatAllowsItLetsATapThroughAndTheHudMovesTheGuideOn) {
    enterGame("5", allFeatures());
    GameGuideLayer* guide = showGuide("5");
    ASSERT_EQ(topGuide(), guide);
    ASSERT_EQ(guide->rects().size(), 2u);
    // A hole is centred on its anchor: (896, 60) less half of 110 each way gives the corner (841,
    // 5).
    EXPECT_FLOAT_EQ(guide->rects()[0].x, 960 - 64 - 55) << "centred on the main-menu button's anchor";
    EXPECT_FLOAT_EQ(guide->rects()[0].y, 60 - 55);

    // Key 361 has no touch attribute. Its 90 by 90 hole reaches from (15, 5) to (105, 95), so the
    // tap falls inside it and still must not open the chat.
    tap(engine::Vec2(60, 50));  // the chat button, in a hole that lets nothing through
    tap(engine::Vec2(480, 320));
    advance(0.3);
    EXPECT_EQ(GameLayerManager::getTopLayer(), mainScreen()) << "the veil swallows every other tap";
    EXPECT_TRUE(findAll<GameChatLayer>().empty());

    tap(engine::Vec2(960 - 64, 60));
    EXPECT_TRUE(guide->isTouchOver()) << "the strip is still moving: the hole is shut until it stops";
    // A main button takes touches even while disabled and then closes its strip. If this second
    // tap got through, the strip would shut again and the button would end up enabled.
    tap(engine::Vec2(960 - 64, 60));
    advance(0.6);
    EXPECT_EQ(guide->currentIndex(), 2) << "the HUD stored the strip's anchors and moved the guide on";
    EXPECT_FALSE(guide->isTouchOver());
    ASSERT_EQ(guide->rects().size(), 1u);
    engine::Vec2 generals = GameGuideCache::getRectPoint(hud::kAnchorGenerals);
    // This hole is 96 wide, so its left edge plus 48 is its centre, which has to lie on the anchor
    // stored for the strip's entry.
    EXPECT_FLOAT_EQ(guide->rects()[0].x + 48, generals.x);
    EXPECT_FALSE(hud()->mainButton(3)->isEnabled()) << "the second tap never reached the button";

    GameGuideLayer::toShowNextGuide(0);
    EXPECT_FALSE(GameNewbieGuideManager::hasTopLayer()) << "next 0 ends the guide";
    EXPECT_EQ(GameGuideLayer::sharedGuide(), nullptr);
}

TEST_F(GuideOverlayTest, TheFigureTakesATapOnlyAfterFadingInAndOnlyWhenAskedTo) {
    enterGame("40");
    GameGuideLayer* guide = showGuide("40");
    advance(0.3);
    tap(inPanel(guide));
    EXPECT_EQ(guide->currentIndex(), 1) << "still fading in";
    advance(0.6);
    tap(inPanel(guide));
    EXPECT_EQ(guide->currentIndex(), 2);

    advance(1.0);
    // After a full second the fade cannot be the reason. Entry 2 differs from entry 1 by
    // auto="false": its figure takes the touch but leaves the guide where it is.
    tap(inPanel(guide));
    EXPECT_EQ(guide->currentIndex(), 2) << "a figure that does not advance swallows the tap";

    GameGuideLayer::toShowNextGuide(0);
    advance(1.0);
    ASSERT_EQ(guide->currentIndex(), 3);
    EXPECT_FALSE(guide->npcPanel()->isTouchEnabled()) << "an untouchable figure registers nothing";
    tap(inPanel(guide));
    EXPECT_EQ(guide->currentIndex(), 3);
    EXPECT_EQ(topGuide(), guide);
}

TEST_F(GuideOverlayTest, AnEntryThatReportsAStepStartsThatStepsGuide) {
    enterGame("7");
    GameGuideLayer* old = showGuide("7");
    // Taken while the overlay still lives. After the next call the raw pointer may dangle, so the
    // case does not touch it again.
    engine::WeakRef<GameGuideLayer> first(old);
    // This entry has event="true", next="-1" and nextid="8", so one call both reports step 8 and
    // puts up that step's first entry.
    GameGuideLayer::toShowNextGuide(0);
    EXPECT_EQ(manager().m_userData.m_guideStep, "8") << "taken at once, before the server answers";
    GameGuideLayer* next = topGuide();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->step(), "8");
    EXPECT_EQ(next->currentIndex(), 1);
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kGuideStepUpdate), Body().str("8"));
    EXPECT_EQ(server.count(msg::kGuideStepUpdate), 1);
    EXPECT_FALSE(first) << "the finished overlay is gone";

    // Hooks for another step or entry leave it alone.
    GameGuideLayer::setNextGuideInStep(5, 0);
    // The step fits, but the guide stands at entry 1 and the call names entry 2. Both numbers must
    // match before this hook moves it.
    GameGuideLayer::setNextGuideInStepWithIndex(8, 2, 0);
    EXPECT_EQ(next->currentIndex(), 1);
    GameGuideLayer::setNextGuideInStepWithIndex(8, 1, 0);
    EXPECT_EQ(next->currentIndex(), 2);
    GameGuideLayer::setNextGuideInStep(8, 0);
    EXPECT_FALSE(GameNewbieGuideManager::hasTopLayer());
    // With no overlay every hook is harmless.
    GameGuideLayer::toShowNextGuide(0);
    GameGuideLayer::postEventFristly(8);
    GameGuideLayer::setRectBoxEventTouchOver();
    advance(0.3);
    // Still the one report from the start of the case: postEventFristly(8) found no overlay and
    // sent nothing.
    EXPECT_EQ(server.count(msg::kGuideStepUpdate), 1);
}

TEST_F(GuideOverlayTest, ReportingAStepFirstSendsItOnce) {
    enterGame("7");
    GameGuideLayer* guide = showGuide("7");
    GameGuideLayer::postEventFristly(6);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kGuideStepUpdate), 0) << "another step";
    GameGuideLayer::postEventFristly(7);
    EXPECT_EQ(manager().m_userData.m_guideStep, "8");
    EXPECT_EQ(topGuide(), guide) << "reported, but not moved on";
    // Moving on from this entry reports step 8 by itself, as the case before shows. The count of 1
    // below means that a report already made is not repeated.
    guide->showNextGuide(0);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kGuideStepUpdate), 1);
}

TEST_F(GuideOverlayTest, ALinkInTheSpeechOpensItsWindowAndMovesTheGuideOn) {
    enterGame("41");
    GameGuideLayer* guide = showGuide("41");
    advance(1.0);
    GameLabelTTF* speech = guide->npcPanel()->speech();
    ASSERT_NE(speech, nullptr);
    engine::Node* link = speech->getChildByTag(GameLabelTTF::kLinkTagBase + 1);
    ASSERT_NE(link, nullptr);
    tap(link->convertToWorldSpace({link->contentSize().width / 2, link->contentSize().height / 2}));
    advance(0.3);
    // With auto="false" a tap on the figure would not move the guide. It is the link that opens
    // the window and then follows next="0", which ends the guide.
    EXPECT_NE(dynamic_cast<GameUserInfoLayer*>(GameLayerManager::getTopLayer()), nullptr);
    EXPECT_FALSE(GameNewbieGuideManager::hasTopLayer());
}

TEST_F(GuideOverlayTest, HolesSitOnTheirAnchorsAndAnArrowAtTheTopEdgePointsUpFromBelow) {
    enterGame("42");
    GameGuideCache::setRectPoint(700, {480, 630}, true);
    GameGuideLayer* guide = showGuide("42");
    ASSERT_EQ(guide->rects().size(), 2u);
    EXPECT_FLOAT_EQ(guide->rects()[1].x, -30) << "an anchor never stored is (0, 0)";
    EXPECT_FLOAT_EQ(guide->rects()[1].y, -10);

    std::vector<engine::Sprite*> arrows;
    for (const auto& child : guide->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        // The veil's own sprite is skipped. What remains is one arrow per hole in the order of the
        // rects, which the indexes below rely on.
        if (sprite && sprite != guide->veil()->sprite()) arrows.push_back(sprite);
    }
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_TRUE(arrows[0]->isFlipY());
    // The hole is 40 high, so its lower edge is 20 under the anchor, and the arrow stands 40
    // further down, at 570.
    EXPECT_FLOAT_EQ(arrows[0]->positionY(), 630 - 20 - 40) << "below the hole, pointing up";
    EXPECT_FALSE(arrows[1]->isFlipY());
    // This arrow stands over its hole: half of the height of 20, plus a gap of 2, above an anchor
    // at 0.
    EXPECT_FLOAT_EQ(arrows[1]->positionY(), 10 + 2);
}

TEST_F(GuideOverlayTest, AStepWithNothingToShowPushesNoVeilAndLeavesTheGuideUp) {
    enterGame("5");
    GameGuideLayer* guide = showGuide("5");
    // Step 43 is in the guide without entries and step 99 is not in it at all. Both give nullptr,
    // so a caller must be ready for that.
    EXPECT_EQ(GameGuideLayer::create("43"), nullptr);
    EXPECT_EQ(GameGuideLayer::create("99"), nullptr);
    // The push names the empty step. One child on the root shows that neither a second overlay nor
    // a bare veil was added.
    server.push(msg::kGuideStepPush, Body().i32(43));
    advance(0.3);
    EXPECT_EQ(topGuide(), guide);
    EXPECT_EQ(GameNewbieGuideManager::m_instance->m_rootLayer->childrenCount(), 1);

    // The quit dialog parks the overlay and brings it back; with nothing parked, nothing comes.
    GameGuideLayer::removeGuideToCache();
    EXPECT_FALSE(GameNewbieGuideManager::hasTopLayer());
    EXPECT_EQ(GameGuideLayer::sharedGuide(), nullptr);
    GameGuideLayer::resumeCacheGuide();
    // The same object comes back, so parking keeps the overlay alive although the manager and
    // sharedGuide no longer show it.
    EXPECT_EQ(topGuide(), guide);
    GameGuideLayer::resumeCacheGuide();
    EXPECT_EQ(GameNewbieGuideManager::m_instance->m_rootLayer->childrenCount(), 1);
    // Two calls in a row answer differently: asking changes the state, so the order of these two
    // lines matters.
    EXPECT_FALSE(GameGuideLayer::isENCOURAGE());
    EXPECT_TRUE(GameGuideLayer::isENCOURAGE());
}

// The shipped guide, played from the training's wait to the talents: the schedule reports the
// step when it opens, its countdown moves the guide on, closing it starts the next step's guide.
TEST_F(MainScreenTest, TheShippedGuideLeadsFromTheTrainingWaitToTheTalents) {
    enterGame("6");
    GameNewbieGuideManager::addLayer(GameGuideLayer::create("6"));
    Body day;
    day.i32(85).i32(1).i32(1).i32(3).boolean(true);
    for (auto [type, millis] : {std::pair{2, 0}, std::pair{3, 0}, std::pair{6, 2000}, std::pair{19, 0}})
        day.i64(0).i32(type).i64(millis).boolean(false);
    day.i32(0).boolean(true).i32(3).i32(15).i32(5).i32(2).i32(4).i32(1);
    server.reply(100601, day);

    // The reply is set before this tap, which opens the schedule. Of its four timed rows, type 6
    // alone has time left, 2000 milliseconds.
    tap(GameGuideCache::getRectPoint(hud::kAnchorSchedule));
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kGuideStepUpdate), Body().str("7")) << "reported as the window opens";
    auto* guide = dynamic_cast<GameGuideLayer*>(GameNewbieGuideManager::getTopLayer());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->currentIndex(), 2) << "pointing at the training's countdown";
    EXPECT_EQ(guide->rects().at(0).key, 61);

    // Half a second has passed already, so the 2000 milliseconds run out within this wait. No tap
    // takes part in the way from entry 2 to entry 4.
    advance(2.0);
    EXPECT_EQ(guide->currentIndex(), 4) << "the countdown's end";
    tap(GameGuideCache::getRectPoint(GameGuideCache::kCornerAnchor));
    advance(1.0);
    EXPECT_EQ(GameLayerManager::getTopLayer(), mainScreen()) << "the schedule closed through its hole";
    // Fetched again, because closing the schedule replaced the overlay of step 6 with that of step
    // 7 and the old pointer may no longer be valid.
    guide = dynamic_cast<GameGuideLayer*>(GameNewbieGuideManager::getTopLayer());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->step(), "7");

    tap(guide->npcPanel()->convertToWorldSpace({480, 50}));
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kGuideStepUpdate), Body().str("8"));
    guide = dynamic_cast<GameGuideLayer*>(GameNewbieGuideManager::getTopLayer());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->step(), "8");
    // This tap goes through the hole of step 8's first entry. The wait lets the strip finish
    // moving, after which the guide stands at entry 2.
    tap(GameGuideCache::getRectPoint(hud::kAnchorMainMenuButton));
    advance(0.6);
    EXPECT_EQ(guide->currentIndex(), 2);
    EXPECT_EQ(guide->rects().at(0).key, hud::kAnchorTalent) << "the strip was rebuilt for the new step";
}

}  // namespace
}  // namespace game::test
