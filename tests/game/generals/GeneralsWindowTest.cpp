// The generals window: which tabs it has, when it shows the one asked for, and the window that
// other screens read through it.
#include <gtest/gtest.h>

#include "game/generals/GeneralsTestSupport.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/generals/GeneralMessages.h"
#include "general/person/GameGeneralPersonLayer.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// The player's way: the main screen's menu, then "家将".
const TourRow generalsRow{{"generals",
                           [](GameTest& t) {
                               t.tap("家将");
                               t.advance(0.5);
                           },
                           nullptr, openMainMenu}};

// Each test starts from a bare connect(), without the main screen, and puts its windows up through
// openGenerals.
class GeneralsWindow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    // Replays the sample's own list reply, only later, so a test that holds the list differs from
    // the others in timing and not in content.
    void holdList(double seconds) {
        server.replyAfter(msg::kGeneralList, seconds, server.samples().repliesTo(msg::kGeneralList).at(0));
    }
    // A tab counts only when its button is on and its page is also the panel shown. If the two
    // disagree, or no page shows yet, the result is empty and the comparison with a caption fails.
    static std::string shownCaption(GameGeneralLayer* window) {
        for (int i = 0; i < window->tabCount(); ++i) {
            if (window->tab(i)->isOn() && window->shownPanel() == window->panel(i))
                return window->tab(i)->getValue();
        }
        return {};
    }
};

TEST_F(GeneralsWindow, HasTheTabsOfTheOpenFeaturesAndShowsTheOneAskedFor) {
    struct Case {
        bool meridians, acupoints;
        int tab;
        int tabs;
        const char* shown;
    };
    // Tab numbers count from 0 over the tabs present, not over all features. With both features
    // open 穴位 is tab 3; without the meridians it moves up to 2. A number outside the range, such
    // as 5 of 4 tabs, 3 of 3 or -1, falls back to 人物.
    const Case cases[] = {
        {true, true, 3, 4, "穴位"},  {true, true, 5, 4, "人物"},   {true, false, 3, 3, "人物"},
        {false, true, 2, 3, "穴位"}, {false, false, 1, 2, "修炼"}, {false, false, -1, 2, "人物"},
    };
    for (const Case& c : cases) {
        setFeatureOpen(kFunMeridian, c.meridians);
        setFeatureOpen(kFunAcupoint, c.acupoints);
        GameGeneralLayer* window = openGenerals(*this, c.tab);
        EXPECT_EQ(window->tabCount(), c.tabs) << c.tab;
        EXPECT_EQ(shownCaption(window), c.shown) << c.tab;
        EXPECT_EQ(server.lastRequest(msg::kGeneralList), Body());
        // This window goes before the flags change again, so each case builds its tabs from its
        // own pair of flags.
        GameLayerManager::removeLayer(window, false);
        advance(0.1);
    }
}

TEST_F(GeneralsWindow, TabsWaitForTheListUnlessTheFirstWasAskedFor) {
    // The early tap falls well inside these 2 s: openGenerals settles for 0.5 s and the tap adds
    // 0.2 s. The later advance(2) carries the time past the reply.
    holdList(2);
    GameGeneralLayer* window = openGenerals(*this, 1);
    EXPECT_EQ(window->shownPanel(), nullptr) << "the training tab waits for the list";
    tap("人物");
    advance(0.2);
    EXPECT_EQ(window->shownPanel(), nullptr) << "an early tap does nothing";
    EXPECT_FALSE(window->tab(0)->isOn()) << "and leaves the tab as it was";
    advance(2);
    EXPECT_EQ(shownCaption(window), "修炼");
    EXPECT_EQ(server.lastRequest(msg::kGeneralInfo), Body().i64(0).i64(kLiu))
        << "the first general is fetched whichever tab shows";
    tap("人物");
    advance(0.3);
    EXPECT_EQ(shownCaption(window), "人物") << "once the list is here the tabs switch";

    // The list is held again, and openGenerals returns after 0.5 s, so what shows now cannot come
    // from the new window's list.
    holdList(2);
    GameGeneralLayer* second = openGenerals(*this, 0);
    EXPECT_EQ(shownCaption(second), "人物") << "the details tab shows at once";
}

TEST_F(GeneralsWindow, OtherScreensReadTheOpenWindowOrABareOne) {
    // With no window open, shareInstance makes a bare one whose numbers read -1. It is gone after
    // the next advance, so the pointer must not be used beyond that point.
    GameGeneralLayer* bare = GameGeneralLayer::shareInstance();
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->generalList().empty());
    EXPECT_EQ(bare->reserved510001(), -1);
    EXPECT_EQ(bare->seatCount(), -1);
    EXPECT_EQ(bare->nextSeatPrestige(), -1);
    EXPECT_EQ(bare->tabCount(), 0);
    advance(0.1);
    EXPECT_FALSE(GameGeneralLayer::hasInstance()) << "the bare window does not outlive its frame";

    GameGeneralLayer* window = openGenerals(*this, 0);
    EXPECT_EQ(GameGeneralLayer::shareInstance(), window);
    EXPECT_EQ(window->generalList().size(), 3u);
    EXPECT_EQ(window->generalList()[0].m_kind, GeneralDto::kFull) << "the first general was shown";
    EXPECT_EQ(window->generalList()[1].m_kind, GeneralDto::kSimple);
    EXPECT_EQ(window->seatCount(), 4);
    EXPECT_EQ(window->nextSeatPrestige(), 15000);
    GameLayerManager::removeLayer(window, false);
    advance(0.1);
    EXPECT_FALSE(GameGeneralLayer::hasInstance());
}

TEST_F(GeneralsWindow, ClosingLeavesNothingRegistered) {
    GameGeneralLayer* window = openGenerals(*this, 0);
    window->closeButtonEvent(nullptr, 0);
    advance(0.2);
    EXPECT_TRUE(findAll<GameGeneralLayer>().empty());
    // Both messages arrive when no window is left to take them. No expectation follows; the test
    // holds if the run gets through them.
    server.push(msg::kGeneralList, Body().i32(0).i32(0).i32(1).i32(0));
    server.push(msg::kGeneralInfo, Body().i64(kLiu));
    allowOverruns();
    advance(0.2);
}

}  // namespace
}  // namespace game::test
