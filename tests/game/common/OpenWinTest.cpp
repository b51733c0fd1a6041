// Screens opened by number (links, guide steps, tasks): each number reaches its real screen from
// the main screen, and the numbers that name a gated feature ask the server first.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/recharge/GameRechargeLayer.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "entry/userinfo/GameUserInfoLayer.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/talent/GameGeniusLayer.h"
#include "item/workshop/GameUPgradesLayer.h"
#include "legion/window/GameLegionLayer.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "world/area/GameAreaLayer.h"
#include "world/fete/GameFeteLayer.h"
#include "world/pawnshop/GamePawnShopLayer.h"
#include "world/town/GameTownLayer.h"
#include "world/worldmap/GameWorldLayer.h"
#include "world/wuling/GameWulingLayer.h"

namespace game::test {
namespace {

// True for T and for classes derived from it, false for a null node. Each instance fits the shows
// field, so a table row can name its screen by type.
template <class T>
bool is(engine::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

// A row is one of two kinds: shows is set and feature is 0, or shows is empty and feature is not
// 0. Calling an empty std::function throws, so the loops test feature first.
struct ScreenCase {
    int number;
    std::function<bool(engine::Node*)> shows;  // for a feature: -1 with `feature`
    int feature = 0;                           // the gated feature asked for, or 0
};

class OpenWin : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        enterMainScreen(*this);
        // Measured once the main screen is up, so layers from this index on were opened by the
        // test.
        depth = GameLayerManager::instance()->stack().layers().size();
    }
    void backToMainScreen() {
        // One number may leave more than one layer, such as a window with its own dialog on top,
        // so layers are taken off until the old depth is reached.
        while (GameLayerManager::instance()->stack().layers().size() > depth) {
            GameLayerManager::removeToplayer(false);
            advance(0.2);
        }
    }
    std::size_t depth = 0;
};

TEST_F(OpenWin, EachNumberOpensItsScreen) {
    // Several numbers share a screen: 2 and 17, 5 and 10, 11 and 12, and 3, 19 and 20. The gated
    // rows give the feature's own number, which differs from the screen's: 8 asks for 1, 15 for
    // 13.
    const ScreenCase cases[] = {
        {2, is<GameUPgradesLayer>},
        {3, is<GameGeneralLayer>},
        {5, is<GameGeniusLayer>},
        {10, is<GameGeniusLayer>},
        {6, is<GameLegionLayer>},
        {7, is<GameUserInfoLayer>},
        {11, is<GameRechargeLayer>},
        {12, is<GameRechargeLayer>},
        {13, is<GamePawnShopLayer>},
        {16, is<GameFeteLayer>},
        {17, is<GameUPgradesLayer>},
        {19, is<GameGeneralLayer>},
        {20, is<GameGeneralLayer>},
        {8, nullptr, 1},
        {9, nullptr, 5},
        {14, nullptr, 4},
        {15, nullptr, 13},
        {18, nullptr, 6},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.number);
        // Taken before the call, because the server's count runs on from row to row; only the
        // difference belongs to this number.
        int asked = server.count(msg::kOpenFunWithId);
        GameLayerManager::openWin(c.number);
        advance(0.5);
        if (c.feature) {
            EXPECT_EQ(server.count(msg::kOpenFunWithId), asked + 1);
            EXPECT_EQ(server.lastRequest(msg::kOpenFunWithId), Body().i32(c.feature));
        } else {
            // A screen may put its own first dialog over itself (the recharge window its pack).
            std::vector<GameLayer*> layers = GameLayerManager::instance()->stack().layers();
            bool shown = false;
            // Starts above the main screen's own layers and accepts the screen at any height, so a
            // dialog on top of it does not fail the row.
            for (std::size_t i = depth; i < layers.size(); ++i) shown = shown || c.shows(layers[i]);
            EXPECT_TRUE(shown);
        }
        backToMainScreen();
    }
}

TEST_F(OpenWin, EachSceneNumberPutsItsMapUnderTheMainScreen) {
    // Scenes 1 to 4 are maps. Scenes 5 and 6 ask the server for features 11 and 12 instead.
    const ScreenCase cases[] = {
        {1, is<GameWulingLayer>}, {2, is<GameTownLayer>}, {3, is<GameWorldLayer>},
        {4, is<GameAreaLayer>},   {5, nullptr, 11},       {6, nullptr, 12},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.number);
        GameLayerManager::goToScene(c.number);
        advance(0.5);
        if (c.feature) {
            EXPECT_EQ(server.lastRequest(msg::kOpenFunWithId), Body().i32(c.feature));
        } else {
            // An ASSERT, because the next line dereferences the main screen.
            ASSERT_NE(GameMainLayer::existing(), nullptr);
            // A map replaces the main screen's body rather than joining the stack, so it is looked
            // for there and not among the layers.
            EXPECT_TRUE(c.shows(GameMainLayer::existing()->bodyLayer()));
        }
        // Takes off whatever a gated scene has put on the stack; a map adds no layer and stays
        // until the next row changes it.
        backToMainScreen();
    }
}

}  // namespace
}  // namespace game::test
