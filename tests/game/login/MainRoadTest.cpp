// The main road in one play over the real socket, as a player takes it: the cover, the login,
// the main screen, a challenge in the arena that is replayed to its result, and the bag, with the
// bytes of every request the road sends.
#include "battle/arena/ArenaMessages.h"
#include "battle/arena/GameArenaLayer.h"
#include "battle/arena/PlayerCell.h"
#include "battle/fight/GameFight.h"
#include "entry/main/GameMainLayer.h"
#include "item/bag/BagMessages.h"
#include "item/bag/GameBagLayer.h"
#include "support/Road.h"
#include "tests/game/arena/FeatureRoad.h"
#include "tests/game/login/LoginFixture.h"

namespace game::test {
namespace {

using sandbox::Body;

template <class T>
T* topAs() {
    return dynamic_cast<T*>(GameLayerManager::getTopLayer());
}

TEST_F(LoginTest, ThePlayerLogsInFightsInTheArenaAndOpensTheBag) {
    logInToHome();
    EXPECT_EQ(server.lastRequest(msg::kServerList), serverListRequest());
    tapToEnter();
    EXPECT_EQ(server.lastRequest(msg::kLogin), loginRequest());
    EXPECT_EQ(server.lastRequest(msg::kPlayerRecord), Body());
    ASSERT_NE(GameMainLayer::existing(), nullptr);
    closeActivityCentre();
    advance(0.3);

    std::size_t before = server.requests().size();
    openActivityEntry(*this, "比武");
    EXPECT_EQ(server.lastRequest(81005), Body().i32(13)) << "the main screen asks whether the arena is open";
    EXPECT_EQ(server.lastRequest(msg::kArenaOpen), Body());
    GameArenaLayer* arena = topAs<GameArenaLayer>();
    ASSERT_NE(arena, nullptr);
    ASSERT_FALSE(arena->cards().empty());

    tapMiddle(*this, arena->cards()[0]->fightButton());
    EXPECT_EQ(server.lastRequest(msg::kArenaFight), Body().i64(7001));
    advance(0.5);
    GameFight* fight = topAs<GameFight>();
    ASSERT_NE(fight, nullptr) << "the challenge's battle is replayed";
    // Watched to the end: every figure of the record fights, and the result panel comes up.
    auto resultShown = [fight] {
        engine::Node* panel = fight->getChildByTag(GameFight::kResultTag);
        return panel && panel->isVisible();
    };
    for (int i = 0; i < 120 && !resultShown(); ++i) advance(0.5);
    engine::Node* result = fight->getChildByTag(GameFight::kResultTag);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(showsText("胜利"));
    tap("确定");
    advance(0.5);
    EXPECT_EQ(topAs<GameArenaLayer>(), arena) << "the battle closes onto the arena";

    backToMainScreen(*this);
    openMainMenu(*this);
    tap("背包");
    advance(0.5);
    ASSERT_NE(topAs<GameBagLayer>(), nullptr);
    EXPECT_EQ(server.lastRequest(msg::kBagPage), Body().i32(1).i32(0).i32(40000));

    // Nothing of the road went unanswered or was sent twice by mistake.
    std::vector<int> road;
    for (std::size_t i = before; i < server.requests().size(); ++i) road.push_back(server.requests()[i].id);
    EXPECT_EQ(std::count(road.begin(), road.end(), msg::kArenaFight), 1);
    EXPECT_EQ(std::count(road.begin(), road.end(), msg::kBagPage), 1);
    EXPECT_EQ(session().lockId(), -1);
}

}  // namespace
}  // namespace game::test
