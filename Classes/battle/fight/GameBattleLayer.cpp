/*
 * Supplies the stage and the ending shared by the battle replays. onEnter() puts in an empty
 * background holder, the replay class fills the stage through the helpers here, and
 * runEndSequence() leads by way of timed actions to its showResult(). takeDown() removes the
 * children and effect files, after which the layer can be entered again and filled from the kept
 * message. Leaving for good tells the end callback once and then takes the stage down.
 */
#include "battle/fight/GameBattleLayer.h"

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "base/GameScene.h"
#include "battle/result/GameFightResult.h"
#include "common/GameLayerManager.h"
#include "common/util/GrayscaleSprite.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "ui/UIButtonObject.h"

namespace {

constexpr engine::Size kResultSize{354, 518};
constexpr int kGuideStepFreeSkip = 14;
constexpr const char* kSkipPicture = "fight/zd_l_r.png";

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

}  // namespace

GameBattleLayer::~GameBattleLayer() {
    // This covers a layer destroyed without cleanup(); after a cleanup() the flag in tellEnd()
    // makes it do nothing.
    tellEnd();
}

void GameBattleLayer::cleanup() {
    tellEnd();
    takeDown();
    GameLayer::cleanup();
}

void GameBattleLayer::tellEnd() {
    if (m_told) return;
    // Set before the callback runs, so a callback that leads back here cannot be told twice.
    m_told = true;
    if (!m_end.isSet()) return;
    // Copied: the callback may set another one.
    std::function<void(char)> callback = m_end.m_callbackSelector;
    callback(static_cast<char>(resultByte()));
}

void GameBattleLayer::close() {
    GameLayerManager::removeLayer(this, true);
}

void GameBattleLayer::onEnter() {
    GameLayer::onEnter();
    GameLayerManager::playFightMusic();
    if (!hasStage()) addChild(engine::Node::create(), 0, kBackgroundTag);
}

void GameBattleLayer::onExit() {
    GameLayerManager::playBackgroundMusic();
    GameLayer::onExit();
}

void GameBattleLayer::takeDown() {
    // The background holder goes with the other children, so hasStage() turns false and the next
    // onEnter() adds a new one.
    removeAllChildren(true);
    // Freed after the children, so the sprites that show these animations are removed first.
    m_effectFiles.freeAll();
}

bool GameBattleLayer::hasStage() const {
    return getChildByTag(kBackgroundTag) != nullptr;
}

engine::RefPtr<InputMessage> GameBattleLayer::rewoundMessage() {
    if (m_message) m_message->resetPoInt32();
    return m_message;
}

void GameBattleLayer::placeBackground(const std::string& key) {
    engine::Node* holder = getChildByTag(kBackgroundTag);
    if (!holder) return;
    engine::Size win = engine::Director::instance().winSize();
    holder->removeAllChildren(true);
    engine::Sprite* background = engine::Sprite::create(fmt::format("fight/{}.jpg", key));
    engine::Size size = background->contentSize();
    background->setPosition(win.width / 2, win.height / 2);
    // Width and height are scaled separately, so the picture fills the window even if its shape
    // differs: 480 wide in a window of 960 gives a factor of 2. An empty picture is left unscaled
    // to avoid dividing by zero.
    if (size.width > 0 && size.height > 0) {
        background->setScaleX(win.width / size.width);
        background->setScaleY(win.height / size.height);
    }
    holder->addChild(background);
}

engine::Node* GameBattleLayer::makeCloseButton() {
    engine::Size win = engine::Director::instance().winSize();
    UIButtonObject* button = UIButtonObject::createCloseButton(this, &GameBattleLayer::onCloseButton);
    button->setAnchorPoint({1, 1});
    button->setPosition(win.width, win.height);
    return button;
}

void GameBattleLayer::addReportClose() {
    if (!getChildByTag(kReportCloseTag)) addChild(makeCloseButton(), kReportCloseZOrder, kReportCloseTag);
}

void GameBattleLayer::addSkipOrClose(bool replayMode, float y) {
    if (replayMode) {
        // The close button takes the skip menu's tag, so removing by kSkipMenuTag works in either
        // mode.
        addChild(makeCloseButton(), kSkipZOrder, kSkipMenuTag);
        return;
    }
    engine::Size win = engine::Director::instance().winSize();
    auto* item = engine::MenuItemSprite::create(
        engine::Sprite::create(kSkipPicture), engine::Sprite::create(kSkipPicture),
        createGrayscaleSprite(kSkipPicture, true), this, &GameBattleLayer::onSkipItem);
    item->setAnchorPoint({1, 0});
    item->setPosition(win.width, y);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    // With the menu at the origin, the item's position counts from the window's corner.
    menu->setPosition(0, 0);
    addChild(menu, kSkipZOrder, kSkipMenuTag);
}

void GameBattleLayer::replaceSkipWithClose() {
    removeChildByTag(kSkipMenuTag);
    addChild(makeCloseButton(), kSkipZOrder);
}

bool GameBattleLayer::skipAllowed(bool quickResult) {
    GameLayerManager* manager = GameLayerManager::instance();
    // The order matters: a missing manager must end the test before its user data is read. Guide
    // step 14 still skips freely, while from step 15 on the VIP level decides, unless quickResult
    // is set.
    if (quickResult || !manager || GameNewbieGuideManager::getCGuideStep() <= kGuideStepFreeSkip ||
        manager->m_userData.m_vipLevel >= manager->m_userData.m_skipFightVip)
        return true;
    GameScene::popMessage("VIP3可快速查看战斗结果", 19.8f);
    return false;
}

void GameBattleLayer::addResultPanel(const FightResultData& data) {
    // A panel from an earlier reading is removed first, so the tag finds one panel at most.
    removeChildByTag(kResultTag);
    if (GameFightResult* panel =
            GameFightResult::create(data, kResultSize, this, &GameBattleLayer::replayEvent)) {
        panel->setVisible(false);
        addChild(panel, kResultTag, kResultTag);
    }
}

bool GameBattleLayer::resultShown() const {
    engine::Node* panel = getChildByTag(kResultTag);
    return panel && panel->isVisible();
}

void GameBattleLayer::revealResult() {
    if (engine::Node* panel = getChildByTag(kResultTag)) panel->setVisible(true);
}

void GameBattleLayer::runEndSequence(const FightResultData& data, int zOrder) {
    auto* showResult = engine::CallFunc::create(this, &GameBattleLayer::showResult);
    // No icon means no item to show, so the chest is left out and only the delay remains.
    if (data.m_firstIcon.empty()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), showResult));
        return;
    }
    // The veil starts fully transparent and fades to an opacity of 150 out of 255 within a second.
    auto* dark = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0});
    addChild(dark, zOrder);
    // The file must be loaded before the packer is asked for its sprite; takeDown() frees it
    // later.
    m_effectFiles.acquire(kChestFile);
    engine::Sprite* chest = packer().getAnimateSprite(kChestAnimation);
    if (!chest) {
        // Without the chest the panel must still come: one second of fading and one of waiting,
        // then showResult().
        dark->runAction(engine::Sequence::create(engine::FadeTo::create(1.0f, 150),
                                                 engine::DelayTime::create(kMissingEffectDelay), showResult));
        return;
    }
    engine::Size win = engine::Director::instance().winSize();
    chest->setPosition(win.width / 2, win.height / 2);
    chest->setVisible(false);
    addChild(chest, zOrder);
    engine::FiniteTimeAction* open = packer().getAnimate(kChestAnimation);
    if (!open) open = engine::DelayTime::create(kMissingEffectDelay);
    dark->runAction(engine::Sequence::create(
        engine::FadeTo::create(1.0f, 150),
        engine::TargetedAction::create(
            chest, engine::Sequence::create(engine::Show::create(), open, engine::DelayTime::create(1.0f),
                                            showResult))));
}
