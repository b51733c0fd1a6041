// The application's life cycle; going to the background and back also pauses and resumes the
// platform bridge, which is why this file sits with the routing files.
#include "base/AppDelegate.h"

#include "base/AppEntry.h"
#include "base/GameScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "entry/platform/PlatformHelper.h"

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setDesignSize({kDesignWidth, kDesignHeight});
    director.setAnimationInterval(1.0 / 60);
    GameScene* scene = GameScene::Instance();
    if (!scene) return false;
    director.runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
    PlatformHelper::SharedInstance()->Pause();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
}

engine::Application* wuxiaCreateApplication() {
    return new AppDelegate();
}
