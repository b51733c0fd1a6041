// The sample battle through real GLES: every picture drawn mid-replay and on the result panel,
// and a screenshot of each into WUXIA_SCREENSHOTS when it is set.
#include <gtest/gtest.h>

#include "engine/render/OffscreenContext.h"
#include "game/battle/BattleTest.h"
#include "support/Screenshots.h"

namespace game::test::battle {
namespace {

using BattleScreenshot = BattleTest;

TEST_F(BattleScreenshot, MidReplayAndResultPanel) {
    auto gl = engine::OffscreenContext::create(960, 640);
    // Without a GL context nothing can be drawn, so the test is skipped and does not fail.
    if (!gl) GTEST_SKIP() << "no GL context";
    gl->attach();
    connect();
    GameFight::callFight(1, false);
    advance(0.5);
    auto* fight = dynamic_cast<GameFight*>(GameLayerManager::getTopLayer());
    ASSERT_NE(fight, nullptr);
    const std::string folder = screenshotFolder();
    const std::string prefix = folder + "/";
    // Stops with ten operations left, so the battle is caught in full swing; the frame limit ends
    // the loop if the replay stalls.
    for (int i = 0; i < 2000 && fight->operationsLeft() > 10; ++i) frame();
    advance(0.45);
    for (engine::Sprite* sprite : findAll<engine::Sprite>()) {
        // A missing picture counts as a failure only on a sprite that can be seen; hidden ones are
        // let through.
        EXPECT_FALSE(sprite->isMissingPicture() && sprite->isVisibleOnScreen())
            << "a battle picture is missing";
    }
    // With no folder set the picture checks still run and just the saving is left out.
    if (!folder.empty()) {
        EXPECT_TRUE(gl->saveScreenshot(prefix + "battle_replay.png"));
    }
    for (int i = 0; i < 6000 && !resultPanel(fight)->isVisible(); ++i) frame();
    ASSERT_TRUE(resultPanel(fight)->isVisible());
    // One more frame passes with the panel visible before its pictures are checked and saved.
    frame();
    for (engine::Sprite* sprite : findAll<engine::Sprite>()) {
        EXPECT_FALSE(sprite->isMissingPicture() && sprite->isVisibleOnScreen())
            << "a result picture is missing";
    }
    if (!folder.empty()) {
        EXPECT_TRUE(gl->saveScreenshot(prefix + "battle_result.png"));
    }
}

}  // namespace
}  // namespace game::test::battle
