// What the scene reaches beyond the framework: the two stacks it carries, the guide it puts
// aside around the quit dialog, and the platform's exit.
#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/platform/PlatformHelper.h"

GameScene* GameScene::Instance() {
    if (s_scene) return s_scene.get();
    s_scene = engine::create<GameScene>();
    // The stacks are built once the scene is reachable: the login cover, pushed by the screen
    // stack's manager, already calls the scene's statics.
    if (s_scene) s_scene->buildStacks();
    return s_scene.get();
}

GameScene::~GameScene() {
    engine::Director::instance().keypadDispatcher().removeDelegate(this);
}

void GameScene::buildStacks() {
    m_screenRoot = engine::Layer::create();
    addChild(m_screenRoot, kScreenRootZOrder);
    m_layerManager = GameLayerManager::create(m_screenRoot);
    m_guideRoot = engine::Layer::create();
    addChild(m_guideRoot, kGuideRootZOrder);
    m_guideManager = GameNewbieGuideManager::create(m_guideRoot);
}

void GameScene::keyBackClicked() {
    if (m_quitDialogOpen && m_screenRoot && m_screenRoot->getChildByTag(kQuitDialogTag)) return;
    GameGuideLayer::removeGuideToCache();
    // The dialog holds its target; the scene is told through a weak binding instead, so that the
    // scene and its own dialog do not keep each other alive.
    engine::WeakRef<GameScene> self(this);
    GameDialog* dialog = GameDialog::create(
        "是否要关闭游戏？", nullptr,
        [self](bool ok) {
            if (engine::RefPtr<GameScene> scene = self.lock()) scene->onQuitBtn(ok);
        },
        false, "提示", false);
    if (dialog) dialog->setTag(kQuitDialogTag);
    m_quitDialogOpen = true;
    // A reply awaited under the lock would keep the dialog from being touched.
    unlockMsg(-1);
}

void GameScene::onQuitBtn(bool ok) {
    m_quitDialogOpen = false;
    if (!ok) {
        GameGuideLayer::resumeCacheGuide();
        return;
    }
    PlatformHelper::SharedInstance()->ExitSDK();
    engine::Director::instance().end();
}
