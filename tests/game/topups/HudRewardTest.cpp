// The online reward on the real main screen: logged in over the sandbox, the HUD asks the reward's
// state, shows its entry in the right menu, opens its dialog, and after a full screen covered it
// shows the time really left.
#include <gtest/gtest.h>

#include "entry/reward/GameMenuOnlineReward.h"
#include "entry/reward/GameMenuRewards.h"
#include "entry/reward/GameOnlineRewardDialog.h"
#include "tests/game/main/MainScreenFixture.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"

namespace game::test {
namespace {

class HudReward : public MainScreenTest {
protected:
    GameMenuOnlineReward* rewardEntry() const {
        return hud() ? dynamic_cast<GameMenuOnlineReward*>(entry(hud()->rightMenu(), hud::kOnlineReward))
                     : nullptr;
    }
};

TEST_F(HudReward, TheMainScreenShowsTheRewardAndKeepsItsTimeAcrossAFullScreen) {
    server.replyAlways(msg::kOnlineRewardState,
                       Body().boolean(true).i64(120000).i32(0).i32(500).i32(0).i32(0).i32(0));
    enterGame();
    EXPECT_EQ(server.count(msg::kOnlineRewardState), 1) << "asked once, when the HUD is made";
    GameMenuOnlineReward* reward = rewardEntry();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->timeLabel(), nullptr);
    auto shown = [](GameMenuOnlineReward* entry) {
        const std::string text = entry->timeLabel()->string();
        return std::stoll(text.substr(3, 2)) * 60 + std::stoll(text.substr(6, 2));
    };
    long long left = shown(reward);
    EXPECT_LE(left, 120);
    EXPECT_GT(left, 115);

    // A full screen tears the HUD down; 40 s later it is built again with 40 s less to go. Both
    // readings follow a build by less than the countdown's first second, so they differ by the
    // 40.4 s between the builds, in whole seconds.
    coverAndUncover(false, 0.2, 0.2);
    reward = rewardEntry();
    ASSERT_NE(reward, nullptr);
    left = shown(reward);
    GameLayer* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, false);
    advance(0.2);
    EXPECT_EQ(rewardEntry(), nullptr);
    advance(40);
    GameLayerManager::removeLayer(cover, false);
    advance(0.2);
    reward = rewardEntry();
    ASSERT_NE(reward, nullptr);
    long long after = shown(reward);
    EXPECT_GE(left - after, 40);
    EXPECT_LE(left - after, 41);

    tapNode(reward);
    advance(0.3);
    auto dialogs = findAll<GameOnlineRewardDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(showsText("铜钱x500"));
    EXPECT_FALSE(dialogs[0]->claimButton()->isEnabled());
}

TEST_F(HudReward, APlayerInTheTutorialHasNoRightMenuAndSoNoEntry) {
    server.replyAlways(msg::kOnlineRewardState,
                       Body().boolean(true).i64(0).i32(0).i32(500).i32(0).i32(0).i32(0));
    enterGame("5");
    EXPECT_EQ(hud()->rightMenu(), nullptr);
    EXPECT_EQ(findAll<GameMenuOnlineReward>().size(), 0u);
}

}  // namespace
}  // namespace game::test
