// The screen-stack manager over a real session: the player refresh, the notice pushes and the
// currency checks.
#include <gtest/gtest.h>

#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/StackMessages.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/Settings.h"
#include "support/GameTest.h"

namespace game::test {
namespace {

// Runs the manager over a bare layer and a live session, without the main screen. Opened screens
// become children of root, so a test can count them there.
class LayerManager : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        root = engine::Layer::create();
        scene()->addChild(root);
        manager = GameLayerManager::create(root);
        // Connects last, so the manager already exists when the first push arrives.
        connect();
    }
    void TearDown() override {
        // The test's reference is released before the base class takes down what the manager was
        // built on.
        manager = nullptr;
        GameTest::TearDown();
    }
    engine::Layer* root = nullptr;
    engine::RefPtr<GameLayerManager> manager;
};

TEST_F(LayerManager, PlayerRefreshFillsTheRecordInWireOrder) {
    // The eleven numbers all differ, so two fields read in the wrong order cannot pass unnoticed.
    server.push(msg::kUserRefresh, Body()
                                       .i32(1200)
                                       .i32(50000)
                                       .i32(90000)
                                       .i32(88)
                                       .i32(300)
                                       .i32(12)
                                       .i32(4000)
                                       .i32(31)
                                       .i32(3)
                                       .i32(600)
                                       .i32(60)
                                       .str("李逍遥"));
    advance(0.5);
    const LoginUserData& u = manager->m_userData;
    EXPECT_EQ(u.m_gold, 1200);
    EXPECT_EQ(u.m_coin, 50000);
    EXPECT_EQ(u.m_coinLimit, 90000);
    EXPECT_EQ(u.m_energy, 88);
    EXPECT_EQ(u.m_hpPack, 300);
    EXPECT_EQ(u.m_reputation, 12);
    EXPECT_EQ(u.m_cultivation, 4000);
    EXPECT_EQ(u.m_level, 31);
    EXPECT_EQ(u.m_vipLevel, 3);
    EXPECT_EQ(u.m_rechargeTotal, 600);
    EXPECT_EQ(u.m_rechargeMonth, 60);
    EXPECT_EQ(u.m_nickName, "李逍遥");
    // The refresh also raises this flag, so a change can be noticed without comparing fields.
    EXPECT_TRUE(manager->m_userDataChanged);
}

TEST_F(LayerManager, NoticePushesSetTheirFlags) {
    // The first three notices have no body, and their arrival alone raises the flag. The other
    // three carry a boolean whose value the flag takes.
    server.push(msg::kNewMailPush);
    server.push(msg::kTaskPush);
    server.push(msg::kLivenessPush);
    server.push(msg::kSchedulePush, Body().boolean(true));
    server.push(msg::kLegionFightPush, Body().boolean(true));
    server.push(msg::kForceFightPush, Body().boolean(true));
    advance(1.5);
    EXPECT_TRUE(manager->m_newMailFlag);
    EXPECT_TRUE(manager->m_taskFlag);
    EXPECT_TRUE(manager->m_livenessFlag);
    EXPECT_TRUE(manager->m_scheduleFlag);
    EXPECT_TRUE(manager->m_legionFightOpen);
    EXPECT_TRUE(manager->m_forceFightOpen);
    // The same push also closes the fight: false clears the flag that true has set.
    server.push(msg::kForceFightPush, Body().boolean(false));
    advance(0.3);
    EXPECT_FALSE(manager->m_forceFightOpen);
}

TEST_F(LayerManager, CurrencyChecksPassWhenEnoughElseOfferADialog) {
    manager->m_userData.m_gold = 99;
    manager->m_userData.m_coin = 10;
    GameLayer* asking = GameLayer::create();
    GameLayerManager::addLayer(asking);
    EXPECT_TRUE(GameLayerManager::checkGold(asking, 0));
    // Having exactly the price is enough: 99 gold pays 99, while 100 fails and brings up the
    // dialog.
    EXPECT_TRUE(GameLayerManager::checkGold(asking, 99));
    EXPECT_TRUE(findAll<GameDialog>().empty());
    EXPECT_FALSE(GameLayerManager::checkGold(asking, 100));
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "您拥有的元宝不足，是否充值?");
    // The player has 10 coins, so 11 is the smallest price that fails.
    EXPECT_FALSE(GameLayerManager::checkCoin(asking, 11));
    // The gold dialog has not been closed, so back() picks the one that was added last.
    EXPECT_EQ(findAll<GameDialog>().back()->text(), "铜钱不足，通过摇钱或者元宝兑换获得一些铜钱吧。");
}

TEST_F(LayerManager, OpeningTheShopAfterTheAskingScreenWentAwayIsHarmless) {
    manager->m_userData.m_gold = 0;
    GameLayer* asking = GameLayer::create();
    GameLayerManager::addLayer(asking);
    // The failed check makes the manager remember the asking screen in m_checkLayer, so that
    // opening the shop can deal with it later.
    EXPECT_FALSE(GameLayerManager::checkGold(asking, 5));
    GameLayerManager::removeLayer(asking);
    // Gives the removal a frame to finish, so the remembered screen is really gone before the shop
    // opens.
    frame();
    manager->openRechargeLayer(true);  // the asking screen is gone: nothing to pop, no crash
    // The manager must not keep the asking screen alive or hold a stale pointer to it: the
    // reference reads as null.
    EXPECT_EQ(manager->m_checkLayer.get(), nullptr);
}

TEST_F(LayerManager, UnknownScreenNumbersOpenNothing) {
    int before = root->childrenCount();
    // 1 and 4 lie among the numbers in use but name no screen; 0, -3 and 99 lie outside them.
    for (int n : {1, 4, 0, -3, 99}) GameLayerManager::openWin(n);
    // The scene numbers end at 6, so 7 is the first one past them.
    GameLayerManager::goToScene(7);
    EXPECT_EQ(root->childrenCount(), before);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(LayerManager, MusicPlaysSilentlyWithTheSwitchOffAndIsHeardWhenSwitchedOn) {
    GameLayerManager::setAudioOpen(false);
    // With the switch off the track is still started, at volume 0. Skipping it would leave nothing
    // to hear when the switch is turned on.
    GameLayerManager::playFightMusic();
    auto& audio = engine::AudioEngine::instance();
    EXPECT_EQ(audio.currentMusic(), "battle.mp3");
    EXPECT_EQ(audio.backgroundMusicVolume(), 0.f);
    EXPECT_FALSE(GameLayerManager::isAudioOpen());
    GameLayerManager::setAudioOpen(true);
    EXPECT_EQ(audio.currentMusic(), "battle.mp3");
    // Turning the switch on raises the volume of the track already chosen; playFightMusic() is not
    // called again.
    EXPECT_EQ(audio.backgroundMusicVolume(), 1.f);
    // The default passed here is false, so true can only come from the stored setting.
    EXPECT_TRUE(engine::Settings::instance().getBool("AudioOpen", false));
}

}  // namespace
}  // namespace game::test
