/*
 * Builds the speaking band from an entry's figure record, makes the whole tree transparent, and
 * fades it in when the panel enters the stage. Entering also starts a timer, and until it fires
 * neither taps nor speech links have an effect. A later tap goes to the overlay's static hook, so
 * the panel needs no pointer to the overlay that owns it.
 */
#include "entry/guide/GameGuideNpcPanel.h"

#include "base/GameLabelTTF.h"
#include "base/util/TextFunctions.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideLayer.h"

namespace {

constexpr float kTextLeft = 110;
constexpr float kNameSize = 31.8f;
constexpr float kSpeechSize = 23.8f;
constexpr engine::Color3B kNameColor{255, 127, 0};
constexpr engine::Color3B kSpeechColor{220, 220, 150};
constexpr float kFadeInTime = 0.75f;

// The little arrow that tells the player the band can be tapped.
void jumpForever(engine::Node* node) {
    node->runAction(engine::RepeatForever::create(engine::JumpBy::create(2.0f, engine::Vec2(0, 0), 5, 4)));
}

}  // namespace

GameGuideNpcPanel* GameGuideNpcPanel::create(const GuideNpc& npc) {
    return engine::create<GameGuideNpcPanel>(npc);
}

bool GameGuideNpcPanel::initPanel(const GuideNpc& npc) {
    if (!engine::LayerGradient::init(engine::Color4B{0, 0, 0, 255}, engine::Color4B{28, 28, 28, 50},
                                     engine::Vec2(1, 0)))
        return false;
    const float width = engine::Director::instance().winSize().width;
    const float height = npc.h;
    // The size has to be set before addHead, which centres the head on it.
    setContentSize({width, height});
    setPosition(0, npc.py);
    m_auto = npc.isAuto;
    m_touch = npc.touch;
    m_fadeTime = kFadeTime;

    addHead(npc);
    place::label(this, npc.name, kNameSize, {.position = {kTextLeft, height - 5}, .anchor = {0, 1}},
                 kNameColor);
    // The wrap width leaves 110 units on the left and 50 on the right: in a window 1280 wide the
    // lines are 1120 wide and end at 1230.
    GameLabelTTF* speech = GameLabelTTF::create(npc.text, place::kFont, kSpeechSize, width - 160);
    speech->setColor(kSpeechColor);
    speech->setAnchorPoint({0, 1});
    speech->setPosition(kTextLeft, height - 45);
    // Links stay dead until fadeTimeOver switches them on.
    speech->setTouchEnabled(false);
    addChild(speech, 1, kSpeechTag);
    if (m_touch) {
        // Set before touches are enabled, because registerWithTouchDispatcher reads it. A panel
        // that takes no touch never registers, and taps on it are left to the overlay.
        m_priority = kTouchPriority;
        speech->setRegisterWithTouchDispatcher(kTouchPriority);
        setTouchEnabled(true);
        engine::Sprite* arrow = place::sprite(this, GameGuideLayer::kArrowPicture,
                                              {.position = {width - 40, 10}, .anchor = {0.5f, 0}});
        arrow->setScale(0.5f);
        jumpForever(arrow);
    }
    // Must stay after the last addChild: it walks the finished tree, and a child added later would
    // show at full strength before the fade.
    fadeOutAction(this);
    return true;
}

// A figure without a picture speaks with the head of the player's own role model; without a layer
// manager, model 0 is asked for.
void GameGuideNpcPanel::addHead(const GuideNpc& npc) {
    std::string head = npc.img;
    if (head.empty()) {
        GameLayerManager* manager = GameLayerManager::instance();
        head = getPlayerGeneralBygmId(manager ? manager->m_userData.m_roleModelId : 0);
    }
    GameGeneralHeadMenuItem* item = GameGeneralHeadMenuItem::create(0, head);
    if (!item) return;
    item->setPosition(item->contentSize().width / 2 + 10, contentSize().height / 2);
    addChild(item);
}

void GameGuideNpcPanel::fadeOutAction(engine::Node* node) {
    node->setOpacity(0);
    for (const auto& child : node->children()) fadeOutAction(child.get());
}

// Walks the same tree as fadeOutAction, with equal times, so head, name and speech appear
// together. A node skipped here would stay invisible.
void GameGuideNpcPanel::fadeInAction(engine::Node* node) {
    node->setVisible(true);
    node->runAction(engine::FadeIn::create(kFadeInTime));
    for (const auto& child : node->children()) fadeInAction(child.get());
}

void GameGuideNpcPanel::onEnter() {
    engine::LayerGradient::onEnter();
    // The timer and the fade both last 0.75 seconds, so the band begins to answer when it is fully
    // visible. Change the two times together.
    scheduleOnce(&GameGuideNpcPanel::fadeTimeOver, m_fadeTime);
    fadeInAction(this);
}

void GameGuideNpcPanel::fadeTimeOver(float) {
    if (m_touch) {
        if (GameLabelTTF* label = speech()) label->setTouchEnabled(true);
    }
    m_fadedIn = true;
}

GameLabelTTF* GameGuideNpcPanel::speech() const {
    return dynamic_cast<GameLabelTTF*>(getChildByTag(kSpeechTag));
}

engine::Rect GameGuideNpcPanel::rect() const {
    return engine::Rect(0, 0, contentSize().width, contentSize().height);
}

// The touch is converted into the panel's own space, so the panel's height on the screen plays no
// part in the test.
bool GameGuideNpcPanel::containsTouchLocation(const engine::Touch* touch) const {
    return rect().containsPoint(convertTouchToNodeSpace(touch));
}

void GameGuideNpcPanel::registerWithTouchDispatcher() {
    // The last argument makes the panel swallow the touches it claims. Its priority of -999 is
    // asked before the overlay's -998.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, m_priority, true);
}

bool GameGuideNpcPanel::onTouchBegan(engine::Touch* touch) {
    if (!containsTouchLocation(touch)) return false;
    // Moving on removes all of the overlay's children, this panel included, so no member may be
    // used after this call. A tap that comes too early, or on a panel that is not automatic, is
    // still claimed but moves nothing.
    if (m_fadedIn && m_auto) GameGuideLayer::toShowNextGuide(0);
    return true;
}
