// The world map over a real session: what it asks for, what it draws from the answer, dragging,
// and what a tap on a building opens.
#include "game/worldmap/WorldMapTest.h"

#include "base/util/TimeFunctions.h"
#include "world/worldmap/GameWorldAreaInfoPanel.h"

namespace game::test {
namespace {

using engine::Vec2;

constexpr engine::Color3B kYellow{255, 255, 0};

TEST_F(WorldMapTest, AsksForTheAreasOnceAndDrawsThemAfterEveryShowing) {
    // Areas 1 and 99 have no building on the map, 22 is home but closed to entry, and 2 is the
    // reverse. The reply has to be in place before openMap(), because showing the map sends the
    // request.
    server.reply(msg::kWorldAreas, areaList({{.id = 2, .enter = true},
                                             {.id = 22, .name = "少林", .enter = false, .home = true},
                                             {.id = 1, .name = "无楼之地"},
                                             {.id = 99, .name = "海外"}}));
    openMap();
    EXPECT_EQ(server.lastRequest(msg::kWorldAreas), Body());
    EXPECT_EQ(map->areas().size(), 4u) << "areas without a building are kept, only not drawn";
    // An ASSERT that fails in here leaves the lambda alone, and the test goes on after the call.
    auto expectDrawn = [this] {
        ASSERT_NE(building(2), nullptr);
        EXPECT_TRUE(building(2)->isEnabled());
        EXPECT_EQ(building(2)->normalImage()->color(), kYellow) << "an area that can be entered";
        EXPECT_TRUE(building(22)->isEnabled());
        EXPECT_EQ(building(22)->normalImage()->color(), engine::colors::kWhite);
        EXPECT_FALSE(building(3)->isEnabled()) << "an area the list does not name stays grey";
        EXPECT_EQ(building(1), nullptr);
        ASSERT_NE(map->homeMarker(), nullptr);
        Vec2 home = building(22)->position();
        EXPECT_FLOAT_EQ(map->homeMarker()->positionX(), home.x);
        EXPECT_GT(map->homeMarker()->positionY(), home.y) << "above the home";
        // The home's building in the window's middle: (480, 320) - 1.5 x (397, 219.5).
        EXPECT_EQ(map->position(), Vec2(-115.5f, -9.25f));
    };
    expectDrawn();
    EXPECT_EQ(map->scale(), GameWorldLayer::kMapScale);

    coverAndUncover(false, 0.2, 1.0);
    EXPECT_EQ(server.count(msg::kWorldAreas), 1) << "a map shown again draws from what it kept";
    expectDrawn();
    // homeMarker() hands back a single node and would not reveal a second one, so the children
    // carrying the marker's tag are counted.
    int markers = 0;
    for (const auto& child : map->children()) markers += child->tag() == GameWorldLayer::kMarkerTag;
    EXPECT_EQ(markers, 1) << "one marker, not one for each showing";

    // Pushed with no request from the map. Area 22 is absent from this list, so its building goes
    // grey and the home marker goes with it; merging the lists would keep both.
    server.push(msg::kWorldAreas, areaList({{.id = 2, .enter = false}}));
    advance(1.0);
    EXPECT_EQ(building(2)->normalImage()->color(), engine::colors::kWhite) << "a new list replaces the old";
    EXPECT_FALSE(building(22)->isEnabled());
    EXPECT_EQ(map->homeMarker(), nullptr);
}

// With no home to centre on, the capital's building at (328.5, 119.5) gives y = 320 - 179.25 =
// 140.75. Anything above 0 would uncover a strip below the map, so y ends at 0 while x keeps its
// -12.75.
TEST_F(WorldMapTest, WithNoAreasEveryBuildingIsGreyAndTheMapLooksAtTheCapital) {
    server.reply(msg::kWorldAreas, areaList({}));
    openMap();
    for (int id : {2, 3, 22, 33}) EXPECT_FALSE(building(id)->isEnabled()) << id;
    ASSERT_NE(building(3)->disabledImage(), nullptr) << "a grey copy of the building";
    EXPECT_TRUE(building(3)->disabledImage()->isVisible());
    EXPECT_FALSE(building(3)->normalImage()->isVisible());
    EXPECT_EQ(map->homeMarker(), nullptr);
    // (480, 320) - 1.5 x (328.5, 119.5), then kept from showing the window's background.
    EXPECT_EQ(map->position(), Vec2(-12.75f, 0));
    tapBuilding(2);
    EXPECT_FALSE(showsText("进入")) << "a grey building opens nothing";
}

TEST_F(WorldMapTest, DraggingMovesTheMapWithinItsEdges) {
    server.reply(msg::kWorldAreas, areaList({{.id = 22, .home = true}}));
    openMap();
    // From a corner with no building under the finger.
    drag({30, 30}, {-100, 50});
    // The map starts at (-115.5, -9.25), centred on home 22. The drag takes x to -215.5, while y
    // would reach 40.75 and stops at 0.
    EXPECT_EQ(map->position(), Vec2(-215.5f, 0));
    drag({30, 30}, {-2000, -2000});
    // The map is 960 x 640 before scaling, like the window, so at 1.5 its lowest position is
    // (-480, -320); further left or down would uncover the right and top edges.
    EXPECT_EQ(map->position(), Vec2(960 - 960 * 1.5f, 640 - 640 * 1.5f));
    drag({30, 30}, {3000, 3000});
    EXPECT_EQ(map->position(), Vec2(0, 0));
    // A drag that starts on a building belongs to the building.
    Vec2 before = map->position();
    // The map stands at (0, 0) and could move 200 to the left, since its limit is -480. An
    // unchanged position therefore means the building took the touch.
    engine::Size size = building(22)->contentSize();
    drag(building(22)->convertToWorldSpace({size.width / 2, size.height / 2}), {-200, 0});
    EXPECT_EQ(map->position(), before);
}

TEST_F(WorldMapTest, ABuildingOpensItsAreasFigures) {
    // 0.125 is exact in binary, so the friendliness reads 12.5% with no rounding in doubt.
    // Speciality 1 has a caption of its own, while 9 on the second area has none and falls back to
    // 无.
    server.reply(msg::kWorldAreas, areaList({{.id = 22,
                                              .name = "少林",
                                              .description = "天下武功出少林",
                                              .prosperity = 1234,
                                              .friendliness = 0.125f,
                                              .speciality = 1,
                                              .priceRate = 95},
                                             {.id = 23, .name = "武当", .speciality = 9}}));
    openMap();
    tapBuilding(22);
    for (const char* text : {"少林", "天下武功出少林", "繁荣:", "1234", "物价:", "95%", "特色:", "武林圣地",
                             "友好度:", "12.5%", "进入", "迁移", "捐赠"}) {
        EXPECT_TRUE(showsText(text)) << text;
    }
    EXPECT_EQ(map->selectedArea(), 22);
    tap("进入");
    advance(0.3);
    EXPECT_FALSE(showsText("天下武功出少林")) << "entering closes the panel";

    tapBuilding(23);
    EXPECT_TRUE(showsText("武当"));
    EXPECT_TRUE(showsText("无")) << "a speciality the client does not know";
}

TEST_F(WorldMapTest, ClosedActionsAndRunningCoolDownsKeepTheirButtonsOff) {
    // Donating and entering are closed by the area itself; moving home is open but has a cool-down
    // of 10000 ms to run. All three buttons end up off, for two different reasons.
    server.reply(msg::kWorldAreas,
                 areaList({{.id = 2, .donate = false, .migrate = true, .enter = false}}, 0, 10000));
    openMap();
    // Taken before the tap, because tapping a building advances the clock too. The panel gets
    // whole seconds: with 1200 ms gone, (10000 - 1200) / 1000 gives 8.
    long long elapsed = millisecondNow() - map->cooldownBaseMs();
    tapBuilding(2);
    auto* panel = dynamic_cast<GameWorldAreaInfoPanel*>(GameLayerManager::getTopLayer());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_migrateCooldown, (10000 - elapsed) / 1000);
    EXPECT_TRUE(showsText(formatTimeToString(panel->m_migrateCooldown, "%02d:%02d:%02d")));
    EXPECT_FALSE(panel->enterButton()->isEnabled());
    EXPECT_FALSE(panel->migrateButton()->isEnabled());
    EXPECT_FALSE(panel->donateButton()->isEnabled());
    EXPECT_FALSE(showsText("00:00:00") && panel->m_donateCooldown > 0) << "no countdown for a closed action";

    // The countdown reaches zero: the button waits for the panel to be opened again.
    advance(10.0);
    EXPECT_TRUE(showsText("00:00:00"));
    EXPECT_FALSE(panel->migrateButton()->isEnabled());
    tap("迁移");
    advance(0.3);
    EXPECT_EQ(server.count(msg::kWorldMigrate), 0);
    GameLayerManager::removeToplayer(false);
    advance(0.3);

    // Opened again with less than a second left: whole seconds count, so it is over.
    server.push(msg::kWorldAreas, areaList({{.id = 2, .migrate = true}}, 0, 10000));
    advance(0.2);
    // Brings the clock to 9500 ms after the new base: with 200 ms gone it advances 9.3 s. About
    // 500 ms are then left, which the two checks below confirm before the panel is opened.
    advance((9500 - (millisecondNow() - map->cooldownBaseMs())) / 1000.0);
    long long left = 10000 - (millisecondNow() - map->cooldownBaseMs());
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 1000);
    tapBuilding(2);
    panel = dynamic_cast<GameWorldAreaInfoPanel*>(GameLayerManager::getTopLayer());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_migrateCooldown, 0);
    EXPECT_TRUE(panel->migrateButton()->isEnabled());
}

TEST_F(WorldMapTest, MovingHomeSendsTheAreaAndLeavesTheMap) {
    server.reply(msg::kWorldAreas, areaList({{.id = 5, .name = "扬州"}}));
    openMap();
    tapBuilding(5);
    tap("迁移");
    EXPECT_FALSE(showsText("扬州")) << "the panel closes as the request goes";
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kWorldMigrate), Body().i32(5));
    EXPECT_EQ(session().lockId(), -1) << "the reply released the wait";
    EXPECT_EQ(player().m_guideStep, "30") << "outside the guide the step stays";
}

TEST_F(WorldMapTest, AHostileAreaListNeverReadsPastItsEnd) {
    allowOverruns();
    // The count claims 2147483647 areas, while the body holds one area and no cool-downs after it.
    // Reading has to end with the bytes, not with the count, and the area already read is kept.
    server.reply(msg::kWorldAreas, Body().i32(0x7FFFFFFF).append(areaBody({.id = 2})));
    openMap();
    EXPECT_EQ(map->areas().size(), 1u);
    EXPECT_TRUE(building(2)->isEnabled());
}

}  // namespace
}  // namespace game::test
