// The schedule's shortcut board and titles: captions by what the server opened, each shortcut
// closing the window on its way, and the anchors the newbie guide points at.
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "game/schedule/ScheduleTest.h"

namespace game::test {
namespace {

using engine::colors::kGreen;
using engine::colors::kRed;

// In board order, two to a column: 0 above 1, then 2 above 3, then 4 above 5.
enum Shortcut { kMartialWorld, kCaravan, kArena, kTeaHouse, kForge, kMines };

// Flag indexes of the caravan (5), arena (13), tea house (11) and mines (12) features.
void openFeatures(bool open) {
    // A reference, so the writes reach the manager's own flags and not a copy. The manager is
    // shared, which is why a test that depends on the flags sets them before it opens the window.
    auto& flags = GameLayerManager::instance()->m_funOpen;
    for (int index : {4, 7, 8, 9}) flags[index] = open;
}

engine::Label* captionOf(engine::Node* item) {
    // Takes the first child that is a label and gives null when there is none, so callers that
    // cannot be sure should check before using it.
    for (const auto& child : item->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) return label;
    }
    return nullptr;
}

engine::Vec2 worldCentre(const engine::Node* node) {
    // A node's position is given in its parent's coordinates, so the parent does the conversion;
    // the node must already have one.
    return node->parent()->convertToWorldSpace(node->position());
}

TEST_F(ScheduleTest, ShortcutCaptionsCountWhatIsLeftOfTheDay) {
    openFeatures(true);
    Day day;
    day.escort = 7;
    open(day);
    struct Expect {
        Shortcut item;
        const char* caption;
    };
    // The counts in these captions come from the day's data, and an open feature's caption is
    // green even when it shows no count, as for the caravan here.
    for (const Expect& e :
         {Expect{kMartialWorld, "历练"}, Expect{kCaravan, "没开启运镖"}, Expect{kArena, "比武(15次)"},
          Expect{kTeaHouse, "茶馆(3/5)"}, Expect{kForge, "打造(80%)"}, Expect{kMines, "矿产(3/4)"}}) {
        engine::Label* caption = captionOf(shortcut(e.item));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->string(), e.caption);
        EXPECT_EQ(caption->color(), kGreen) << e.caption;
    }
}

TEST_F(ScheduleTest, FeaturesNotOpenedYetAreRedAndTakeNoTap) {
    openFeatures(false);
    open();
    for (auto [item, caption] : {std::pair{kCaravan, "运镖(未开启)"}, std::pair{kArena, "比武(未开启)"},
                                 std::pair{kTeaHouse, "茶馆(未开启)"}, std::pair{kMines, "矿产(未开启)"}}) {
        EXPECT_EQ(captionOf(shortcut(item))->string(), caption);
        EXPECT_EQ(captionOf(shortcut(item))->color(), kRed);
        tap(shortcut(item));
        advance(0.1);
        // An open shortcut closes the window when tapped, so a window still on the stack shows
        // that the tap was not taken.
        EXPECT_TRUE(scheduleOnStack()) << caption;
    }
    // These two have no closed state: they stay green with all four flags off.
    EXPECT_EQ(captionOf(shortcut(kMartialWorld))->color(), kGreen);
    EXPECT_EQ(captionOf(shortcut(kForge))->color(), kGreen);
}

TEST_F(ScheduleTest, EveryShortcutClosesTheWindowOnItsWay) {
    openFeatures(true);
    // Remembered before any window opens, as the layer to return to after each shortcut.
    GameLayer* base = GameLayerManager::getTopLayer();
    for (Shortcut item : {kMartialWorld, kCaravan, kArena, kTeaHouse, kForge, kMines}) {
        open();
        ASSERT_TRUE(scheduleOnStack());
        tap(shortcut(item));
        advance(0.1);
        EXPECT_FALSE(scheduleOnStack()) << "shortcut " << item;
        // A feature whose screen is built opens it: put it away before the next shortcut.
        advance(0.3);
        // A shortcut may leave more than one layer behind, so layers are removed until the base is
        // on top again. The null check ends the loop if the stack runs empty.
        while (GameLayerManager::getTopLayer() && GameLayerManager::getTopLayer() != base) {
            GameLayerManager::removeToplayer(false);
            advance(0.1);
        }
    }
}

TEST_F(ScheduleTest, FreeQueueTitlesCloseTheWindowOnTheirWay) {
    for (int row : {0, 1, 2}) {
        // Each title closes the window, so each row needs a new one.
        open();
        tapTitle(fixedBox(row));
        EXPECT_FALSE(scheduleOnStack()) << "row " << row;
    }
    open();
    tapTitle(talentBox(0));
    EXPECT_FALSE(scheduleOnStack());
}

TEST_F(ScheduleTest, TheShortcutBoardSpacingsFollowTheWindowWidth) {
    open();
    GameTouchMenu* menu = window()->shortcutMenu();
    EXPECT_EQ(menu->wideSpacing(), 40);
    EXPECT_EQ(menu->narrowSpacing(), 55);
    // Two items a column, three columns, left to right.
    EXPECT_EQ(shortcut(kMartialWorld)->positionX(), shortcut(kCaravan)->positionX());
    // The y axis points up, so the greater y is the upper item of the column.
    EXPECT_GT(shortcut(kMartialWorld)->positionY(), shortcut(kCaravan)->positionY());
    EXPECT_LT(shortcut(kCaravan)->positionX(), shortcut(kArena)->positionX());
    EXPECT_LT(shortcut(kTeaHouse)->positionX(), shortcut(kForge)->positionX());
}

class ScheduleGuide : public ScheduleTest {
protected:
    void TearDown() override {
        // The cache is shared between tests. Points left in it would break the tests that expect a
        // point to be absent, so it is dropped before the base class tears down.
        GameGuideCache::purgeSharedGuideCache();
        ScheduleTest::TearDown();
    }
    // A guide overlay up at `step`.
    void guideAt(const char* step) {
        // Must run before the window opens, because the window stores its points while it is being
        // set up.
        user().m_guideStep = step;
        GameGuideCache::sharedGuideCache();
        // The flag and the layer together make the overlay count as up; a step alone is not
        // enough, as the last test here shows.
        GameNewbieGuideManager::m_instance->m_isShow = true;
        GameNewbieGuideManager::addLayer(GameLayer::create());
    }
};

TEST_F(ScheduleGuide, PointsTheTeaHouseAndMinesOutAtTheirStep) {
    guideAt("23");
    open();
    // Step 23 stores points 231 and 232. Point 34 belongs to the forge's step 3 and must stay
    // unset.
    EXPECT_EQ(GameGuideCache::getRectPoint(231), worldCentre(shortcut(kTeaHouse)));
    EXPECT_EQ(GameGuideCache::getRectPoint(232), worldCentre(shortcut(kMines)));
    EXPECT_FALSE(GameGuideCache::hasRectPoint(34));
}

TEST_F(ScheduleGuide, PointsTheForgeOutAtItsStep) {
    guideAt("3");
    open();
    EXPECT_EQ(GameGuideCache::getRectPoint(34), worldCentre(shortcut(kForge)));
    EXPECT_FALSE(GameGuideCache::hasRectPoint(231));
}

TEST_F(ScheduleGuide, WaitsOnTheTrainingCountdownInsteadOfReloading) {
    guideAt("6");
    Day day;
    day.training.millis = 3'000;
    open(day);
    // A fixed spot on the screen, while point 61 follows the training box at an offset of 175
    // across and 10 up.
    EXPECT_EQ(GameGuideCache::getRectPoint(62), engine::Vec2(480, 260));
    EXPECT_EQ(GameGuideCache::getRectPoint(61),
              fixedBox(2)->parent()->convertToWorldSpace(fixedBox(2)->position()) + engine::Vec2(175, 10));
    // A second past the end of the 3-second countdown. Without the guide this would reload the
    // window and bring the count to 2.
    advance(4);
    EXPECT_EQ(server.count(100601), 1);
}

TEST_F(ScheduleGuide, StoresNothingWithoutAnOverlay) {
    // The same step that stores the tea house point above, but with no overlay added.
    user().m_guideStep = "23";
    GameGuideCache::sharedGuideCache();
    open();
    EXPECT_FALSE(GameGuideCache::hasRectPoint(231));
}

}  // namespace
}  // namespace game::test
