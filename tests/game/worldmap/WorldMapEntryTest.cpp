// The world map and the activity centre reached from the main screen, as a player reaches them,
// and where the map's buttons lead.
#include "activity/centre/GameHotActivityLayer.h"
#include "game/main/MainScreenFixture.h"
#include "game/worldmap/WorldMapTest.h"
#include "sandbox/Frame.h"
#include "world/area/GameAreaLayer.h"
#include "world/worldmap/GameWorldAreaInfoPanel.h"

namespace game::test {
namespace {

class WorldMapEntry : public MainScreenTest {
protected:
    GameWorldLayer* openWorld() {
        pressMainButton(hud::kJiangHuButton);
        tap("世界");
        advance(1.0);
        return dynamic_cast<GameWorldLayer*>(mainScreen()->bodyLayer());
    }
    GameAreaLayer* areaShown() const { return dynamic_cast<GameAreaLayer*>(mainScreen()->bodyLayer()); }
};

TEST_F(WorldMapEntry, TheWorldEntryShowsTheMapAndABuildingLeadsIntoItsArea) {
    enterGame();
    server.reply(msg::kWorldAreas,
                 areaList({{.id = 22, .name = "少林", .home = true}, {.id = 5, .name = "扬州"}}));
    GameWorldLayer* map = openWorld();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(server.count(msg::kWorldAreas), 1);
    tapNode(map->areaItem(22));
    advance(0.3);
    ASSERT_TRUE(tap("进入"));
    advance(0.3);
    ASSERT_NE(areaShown(), nullptr);
    EXPECT_EQ(areaShown()->requestedArea(), 22);
    EXPECT_EQ(GameLayerManager::getTopLayer(), static_cast<GameLayer*>(mainScreen())) << "the panel closed";
}

TEST_F(WorldMapEntry, AMoveHomeOutsideTheGuideOpensTheNewArea) {
    enterGame();
    server.reply(msg::kWorldAreas, areaList({{.id = 4, .name = "长安"}}));
    GameWorldLayer* map = openWorld();
    ASSERT_NE(map, nullptr);
    tapNode(map->areaItem(4));
    advance(0.3);
    ASSERT_TRUE(tap("迁移"));
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kWorldMigrate), Body().i32(4));
    ASSERT_NE(areaShown(), nullptr);
    EXPECT_EQ(areaShown()->requestedArea(), 4);
}

// The move to 长安 is slow: past the wait the player opens 洛阳's panel. The late answer was for
// 长安, so it opens no area under 洛阳's panel, and the map asks its areas again for the new home.
TEST_F(WorldMapEntry, ALateMoveHomeOpensNoAreaUnderAnotherAreasPanel) {
    enterGame();
    server.reply(msg::kWorldAreas, areaList({{.id = 4, .name = "长安"}, {.id = 2, .name = "洛阳"}}));
    GameWorldLayer* map = openWorld();
    ASSERT_NE(map, nullptr);
    server.replyAfter(msg::kWorldMigrate, 25, sandbox::frame(msg::kWorldMigrate, Body()));
    tapNode(map->areaItem(4));
    ASSERT_TRUE(tap("迁移"));
    advance(21);  // past the lock
    tapNode(map->areaItem(2));
    int listsAsked = server.count(msg::kWorldAreas);
    server.reply(msg::kWorldAreas,
                 areaList({{.id = 4, .name = "长安", .home = true}, {.id = 2, .name = "洛阳"}}));
    advance(5);
    EXPECT_EQ(areaShown(), nullptr) << "an area opened under the panel of another";
    EXPECT_EQ(mainScreen()->bodyLayer(), map);
    EXPECT_NE(dynamic_cast<GameWorldAreaInfoPanel*>(GameLayerManager::getTopLayer()), nullptr);
    EXPECT_EQ(server.count(msg::kWorldAreas), listsAsked + 1);
    EXPECT_EQ(server.count(msg::kWorldMigrate), 1);
}

TEST_F(WorldMapEntry, TheActivityButtonClearsItsNoticeAndOpensTheCentre) {
    enterGame();
    manager().m_hotActivityFlag = true;
    advance(1.6);
    engine::MenuItem* hot = entry(hud()->rightMenu(), hud::kHotActivity);
    ASSERT_NE(hot, nullptr);
    tapNode(hot);
    advance(0.5);
    EXPECT_FALSE(manager().m_hotActivityFlag);
    auto* centre = dynamic_cast<GameHotActivityLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(centre, nullptr);
    EXPECT_FALSE(centre->activities().empty()) << "the sandbox's running events";
    EXPECT_TRUE(showsText("活动公告"));
}

}  // namespace
}  // namespace game::test
