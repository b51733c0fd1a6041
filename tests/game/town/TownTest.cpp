// The town hub: who stands in town as features open, what a tap on each does, how the picture
// covers the window, the guide's pointer at the pawn shop, and what leaving the town lets go.
#include <gtest/gtest.h>

#include "base/AnimatePacker.h"
#include "base/Singleton.h"
#include "common/GameLayerManager.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "game/worldmap/WorldMapTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "world/town/GameTownLayer.h"

namespace game::test {
namespace {

// Opens the town inside a host layer and checks who stands there, what a tap sends, how the
// picture is scaled and what is unloaded on leaving. Features are switched by writing the layer
// manager's flags, where a feature's place in kFlagFeatures is also its place in m_funOpen. The
// town reads these flags when it is shown, so a test sets them before opening it, or covers and
// uncovers it afterwards. Townspeople are addressed by their index in npcTable, which supplies
// both the title looked for and the point tapped.
void setFeatureOpen(int feature, bool open) {
    GameLayerManager* manager = GameLayerManager::instance();
    for (std::size_t i = 0; i < GameUnopenedFun::kFlagFeatures.size(); ++i) {
        if (GameUnopenedFun::kFlagFeatures[i] == feature) manager->m_funOpen[i] = open ? 1 : 0;
    }
}

// Starts each test with the features closed. The host is kept by a counted reference, while town
// is a plain pointer that is only good as long as the host holds it.
class Town : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        GameLayerManager::instance()->m_funOpen.fill(0);
        GameGuideCache::sharedGuideCache();
        player().m_guideStep = "100";
        player().m_forceId = 1;
    }
    void TearDown() override {
        // Lets go of the host before the base class takes the rest down.
        host = nullptr;
        GameTest::TearDown();
    }
    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }

    // Shows the town as the main screen holds its body.
    GameTownLayer* openTown() {
        host = WorldMapHost::create();
        GameLayerManager::addLayer(host.get(), false);
        town = GameTownLayer::create();
        host->addChild(town);
        advance(0.5);
        return town;
    }
    // A townsperson counts as present when the title from the table is shown on screen.
    bool stands(int npc) const {
        return showsText(GameTownLayer::npcTable()[static_cast<std::size_t>(npc)].title);
    }
    // The table's points are in the picture's own coordinates. Converting them through the picture
    // takes its scale and position into account, so the tap lands right in windows of other shapes
    // too.
    void tapNpc(int npc) {
        engine::Vec2 point = GameTownLayer::npcTable()[static_cast<std::size_t>(npc)].point;
        tap(town->picture()->convertToWorldSpace(point));
        advance(0.3);
    }

    engine::RefPtr<GameLayer> host;
    GameTownLayer* town = nullptr;
};

TEST_F(Town, ANewPlayerMeetsOnlyTheTownsfolkOfNoFeature) {
    openTown();
    for (int npc = 0; npc < GameTownLayer::kNpcCount; ++npc) {
        // These four need no feature. Of the others, 0, 3, 4, 5 and 8 wait for one, and 1 does not
        // appear even with those open.
        bool always = npc == 2 || npc == 6 || npc == 7 || npc == 9;
        EXPECT_EQ(stands(npc), always) << "townsperson " << npc;
    }
    // Indexes just outside the table on either side are answered with false.
    EXPECT_FALSE(GameTownLayer::valiOpenFunNpc(-1));
    EXPECT_FALSE(GameTownLayer::valiOpenFunNpc(GameTownLayer::kNpcCount));
}

// Townsperson, the feature behind it.
constexpr std::pair<int, int> kFeatureNpcs[] = {
    {0, kFunTransport}, {3, kFunMeridian}, {4, kFunAddHp}, {5, kFunWriteBook}, {8, kFunExplore}};

TEST_F(Town, AFeatureOpenedWhileAwayBringsItsTownspersonOnTheNextVisit) {
    GameTownLayer* shown = openTown();
    for (auto [npc, feature] : kFeatureNpcs) setFeatureOpen(feature, true);
    // The flags are already set here, but the town on screen does not change until it is covered
    // and uncovered.
    EXPECT_FALSE(stands(0));
    coverAndUncover(false, 0.2);
    ASSERT_EQ(town, shown);
    for (auto [npc, feature] : kFeatureNpcs) EXPECT_TRUE(stands(npc)) << "townsperson " << npc;
    EXPECT_FALSE(stands(1)) << "the noticeboard is never put up";
}

TEST_F(Town, AFeatureTownspersonAsksTheServerBeforeAnythingOpens) {
    for (auto [npc, feature] : kFeatureNpcs) setFeatureOpen(feature, true);
    openTown();
    for (auto [npc, feature] : kFeatureNpcs) {
        server.replyAlways(msg::kOpenFunWithId, Body().i32(0));  // an answer that opens nothing
        // Counted before the tap: the same number afterwards means that no window opened on the
        // tap alone. The request carries the feature's number, not the townsperson's index.
        std::size_t layers = findAll<GameLayer>().size();
        tapNpc(npc);
        EXPECT_EQ(server.lastRequest(msg::kOpenFunWithId), Body().i32(feature)) << "townsperson " << npc;
        EXPECT_EQ(findAll<GameLayer>().size(), layers) << "townsperson " << npc;
    }
}

TEST_F(Town, ThePictureCoversWiderAndTallerWindows) {
    for (engine::Size frame : {engine::Size{1136, 640}, engine::Size{960, 720}}) {
        engine::Director::instance().setFrameSize(frame);
        engine::Size window = engine::Director::instance().winSize();
        openTown();
        engine::Sprite* picture = town->picture();
        ASSERT_NE(picture, nullptr);
        // The larger of the two ratios is needed to cover both sides. A window of 1136 by 640
        // gives 1.183 and 1, so 1.183 is used and the picture runs over in height; the smaller
        // would leave a strip bare at the side.
        float scale = std::max(window.width / 960, window.height / 640);
        EXPECT_FLOAT_EQ(picture->scaleX(), scale);
        EXPECT_GE(picture->contentSize().width * scale, window.width - 0.01f);
        EXPECT_GE(picture->contentSize().height * scale, window.height - 0.01f);
        // The pawn shop is still under its name plate after scaling.
        tapNpc(GameTownLayer::kPawnShopNpc);
        GameLayerManager::removeLayer(host.get(), false);
        advance(0.3);
    }
}

TEST_F(Town, TheGuideIsToldWhereThePawnShopStands) {
    // Creating the town is enough to register the point; it is not put on screen.
    GameTownLayer::create();
    engine::Vec2 pawnShop = GameTownLayer::npcTable()[GameTownLayer::kPawnShopNpc].point;
    EXPECT_EQ(GameGuideCache::getRectPoint(GameTownLayer::kPawnShopGuideRect),
              pawnShop * GameTownLayer::townScale());

    // A second town does not move the point the guide already holds.
    engine::Director::instance().setFrameSize({1136, 640});
    GameTownLayer::create();
    EXPECT_EQ(GameGuideCache::getRectPoint(GameTownLayer::kPawnShopGuideRect), pawnShop * 1.0f);
}

TEST_F(Town, LeavingTheTownLetsGoOfItsAnimationsAndPicture) {
    openTown();
    auto& packer = *Singleton<AnimatePacker>::getInstance();
    EXPECT_TRUE(packer.isLoaded("town/npc/tiejianglaoban.xml"));
    EXPECT_NE(packer.getAnimation("tiejianglaoban"), nullptr);
    GameLayerManager::removeLayer(host.get(), false);
    advance(0.3);
    for (const GameTownLayer::Npc& npc : GameTownLayer::npcTable()) {
        // Entries without an animation have no file to ask about.
        if (npc.animation.empty()) continue;
        EXPECT_FALSE(packer.isLoaded("town/npc/" + npc.animation + ".xml")) << npc.animation;
    }
}

// The town from the main screen's 江湖 strip.
const TourRow townRow{{"town",
                       [](GameTest& t) {
                           GameMenuLayer* hud =
                               GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
                           // The strip's button is tapped only when 城镇 is not showing yet, and
                           // only if the main screen exists to provide a menu.
                           if (!t.labelShowing("城镇") && hud)
                               tapNode(t, hud->mainButton(hud::kJiangHuButton));
                           t.advance(0.6);
                           t.tap("城镇");
                           t.advance(0.5);
                       },
                       [](GameTest& t) { t.advance(0.1); }, enterMainScreen}};

}  // namespace
}  // namespace game::test
