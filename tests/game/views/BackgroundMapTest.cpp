#include "common/GameBackgroundMap.h"
#include "common/menus/GameMenuItemRect.h"
#include "game/views/ViewsTest.h"
#include "ui/GameTouchMenu.h"

namespace views::test {
namespace {

using engine::Vec2;

// A handler below the map: it must never see a touch the map took.
class Below : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Below)
    bool onTouchBegan(engine::Touch*) override {
        // Returning true would claim the touch, so the counter shows whether one ever got this
        // far.
        ++touches;
        return true;
    }
    void registerWithTouchDispatcher() override {
        engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 1, true);
    }
    int touches = 0;
};

class BackgroundMapTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // Halves of a map twice the window's width, and of one exactly the window's size.
        engine::StandInArt::instance().addManifest(
            "test/wide_01.png, 960 x 640, map, -\n"
            "test/wide_02.png, 961 x 640, map, -\n"
            "test/small_01.png, 480 x 640, map, -\n"
            "test/small_02.png, 481 x 640, map, -\n",
            "map test");
    }
    // The name picks the pair of pictures: "wide" leads to test/wide_01.png and test/wide_02.png.
    // The scene must exist, as the map is added to it here.
    GameBackgroundMap* map(const char* name) {
        std::string sheet = std::string("test/") + name;
        auto* m = GameBackgroundMap::create(sheet + ".plist", sheet + "_01.png", sheet + "_02.png");
        scene->addChild(m);
        return m;
    }
    // A drag in small steps from the window's middle.
    void dragBy(Vec2 by) { drag({480, 320}, Vec2(480, 320) + by, 10); }
};

// The content width is the sum 960 + 961 = 1921, while the right half starts at 959, one point
// before the left half ends.
TEST_F(BackgroundMapTest, TheTwoHalvesMeetWithOnePointOfOverlap) {
    GameBackgroundMap* m = map("wide");
    EXPECT_EQ(m->contentSize(), (engine::Size{1921, 640}));
    EXPECT_EQ(m->position(), Vec2(0, 0));
    EXPECT_EQ(m->leftHalf()->boundingBox(), engine::Rect(0, 0, 960, 640));
    EXPECT_EQ(m->rightHalf()->boundingBox(), engine::Rect(959, 0, 961, 640));
}

TEST_F(BackgroundMapTest, DraggingMovesTheMapButItAlwaysCoversTheWindow) {
    GameBackgroundMap* m = map("wide");
    dragBy({-300, 50});
    EXPECT_EQ(m->position(), Vec2(-300, 0)) << "the map is as high as the window";
    // From -300 the drag asks for -1200 and stops at 960 - 1921 = -961.
    dragBy({-900, 0});
    EXPECT_EQ(m->position(), Vec2(-961, 0));
    // The overshoot is not remembered: the map moves back at once, from -961 to -561.
    dragBy({400, 0});
    EXPECT_EQ(m->position(), Vec2(-561, 0));
    dragBy({2000, -100});
    EXPECT_EQ(m->position(), Vec2(0, 0));
}

// The two halves add up to 961, so one point of travel is left sideways, from -1 to 0, and none
// upwards.
TEST_F(BackgroundMapTest, AMapTheWindowsSizeCannotMove) {
    GameBackgroundMap* m = map("small");
    EXPECT_EQ(m->contentSize(), (engine::Size{961, 640}));
    dragBy({-300, 200});
    EXPECT_EQ(m->position(), Vec2(-1, 0));
    dragBy({300, -200});
    EXPECT_EQ(m->position(), Vec2(0, 0));
}

// At scale 1.5 the map measures 1441.5 x 960, so the lower limits are 960 - 1441.5 = -481.5 and
// 640 - 960 = -320.
TEST_F(BackgroundMapTest, AScaledMapIsClampedToItsScaledSize) {
    GameBackgroundMap* m = map("small");
    m->setScale(1.5f);
    dragBy({-1000, -1000});
    EXPECT_EQ(m->position(), Vec2(960 - 961 * 1.5f, -320));
    dragBy({1000, 1000});
    EXPECT_EQ(m->position(), Vec2(0, 0));
    // A position within the limits comes back unchanged; (50, -400) is clamped on each axis by
    // itself to (0, -320).
    EXPECT_EQ(m->convertToPoint({-100, -100}), Vec2(-100, -100));
    EXPECT_EQ(m->convertToPoint({50, -400}), Vec2(0, -320));
}

TEST_F(BackgroundMapTest, TheMapSwallowsTouchesButMenusComeFirst) {
    auto* below = Below::create();
    below->setTouchEnabled(true);
    scene->addChild(below);
    GameBackgroundMap* m = map("wide");
    auto* menu = GameTouchMenu::create(GameMenuItemRect::create(3, 100, 100));
    menu->setPosition(0, 0);
    menu->items()[0]->setPosition(100, 100);
    m->addChild(menu);
    int chosen = 0;
    menu->items()[0]->setCallback([&chosen](engine::MenuItem*) { ++chosen; });

    // The first tap hits the menu item, the second bare map. Neither may reach the handler below,
    // and neither moves the map, so the final -100 comes from the drag alone.
    tap({100, 100});
    tap({600, 400});
    dragBy({-100, 0});
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(m->position(), Vec2(-100, 0));
}

// After the exit the map has no children, and leftHalf() answers null instead of pointing at a
// removed picture.
TEST_F(BackgroundMapTest, LeavingTheSceneDropsThePictures) {
    GameBackgroundMap* m = map("wide");
    m->exit();
    EXPECT_EQ(m->childrenCount(), 0);
    EXPECT_EQ(m->leftHalf(), nullptr);
}

}  // namespace
}  // namespace views::test
