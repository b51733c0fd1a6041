// The main screen and its HUD, played from the login: what the first feature list puts up,
// which entries each guide step shows, the strips, the edge swipes, and the rebuild on return.
#include "activity/centre/GameHotActivityLayer.h"
#include "base/SessionIds.h"
#include "battle/arena/GameArenaLayer.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/status/GamePalyerInfoLayer.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "sandbox/Frame.h"
#include "support/Road.h"
#include "tests/game/main/MainScreenFixture.h"
#include "world/exam/GameExamLayer.h"
#include "world/explore/GameExploreLayer.h"
#include "world/town/GameTownLayer.h"
#include "world/worldmap/GameWorldLayer.h"

namespace game::test {
namespace {

TEST_F(MainScreenTest, TheFirstFeatureListPutsTheMainScreenOverTheCoverAndEndsTheWait) {
    enterGame("100", {3, 9, 19, 2, 77});
    ASSERT_NE(mainScreen(), nullptr);
    EXPECT_EQ(top(), mainScreen());
    std::vector<GameLayer*> stack = manager().stack().layers();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack.front(), cover()) << "the cover stays at the bottom";
    EXPECT_NE(session().lockId(), msg::kLoginWait);
    // Flag index -> feature: 0 -> 3, 1 -> 2, 17 -> 19; 9 and 77 have no flag.
    std::array<int8_t, GameLayerManager::kFeatureCount> expected{};
    expected[0] = expected[1] = expected[17] = 1;
    EXPECT_EQ(manager().m_funOpen, expected);

    // A later list only refreshes the flags.
    server.push(msg::kOpenFunList, featureList({17}));
    advance(0.3);
    EXPECT_EQ(manager().stack().layers().size(), 2u) << "no second main screen";
    // A list replaces the flags and does not add to them: the three set at login must be 0 again,
    // and feature 17 sets index 15 alone.
    expected = {};
    expected[15] = 1;
    EXPECT_EQ(manager().m_funOpen, expected);
}

TEST_F(MainScreenTest, AnEmptyListClosesEveryFeatureAndStillShowsTheMainScreen) {
    // An empty list still counts as the first list, so the main screen must not wait for a feature
    // to be open.
    enterGame("100", {});
    EXPECT_EQ(top(), mainScreen());
    EXPECT_EQ(manager().m_funOpen, (std::array<int8_t, GameLayerManager::kFeatureCount>{}));
    EXPECT_EQ(hud()->mainButton(hud::kActivityButton), nullptr) << "no open activity: no activity button";
    EXPECT_EQ(hud()->strip(hud::kActivityButton), nullptr);
}

TEST_F(MainScreenTest, TheGuideStepDecidesWhichMenusAndEntriesExist) {
    struct Case {
        const char* step;
        bool menus;
        // menus stands for the top menu, the right menu and the recharge entry, which come and go
        // together. The captions are compared as whole lists, so a wrong order fails as well as a
        // missing entry.
        std::vector<std::string> mainStrip, jiangHuStrip;
    };
    const Case cases[] = {
        {"5", false, {"家将"}, {"世界"}},
        {"", false, {"家将"}, {"世界"}},
        {"12", true, {"天赋", "家将"}, {"武林", "城镇", "世界", "区域"}},
        {"19", true, {"系统", "帮派", "社交", "天赋", "背包", "家将"}, {"武林", "城镇", "世界", "区域"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("step ") + c.step);
        // There is no login here: the step is written straight into the user data. Dropping the
        // remembered screen and setting the step both come before getInstance, because the new HUD
        // is built from the step. With the old screen kept, a round could see the entries of the
        // round before.
        GameMainLayer::clean();
        manager().m_userData.m_guideStep = c.step;
        GameMainLayer* main = GameMainLayer::getInstance();
        GameLayerManager::addLayer(main, false);
        frame();
        GameMenuLayer* menu = main->menuLayer();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->topMenu() != nullptr, c.menus);
        EXPECT_EQ(menu->rightMenu() != nullptr, c.menus);
        EXPECT_EQ(entry(menu->leftMenu(), hud::kRecharge) != nullptr, c.menus);
        EXPECT_NE(entry(menu->leftMenu(), hud::kSchedule), nullptr);
        EXPECT_EQ(captions(menu->strip(hud::kMainMenuButton)), c.mainStrip);
        EXPECT_EQ(captions(menu->strip(hud::kJiangHuButton)), c.jiangHuStrip);
        GameLayerManager::removeLayer(main, false);
    }
}

TEST_F(MainScreenTest, EveryReturnFromAFullScreenRebuildsTheHudFromTheFlagsOfNow) {
    enterGame("100", {6});
    ASSERT_EQ(entry(hud()->leftMenu(), hud::kPavilion), nullptr);
    EXPECT_EQ(captions(hud()->strip(hud::kActivityButton)), (std::vector<std::string>{"游历"}));

    GameLayer* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, false);
    frame();
    EXPECT_TRUE(hud()->isExited());
    EXPECT_EQ(hud()->childrenCount(), 0) << "torn down while covered";
    // The new flags arrive while the HUD has no children, so there is nothing to update in place.
    // The pavilion and 比武 can appear below because the return builds the HUD anew.
    server.push(msg::kOpenFunList, featureList({6, 17, 13}));
    advance(0.3);

    GameLayerManager::removeLayer(cover, false);
    frame();
    EXPECT_FALSE(hud()->isExited());
    EXPECT_NE(entry(hud()->leftMenu(), hud::kPavilion), nullptr);
    EXPECT_EQ(captions(hud()->strip(hud::kActivityButton)), (std::vector<std::string>{"游历", "比武"}));
}

TEST_F(MainScreenTest, AMainButtonOpensItsStripAndClosesTheOthers) {
    enterGame();
    // Both pointers stay good through the case, because closing a strip hides it and does not
    // destroy it.
    GameMainMenuButtonLayer* mainStrip = hud()->strip(hud::kMainMenuButton);
    GameMainMenuButtonLayer* activityStrip = hud()->strip(hud::kActivityButton);
    EXPECT_FALSE(mainStrip->isVisible()) << "strips start closed";
    EXPECT_FALSE(showsText("背包"));

    pressMainButton(hud::kMainMenuButton);
    EXPECT_TRUE(mainStrip->isVisible());
    EXPECT_FLOAT_EQ(mainStrip->scale(), 1.0f);
    EXPECT_FALSE(hud()->mainButton(hud::kMainMenuButton)->isEnabled()) << "disabled means open";
    // The entries rest 96 points apart from x = 32 of the strip.
    std::vector<engine::MenuItem*> items = mainStrip->items();
    ASSERT_EQ(items.size(), 6u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An item's position is relative to its parent, so it is converted to screen coordinates
        // and from there into the strip's before it is compared.
        engine::Vec2 inStrip =
            mainStrip->convertToNodeSpace(items[i]->parent()->convertToWorldSpace(items[i]->position()));
        // The position is the item's centre, hence the half width. The third item has i = 2, so
        // its left edge lies at 32 + 192 = 224.
        EXPECT_FLOAT_EQ(inStrip.x, 32 + 96 * static_cast<float>(i) + items[i]->contentSize().width / 2);
        EXPECT_FLOAT_EQ(inStrip.y, 54);
    }
    EXPECT_TRUE(showsText("背包"));

    pressMainButton(hud::kActivityButton);
    EXPECT_FALSE(mainStrip->isVisible()) << "opening one strip closes the other";
    EXPECT_TRUE(hud()->mainButton(hud::kMainMenuButton)->isEnabled());
    EXPECT_TRUE(activityStrip->isVisible());

    // The button takes the touch while disabled, and closes its strip.
    pressMainButton(hud::kActivityButton);
    EXPECT_FALSE(activityStrip->isVisible());
    EXPECT_TRUE(hud()->mainButton(hud::kActivityButton)->isEnabled());
}

TEST_F(MainScreenTest, ActivityEntriesAskTheServerOrOpenAtOnce) {
    enterGame();
    struct Case {
        const char* caption;
        int asked;  // 0: opens without asking
    };
    for (const Case& c : {Case{"游历", 6}, Case{"比武", 13}, Case{"爬塔", 15}, Case{"闯关", 18},
                          Case{"寻宝", 0}, Case{"肉身", 0}, Case{"乐理", 0}}) {
        SCOPED_TRACE(c.caption);
        int before = server.count(msg::kOpenFunWithId);
        pressMainButton(hud::kActivityButton);
        ASSERT_TRUE(tap(c.caption));
        advance(0.6);
        // A feature whose screen is built opens it over the main screen: put it away again.
        while (top() && top() != mainScreen()) {
            // Layers go one at a time until the main screen is back, since the next round presses
            // a button of its HUD. An empty stack ends the loop as well.
            GameLayerManager::removeToplayer(false);
            advance(0.3);
        }
        EXPECT_FALSE(hud()->strip(hud::kActivityButton)->isVisible()) << "an entry closes its strip";
        EXPECT_TRUE(hud()->mainButton(hud::kActivityButton)->isEnabled());
        if (c.asked) {
            EXPECT_EQ(server.count(msg::kOpenFunWithId), before + 1);
            EXPECT_EQ(server.lastRequest(msg::kOpenFunWithId), Body().i32(c.asked));
        } else {
            EXPECT_EQ(server.count(msg::kOpenFunWithId), before);
        }
    }
    // An answer naming a feature without a screen, or none at all, opens nothing.
    server.push(msg::kOpenFunWithId, Body().i32(9));
    advance(0.3);
    EXPECT_EQ(top(), mainScreen());
}

// The lock gives up on a slow open answer, so the player may have moved on when it comes: the
// feature opens only over what he still looks at.
TEST_F(MainScreenTest, ALateOpenAnswerOpensTheFeatureOnlyWhereItWasAskedFor) {
    constexpr std::size_t kExplorerNpc = 8;
    enterGame();
    auto tapExplorer = [this] {
        std::vector<GameTownLayer*> towns = findAll<GameTownLayer>();
        ASSERT_EQ(towns.size(), 1u);
        // The table holds points within the town picture, so the picture converts them to where
        // the figure stands on screen now.
        tap(towns[0]->picture()->convertToWorldSpace(GameTownLayer::npcTable()[kExplorerNpc].point));
    };
    auto tapArena = [this] {
        pressMainButton(hud::kActivityButton);
        ASSERT_TRUE(tap("比武"));
    };
    auto leaveTheTown = [this] {
        // The world map takes the town's place under the same main screen, so the top layer does
        // not change. Comparing top layers alone would not notice that the player has moved on.
        pressMainButton(hud::kJiangHuButton);
        ASSERT_TRUE(tap("世界"));
        advance(1.0);
    };
    auto openActivityCentre = [this] { hud()->menuRightMenuHotActivityCallback(nullptr); };
    struct Case {
        const char* what;
        int feature;
        // ask sends the request; meanwhile is what the player does after the lock has given up and
        // before the answer comes.
        std::function<void()> ask, meanwhile;
        bool opens;
    };
    const Case cases[] = {
        {"explorer, then the world map", kFunExplore, tapExplorer, leaveTheTown, false},
        {"arena, then the activity centre", kFunArena, tapArena, openActivityCentre, false},
        {"arena, waited for", kFunArena, tapArena, [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A round has to start from the town again: the first one ends on the world map and the
        // second with the activity centre open.
        closeToTown(*this);
        askPastTheLock(msg::kOpenFunWithId, sandbox::frame(msg::kOpenFunWithId, Body().i32(c.feature)),
                       c.ask);
        ASSERT_EQ(server.lastRequest(msg::kOpenFunWithId), Body().i32(c.feature));
        GameLayer* before = top();
        c.meanwhile();
        // before is the screen the feature was asked from, shown the one after the player's move.
        // In the third round nothing happens in between and the two are the same, so it serves as
        // the counter-check: there the late answer does open the arena.
        GameLayer* shown = top();
        advance(5);
        if (c.opens) {
            EXPECT_NE(top(), before) << "the feature opened over the screen it was asked from";
        } else {
            EXPECT_EQ(top(), shown) << "nothing opened over what the player turned to";
            EXPECT_TRUE(findAll<GameExploreLayer>().empty());
            EXPECT_TRUE(findAll<GameArenaLayer>().empty());
        }
    }
}

// The sample server grants what it is asked for, so that every entry the player taps opens its
// own screen and not another one.
TEST_F(MainScreenTest, TheSampleServerOpensEachFeatureThatIsAskedFor) {
    for (int fun : {1, 3, 4, 5, 6, 7, 11, 12, 13, 15, 18, 19}) {
        // One request gets one reply, whose body starts with the id asked for. The id matters
        // because the answer names the feature to open: asking for 6 and getting 13 would open
        // another screen.
        std::vector<sandbox::Frame> replies =
            server.samples().repliesTo(msg::kOpenFunWithId, Body().i32(fun).bytes());
        ASSERT_EQ(replies.size(), 1u) << "feature " << fun;
        EXPECT_EQ(sandbox::BodyReader(replies[0].body).i32(), fun);
    }
}

TEST_F(MainScreenTest, EdgeSwipesMoveTheSideMenusAndOtherTouchesCloseTheStrips) {
    enterGame();
    GameTouchMenu* left = hud()->leftMenu();
    GameTouchMenu* right = hud()->rightMenu();
    // Both menus are held to this one height below: they sit level, and a swipe moves them
    // sideways without lifting them.
    float leftY = left->positionY();
    struct Case {
        engine::Vec2 from, to;
        GameTouchMenu* menu;
        float x;
    };
    // The rows build on one another and must keep their order. For the left menu 10 points do
    // nothing, 30 to the left hide it and 40 to the right bring it back. The right menu mirrors
    // this: 35 to the right hide it, 40 to the left bring it back.
    const Case cases[] = {
        {{50, 200}, {40, 200}, left, 10},   // only 10 points: nothing
        {{50, 200}, {20, 200}, left, -80},  // out of view
        {{50, 200}, {90, 200}, left, 10},   // back
        {{920, 200}, {955, 200}, right, 960 + 10 + right->contentSize().width},
        {{920, 200}, {880, 200}, right, 910},
    };
    for (const Case& c : cases) {
        drag(c.from, c.to);
        advance(0.6);
        EXPECT_FLOAT_EQ(c.menu->positionX(), c.x) << c.from.x << " -> " << c.to.x;
        EXPECT_FLOAT_EQ(c.menu->positionY(), leftY);
    }
    // A touch low in the edge zone is no swipe: it closes the open strip.
    pressMainButton(hud::kJiangHuButton);
    ASSERT_TRUE(hud()->strip(hud::kJiangHuButton)->isVisible());
    // At height 200 a move of 30 points to the left was enough to hide the menu. Here 40 points at
    // height 95 leave it at x = 10.
    drag({50, 95}, {10, 95});
    advance(0.6);
    EXPECT_FALSE(hud()->strip(hud::kJiangHuButton)->isVisible());
    EXPECT_FLOAT_EQ(left->positionX(), 10);
}

TEST_F(MainScreenTest, RightMenuEntriesCheckMembershipAndTheHotActivityStopsBlinking) {
    enterGame();
    // These flags are set straight in the manager, without a server message. The wait that follows
    // gives the HUD time to put up the matching entries before they are looked up.
    manager().m_legionFightOpen = true;
    manager().m_forceFightOpen = true;
    advance(1.6);
    engine::MenuItem* legion = entry(hud()->rightMenu(), hud::kLegionFight);
    ASSERT_NE(legion, nullptr);
    // enterGame logs in with legion id 0 unless told otherwise, so this player has no legion and
    // the tap is answered with a notice.
    tapNode(legion);
    advance(0.2);
    EXPECT_TRUE(toasted("先加入一个帮派才能参加帮派战"));

    engine::MenuItem* hot = entry(hud()->rightMenu(), hud::kHotActivity);
    ASSERT_NE(hot, nullptr);
    EXPECT_GT(hot->numberOfRunningActions(), 0) << "the login's hot-activity notice blinks";
    tapNode(hot);
    advance(0.1);
    EXPECT_FALSE(manager().m_hotActivityFlag);
    EXPECT_EQ(hot->numberOfRunningActions(), 0);
    // A blink stopped halfway would leave the entry partly faded, so the opacity has to be back at
    // full.
    EXPECT_EQ(hot->opacity(), 255);
}

TEST_F(MainScreenTest, TheActivityCentreCallbackClearsTheNoticeAndOpensTheCentre) {
    enterGame();
    // Checked first, so that the centre found at the end is known to come from the callback and
    // not from the login.
    ASSERT_EQ(dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer()), nullptr);
    manager().m_hotActivityFlag = true;
    hud()->menuRightMenuHotActivityCallback(nullptr);
    advance(0.5);
    EXPECT_FALSE(manager().m_hotActivityFlag);
    EXPECT_NE(dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer()), nullptr);
}

TEST_F(MainScreenTest, TheExamEntryAsksToEnter) {
    enterGame();
    manager().m_userData.m_examOpen = true;
    // The entry is not there the moment the flag is set, so it is looked up after a wait.
    advance(1.6);
    engine::MenuItem* exam = entry(hud()->rightMenu(), hud::kExam);
    ASSERT_NE(exam, nullptr);
    tapNode(exam);
    advance(0.2);
    EXPECT_EQ(server.count(msg::kExamEnter), 1);
    EXPECT_EQ(server.lastRequest(msg::kExamEnter), Body());
}

// Entering the exam is slow. Past the wait the player taps the entry again and then opens the
// activity centre: the answers that come open no exam over the centre, and never two.
TEST_F(MainScreenTest, ALateExamEntryOpensNoExamOverWhatThePlayerOpenedSince) {
    enterGame();
    manager().m_userData.m_examOpen = true;
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        // The centre is a layer of its own and can be asked for on top. The world map lies inside
        // the main screen, so its case searches for the layer instead.
        std::function<bool()> shownAfter;
    };
    const Case cases[] = {
        {"the activity centre opened over the town",
         [this] { hud()->menuRightMenuHotActivityCallback(nullptr); },
         [] { return dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer()) != nullptr; }},
        {"the world map turned to under the same main screen",
         [this] {
             pressMainButton(hud::kJiangHuButton);
             ASSERT_TRUE(tap("世界"));
             advance(1.0);
         },
         [this] { return !findAll<GameWorldLayer>().empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeToTown(*this);
        advance(1.6);
        int asked = server.count(msg::kExamEnter);
        // The answer is due 25 seconds after the first tap. The second tap falls at 21, and the
        // player turns elsewhere before 25: at about 21.2 in the first case, and done by about
        // 22.8 in the second. The 10 seconds after that take in the answer.
        server.replyAfter(msg::kExamEnter, 25, sandbox::frame(msg::kExamEnter, Body()));
        tapNode(entry(hud()->rightMenu(), hud::kExam));
        advance(21);
        tapNode(entry(hud()->rightMenu(), hud::kExam));
        advance(0.2);
        // Over both taps the count grows by one: the second tap sends nothing while the first
        // request is open.
        EXPECT_EQ(server.count(msg::kExamEnter), asked + 1) << "asked again while the first is unanswered";
        c.meanwhile();
        advance(10);
        EXPECT_TRUE(findAll<GameExamLayer>().empty());
        EXPECT_TRUE(c.shownAfter());
    }
}

TEST_F(MainScreenTest, TheHudStoresItsGuideAnchorsOnceAndOnlyForWhatExists) {
    enterGame("100", {});
    EXPECT_EQ(GameGuideCache::getRectPoint(hud::kAnchorMainMenuButton), engine::Vec2(960 - 64, 60));
    EXPECT_EQ(GameGuideCache::getRectPoint(hud::kAnchorJiangHuButton), engine::Vec2(960 - 205, 94));
    EXPECT_EQ(GameGuideCache::getRectPoint(hud::kAnchorChatButton), engine::Vec2(60, 50));
    EXPECT_TRUE(GameGuideCache::hasRectPoint(hud::kAnchorSchedule));
    EXPECT_TRUE(GameGuideCache::hasRectPoint(hud::kAnchorTask));
    // hasRectPoint is needed here, since getRectPoint gives (0, 0) for an anchor that was not
    // stored.
    EXPECT_FALSE(GameGuideCache::hasRectPoint(hud::kAnchorActivityButton)) << "no activity button was made";
    EXPECT_FALSE(GameGuideCache::hasRectPoint(hud::kAnchorGenerals)) << "strip entries only under the guide";
}

TEST_F(MainScreenTest, TheRememberedMainScreenIsForgottenOnceItIsDestroyed) {
    enterGame();
    ASSERT_NE(mainScreen(), nullptr);
    GameLayerManager::removeTo(cover());
    advance(0.1);
    // mainScreen asks existing(), which makes no new screen, so nullptr here means that the
    // pointer to the destroyed one was dropped. getInstance below then makes a fresh one.
    EXPECT_EQ(mainScreen(), nullptr);
    GameMainLayer* fresh = GameMainLayer::getInstance();
    EXPECT_NE(fresh, nullptr);
}

TEST_F(MainScreenTest, AWonTeamBattleEarlyInTheGuideMovesItToStepNineteen) {
    enterGame("18");
    GameMainLayer* main = mainScreen();
    main->callTeamFightOver(2);
    EXPECT_EQ(manager().m_userData.m_guideStep, "18") << "a lost battle changes nothing";
    main->callTeamFightOver(1);
    advance(0.2);
    EXPECT_EQ(manager().m_userData.m_guideStep, "19");
    EXPECT_EQ(server.lastRequest(msg::kGuideStepUpdate), Body().str("19"));
    // The step is 19 by now, so a second win must not report it again. The count of 1 is the
    // report from the first win.
    main->callTeamFightOver(1);
    advance(0.2);
    EXPECT_EQ(server.count(msg::kGuideStepUpdate), 1) << "from step 19 on it does nothing";
}

// The force step's overlay points the way to the world map each time the main screen is up again,
// but not over the map itself, where the force is chosen.
TEST_F(MainScreenTest, BackFromAFullScreenTheForceStepPointsToTheWorldMapUnlessItShows) {
    enterGame("21");
    auto coverAndUncover = [this] {
        // An overlay left from the login or from an earlier call goes first, so the result tells
        // whether the return itself put one up.
        GameNewbieGuideManager::removeToplayer();
        GameLayer* cover = GameLayer::create();
        GameLayerManager::addLayer(cover, false);
        frame();
        GameLayerManager::removeLayer(cover, false);
        frame();
        return GameNewbieGuideManager::hasTopLayer();
    };
    EXPECT_TRUE(coverAndUncover()) << "over the town";
    // The map takes the town's place inside the main screen, so the second call differs from the
    // first in the body that is shown.
    mainScreen()->replaceBodyLayer(GameWorldLayer::create());
    // Whatever opens over the main screen in this time is taken off by the loop below, so that the
    // main screen is on top when it gets covered. The loop relies on the main screen still being
    // in the stack.
    advance(0.5);
    while (GameLayerManager::getTopLayer() != mainScreen()) GameLayerManager::removeToplayer(false);
    EXPECT_FALSE(coverAndUncover()) << "over the world map";
}

}  // namespace
}  // namespace game::test
