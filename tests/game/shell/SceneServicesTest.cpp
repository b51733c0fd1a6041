// The scene's start-up, the device's data from the Java part and the moves to and from the
// background.
#include <gtest/gtest.h>

#include "base/AppDelegate.h"
#include "base/AppEntry.h"
#include "common/GameLayerManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/Settings.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "game/shell/ShellFixture.h"

namespace game::test {
namespace {

using SceneServices = ShellTest;

// Checks the scene's wiring at start-up, the strings it gets through the Java bridge and what it
// does as the application leaves and returns. The fixture installs the bridge before the scene is
// built, and a test registers the Java methods it wants answered. Two separate paths are covered:
// the application's background callbacks keep the session connected, while the scene's own pause
// drops it and resume reports a reconnect.
TEST_F(SceneServices, TheSceneCarriesTheScreenStackBelowTheGuideStack) {
    GameScene* s = scene();
    ASSERT_NE(s->screenRoot(), nullptr);
    ASSERT_NE(s->guideRoot(), nullptr);
    EXPECT_EQ(s->screenRoot()->parent(), s);
    EXPECT_EQ(s->screenRoot()->zOrder(), 0);
    EXPECT_EQ(s->guideRoot()->zOrder(), 2);
    EXPECT_EQ(GameLayerManager::instance(), s->layerManager());
    EXPECT_EQ(GameLayerManager::instance()->m_rootLayer, s->screenRoot());
    EXPECT_EQ(GameNewbieGuideManager::m_instance, s->guideManager());
    EXPECT_EQ(GameNewbieGuideManager::m_instance->m_rootLayer, s->guideRoot());
}

TEST_F(SceneServices, TheMacAddressIsStoredOnceWithoutColons) {
    // A stored address would be used without asking Java, so the key is removed before the scene
    // is built anew.
    engine::Settings::instance().remove(GameScene::kMacAddressKey);
    offerText("getMACAddress", "0a:1b:2c:3d:4e:5f");
    restartScene();
    EXPECT_EQ(engine::Settings::instance().getString(GameScene::kMacAddressKey), "0a1b2c3d4e5f");
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getString(GameScene::kMacAddressKey), "0a1b2c3d4e5f")
        << "written to the store, not only kept in memory";
    // Of the three starts, the first asks Java and stores the answer; these two find it there, so
    // the count stays at 1.
    restartScene();
    restartScene();
    EXPECT_EQ(calls["getMACAddress"], 1) << "later runs read the store";
}

TEST_F(SceneServices, DeviceDataComesFromTheJavaPartOrIsEmpty) {
    // No Java method is registered yet, and the getters then give an empty string.
    EXPECT_EQ(GameScene::MACAddress(), "");
    EXPECT_EQ(GameScene::getModel(), "");
    offerText("getAppVersionName", "1.4.2");
    offerText("getPhoneNum", "13800000000");
    offerText("getModel", "MI 8");
    offerText("getRelease", "9");
    EXPECT_EQ(GameScene::getAPPVersion(), "1.4.2");
    EXPECT_EQ(GameScene::getPhoneNum(), "13800000000");
    EXPECT_EQ(GameScene::getModel(), "MI 8");
    EXPECT_EQ(GameScene::getRelease(), "9");
}

TEST_F(SceneServices, OpenUrlHandsTheAddressToTheJavaPart) {
    std::string opened;
    // The signature is one string in and void out, hence the empty JavaValue as the result.
    java->registerMethod(javapart::kActivityClass, "openUrl", "(Ljava/lang/String;)V", [&](const auto& args) {
        opened = std::get<std::string>(args.at(0));
        return engine::JavaValue{};
    });
    openURL("https://pay.example/h5/index.shtml?m=1");
    EXPECT_EQ(opened, "https://pay.example/h5/index.shtml?m=1");
}

TEST_F(SceneServices, TheBackgroundStopsFramesAndSoundButLeavesTheSession) {
    connect();
    std::unique_ptr<engine::Application> app(wuxiaCreateApplication());
    ASSERT_NE(dynamic_cast<AppDelegate*>(app.get()), nullptr);
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.playBackgroundMusic("music/bg.mp3");
    // Effects are set running first, so that the paused state seen below comes from entering the
    // background.
    audio.resumeAllEffects();

    app->applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    EXPECT_TRUE(audio.effectsPaused());
    EXPECT_TRUE(session().isConnected());

    app->applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_FALSE(audio.isBackgroundMusicPaused());
    EXPECT_FALSE(audio.effectsPaused());
    EXPECT_TRUE(session().isConnected());
    // The audio engine is shared by the whole process, so the music must not play on into the next
    // test.
    audio.stopBackgroundMusic();
}

TEST_F(SceneServices, PauseDropsTheConnectionAndResumeAsksForAReconnect) {
    connect();
    GameScene::resume();
    // The empty check comes first because back() on an empty vector is undefined.
    EXPECT_TRUE(events.lines.empty() || events.lines.back() != "reconnect")
        << "not paused: nothing to resume";
    GameScene::pause();
    EXPECT_FALSE(session().isConnected());
    GameScene::resume();
    ASSERT_FALSE(events.lines.empty());
    EXPECT_EQ(events.lines.back(), "reconnect");
}

TEST_F(SceneServices, LaunchingRunsTheOneSceneOnTheDesignArea) {
    // The director is a singleton; after the reset, the running scene found below is the one that
    // launching put there.
    engine::Director::instance().reset();
    std::unique_ptr<engine::Application> app(wuxiaCreateApplication());
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(engine::Director::instance().runningScene(), GameScene::current());
    EXPECT_EQ(engine::Director::instance().designSize().width, 960);
    EXPECT_EQ(engine::Director::instance().designSize().height, 640);
}

}  // namespace
}  // namespace game::test
