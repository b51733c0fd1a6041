// The guide's data: the steps read from the guide file, the anchors screens store, the step
// number, and the step reported to the server and taken only when it agrees.
#include <algorithm>
#include <set>

#include "engine/resources/FileUtils.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "support/ProjectAssets.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/main/MainScreenFixture.h"

namespace game::test {
namespace {

using engine::test::TempAssets;

// Tests the guide's data in two settings: the cache alone, fed from a file in temporary assets,
// and the step number within a running game session. The cache is one shared object that reads the
// guide file when first asked for and keeps the result until purged, so a new file takes effect
// only after a purge. It also holds the anchor points that screens store. One test walks the
// shipped guide entry by entry to prove that each step can be followed through.
class GuideData : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        // A cache left by an earlier test would otherwise be returned without reading this test's
        // file.
        GameGuideCache::purgeSharedGuideCache();
    }
    void TearDown() override {
        GameGuideCache::purgeSharedGuideCache();
        // No frames run in this fixture, so the pool is emptied by hand.
        engine::AutoreleasePool::current().drain();
    }
    // The order matters: the file is written, the old cache dropped, and only then is the new one
    // built from it. The pointer returned is good until the next purge.
    GameGuideCache* readGuide(const std::string& body) {
        assets.write(GameGuideCache::kGuideFile,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<guides>" + body + "</guides>");
        GameGuideCache::purgeSharedGuideCache();
        return GameGuideCache::sharedGuideCache();
    }
    TempAssets assets;
};

TEST_F(GuideData, StepsEntriesFiguresAndRectanglesWithTheirDefaults) {
    GameGuideCache* cache = readGuide(R"(
        <step><id>3</id>
          <guide index="1" next="2" event="true" nextid="4">
            <npc name="师父" img="1322" py="120" h="150" touch="true" auto="false">少侠&#44;请点&lt;font color='#FF00'&gt;锻造&lt;/font&gt;</npc>
            <rect key="31" w="80" h="60" ap="0.5" touch="true"/>
            <rect key="32"/>
          </guide>
          <guide index="2" next="0" event="yes"><npc py="40">好</npc></guide>
          <guide index="3" next="0"><other/></guide>
        </step>
        <step><id>3</id><guide index="9" next="0"/></step>
        <step><id>7</id></step>)");
    // Both steps with id 3 are kept in the list; only the lookup settles on the first, which is
    // the one with three entries.
    ASSERT_EQ(cache->steps().size(), 3u);
    GuideStepDto step = cache->getGuideStepByStep(3);
    ASSERT_EQ(step.guides.size(), 3u) << "the first step of an id wins";

    const GuideDto& first = step.guides[0];
    EXPECT_EQ(first.index, 1);
    EXPECT_EQ(first.next, 2);
    EXPECT_TRUE(first.event);
    EXPECT_EQ(first.nextid, "4");
    ASSERT_TRUE(first.hasNpc);
    EXPECT_EQ(first.npc.name, "师父");
    EXPECT_EQ(first.npc.img, "1322");
    EXPECT_FLOAT_EQ(first.npc.py, 120);
    EXPECT_FLOAT_EQ(first.npc.h, 150);
    EXPECT_TRUE(first.npc.touch);
    EXPECT_FALSE(first.npc.isAuto);
    // The escaped comma and angle brackets can make the parser hand over the text in several
    // pieces. Keeping just the last piece would lose the start of the speech.
    EXPECT_EQ(first.npc.text, "少侠,请点<font color='#FF00'>锻造</font>")
        << "a speech read in pieces is kept whole";
    ASSERT_TRUE(first.hasRect);
    ASSERT_EQ(first.rects.size(), 2u);
    EXPECT_EQ(first.rects[0].key, 31);
    EXPECT_FLOAT_EQ(first.rects[0].w, 80);
    EXPECT_FLOAT_EQ(first.rects[0].h, 60);
    EXPECT_FLOAT_EQ(first.rects[0].ap, 0.5f);
    EXPECT_TRUE(first.rects[0].touch);
    EXPECT_EQ(first.rects[1].key, 32);
    // A rectangle given by its key alone has no size and takes no touch.
    EXPECT_FLOAT_EQ(first.rects[1].w, 0);
    EXPECT_FALSE(first.rects[1].touch);

    const GuideDto& second = step.guides[1];
    EXPECT_FALSE(second.event) << "only \"true\" is true";
    // A figure that leaves these out is 100 high, goes on by itself, ignores touches and has no
    // picture.
    EXPECT_FLOAT_EQ(second.npc.h, 100);
    EXPECT_TRUE(second.npc.isAuto);
    EXPECT_FALSE(second.npc.touch);
    EXPECT_TRUE(second.npc.img.empty());
    EXPECT_FALSE(second.hasRect);
    EXPECT_FALSE(step.guides[2].hasNpc);

    EXPECT_TRUE(cache->getGuideStepByStep(7).guides.empty());
    // An unknown id gives the same empty step as a known one without entries, so a caller cannot
    // tell them apart by this.
    EXPECT_TRUE(cache->getGuideStepByStep(99).guides.empty());
    // Stored by the cache itself once the file has been read, at (930, 610).
    EXPECT_EQ(GameGuideCache::getRectPoint(GameGuideCache::kCornerAnchor), engine::Vec2(960 - 30, 640 - 30));
}

TEST_F(GuideData, AMissingOrBrokenFileGivesNoStepsAndNoCornerAnchor) {
    // The three texts are cut off, empty and wrongly nested. Elements read before the error must
    // not remain as half a guide.
    for (const char* text : {"<guides><step><id>3</id><guide index=\"1\"", "", "<guides><step></guides>"}) {
        SCOPED_TRACE(text);
        assets.write(GameGuideCache::kGuideFile, text);
        GameGuideCache::purgeSharedGuideCache();
        GameGuideCache* cache = GameGuideCache::sharedGuideCache();
        EXPECT_TRUE(cache->steps().empty());
        EXPECT_FALSE(GameGuideCache::hasRectPoint(GameGuideCache::kCornerAnchor));
    }
}

TEST_F(GuideData, AnchorsKeepTheirFirstPointUnlessReplacedAndNeedTheCache) {
    GameGuideCache::setRectPoint(300, {1, 2}, false);
    // The static setter does not create a cache, and a missing anchor reads as the origin. Only
    // hasRectPoint can tell that from a point really stored at (0, 0).
    EXPECT_EQ(GameGuideCache::getRectPoint(300), engine::Vec2(0, 0)) << "no cache, nothing stored";
    readGuide("");
    GameGuideCache::setRectPoint(300, {1, 2}, false);
    // With false the point stored first wins; the same call with true below replaces it.
    GameGuideCache::setRectPoint(300, {5, 6}, false);
    EXPECT_EQ(GameGuideCache::getRectPoint(300), engine::Vec2(1, 2));
    GameGuideCache::setRectPoint(300, {5, 6}, true);
    EXPECT_EQ(GameGuideCache::getRectPoint(300), engine::Vec2(5, 6));
    EXPECT_EQ(GameGuideCache::getRectPoint(301), engine::Vec2(0, 0));
    // On a fresh cache the first call answers false and the next one true, so the calls change its
    // state and their order matters.
    EXPECT_FALSE(GameGuideCache::sharedGuideCache()->takeEncourage());
    EXPECT_TRUE(GameGuideCache::sharedGuideCache()->takeEncourage());
}

TEST_F(GuideData, TheShippedGuideNeverStrandsThePlayer) {
    GameGuideCache* cache = nullptr;
    {
        // Needed only while the cache is built: the steps stay in memory after the project's
        // assets are released at the end of the block.
        engine::test::ProjectAssets project;
        cache = GameGuideCache::sharedGuideCache();
    }
    ASSERT_FALSE(cache->steps().empty());
    std::set<int> ids;
    for (const GuideStepDto& step : cache->steps()) ids.insert(step.id);
    // The steps a new role walks through, from the server's welcome on.
    for (int id : {30, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) EXPECT_TRUE(ids.count(id)) << id;

    for (const GuideStepDto& step : cache->steps()) {
        SCOPED_TRACE(step.id);
        std::set<int> indexes;
        for (const GuideDto& guide : step.guides) indexes.insert(guide.index);
        ASSERT_TRUE(indexes.count(1)) << "a step starts at its first entry";
        // The walk that the figures and the screens' hooks take, one entry after another.
        std::set<int> reached;
        // The loop's step is in its body. It ends on 0 or a negative next, on an entry that does
        // not exist, or on one already reached, so that a circle such as 1, 2, 1 cannot run for
        // ever.
        for (int i = 1; i > 0 && !reached.count(i);) {
            reached.insert(i);
            auto entry = std::find_if(step.guides.begin(), step.guides.end(),
                                      [i](const GuideDto& g) { return g.index == i; });
            // An unknown index becomes 0 and ends the walk quietly; the check on next further down
            // reports it.
            i = entry == step.guides.end() ? 0 : entry->next;
        }
        for (const GuideDto& guide : step.guides) {
            SCOPED_TRACE(guide.index);
            EXPECT_TRUE(reached.count(guide.index)) << "no entry is left out of the walk";
            EXPECT_TRUE(guide.next <= 0 || indexes.count(guide.next)) << "next names an entry";
            ASSERT_TRUE(guide.hasNpc) << "every entry says what to do";
            EXPECT_FALSE(guide.npc.text.empty());
            if (guide.event) {
                // nextid is text, and atoi turns anything that does not start with a number into
                // 0.
                EXPECT_GT(std::atoi(guide.nextid.c_str()), 0);
            }
            if (guide.next == -1) {
                // The guide starts again at the step the walk reported last.
                auto last = std::find_if(step.guides.rbegin(), step.guides.rend(), [&](const GuideDto& g) {
                    // Searched from the back for the latest reporting entry up to this one. If
                    // entry 1 reports step 4 and entry 2 has next -1, the restart at entry 2 finds
                    // entry 1, and step 4 must exist.
                    return g.event && g.index <= guide.index && reached.count(g.index);
                });
                ASSERT_NE(last, step.guides.rend()) << "a restart follows a reported step";
                EXPECT_TRUE(ids.count(std::atoi(last->nextid.c_str()))) << "the new step has a guide";
            }
            // Width and height default to 0, so a rectangle without a size fails here.
            for (const GuideRect& rect : guide.rects) EXPECT_GT(rect.w * rect.h, 0) << "a hole one can tap";
        }
    }
}

TEST_F(MainScreenTest, TheGuideStepIsANumberAndTheServerConfirmsEachNewOne) {
    struct Case {
        const char* text;
        int step;
    };
    // Leading digits count and the rest is dropped, so "12x" gives 12; text without a number gives
    // 0, and a sign is kept.
    for (const Case& c : {Case{"19", 19}, Case{"", 0}, Case{"abc", 0}, Case{"12x", 12}, Case{"-3", -3}}) {
        manager().m_userData.m_guideStep = c.text;
        EXPECT_EQ(GameNewbieGuideManager::getCGuideStep(), c.step) << c.text;
    }
    enterGame("13");
    // The answer takes a second, which leaves time to look at 0.5 while it is still under way and
    // again at 1.5 when it has come.
    server.replyAfter(msg::kGuideStepUpdate, 1.0, sandbox::Frame{msg::kGuideStepUpdate, Body(), 0});
    GameNewbieGuideManager::sendUpdateGuideStep("14");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kGuideStepUpdate), Body().str("14"));
    EXPECT_EQ(manager().m_userData.m_guideStep, "13") << "not before the server's answer";
    advance(1.0);
    EXPECT_EQ(manager().m_userData.m_guideStep, "14");

    server.reply(msg::kGuideStepUpdate, sandbox::errorFrame(msg::kGuideStepUpdate, "步骤错误"));
    GameNewbieGuideManager::sendUpdateGuideStep("15");
    advance(0.3);
    EXPECT_EQ(manager().m_userData.m_guideStep, "14") << "a refused step is not taken";
    // The refusal has opened a dialog, which is closed before the pushes follow.
    answerDialog(true);

    // Pushed steps outside 30 to 48 show nothing and never change the player's step.
    for (int pushed : {29, 49, 30}) server.push(msg::kGuideStepPush, Body().i32(pushed));
    advance(0.3);
    // The last push, 30, lies inside the range, and still the step stays at 14: a push may show
    // something but does not move the player's own step.
    EXPECT_EQ(manager().m_userData.m_guideStep, "14");
}

}  // namespace
}  // namespace game::test
