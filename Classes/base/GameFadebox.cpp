/*
 * Each toast is set up entirely in init: a text is first made into a label, and the label is then
 * centred on a background sized to it. Two timelines start together there, a fade on each visible
 * piece and a removal timer on the box itself. They stay in step because the timer's length is the
 * sum of the fade's phases. A touch cuts both short by removing the box.
 */
#include "base/GameFadebox.h"

#include "base/GameLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {
constexpr engine::Color3B kTextColour{255, 255, 0};
// Small texts still get a box of this size, so short toasts look alike.
constexpr float kMinWidth = 240, kMinHeight = 100;
// These thresholds are the minimum less the padding, so the size does not jump: a text 200 wide
// gets 240, one of 210 gets 210 + 40 = 250.
constexpr float kWidthAbove = 200, kHeightAbove = 80;
constexpr float kPadWidth = 40, kPadHeight = 20;
constexpr int kBackgroundZ = 0, kLabelZ = 1;
}  // namespace

GameFadebox* GameFadebox::create(std::string_view text, std::string_view fontName, float fontSize) {
    return engine::create<GameFadebox>(text, fontName, fontSize);
}

GameFadebox* GameFadebox::create(GameLabelTTF* label) {
    return engine::create<GameFadebox>(label);
}

bool GameFadebox::init(std::string_view text, std::string_view fontName, float fontSize) {
    GameLabelTTF* label = GameLabelTTF::create(text, fontName, fontSize, kWrapWidth);
    if (!label) return false;
    label->setColor(kTextColour);
    return init(label);
}

bool GameFadebox::init(GameLabelTTF* label) {
    if (!Layer::init() || !label) return false;
    m_label = label;
    layout();
    setTouchEnabled(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(kLifetime), engine::RemoveSelf::create()));
    return true;
}

void GameFadebox::layout() {
    engine::Size text = m_label->contentSize();
    float width = text.width > kWidthAbove ? text.width + kPadWidth : kMinWidth;
    float height = text.height > kHeightAbove ? text.height + kPadHeight : kMinHeight;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({width, height});
    engine::Size win = engine::Director::instance().winSize();
    setPosition(win.width / 2, win.height / 2);

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame);
    engine::Size picture = background->contentSize();
    // A picture without width or height keeps its scale, which avoids a division by zero.
    if (picture.width > 0) background->setScaleX(width / picture.width);
    if (picture.height > 0) background->setScaleY(height / picture.height);
    background->setPosition(width / 2, height / 2);
    addChild(background, kBackgroundZ);

    m_label->setIgnoreAnchorPointForPosition(false);
    m_label->setAnchorPoint({0.5f, 0.5f});
    m_label->setPosition(width / 2, height / 2);
    addChild(m_label, kLabelZ);
    // Both children must be in place by now, since the fade walks the child lists.
    fadeAll(this);
}

// The text pieces and pictures fade; the box and the label are only their holders.
void GameFadebox::fadeAll(engine::Node* node) {
    for (const auto& child : node->children()) {
        if (child.get() == m_label) {
            fadeAll(m_label);
            continue;
        }
        // Hidden at once, so the piece does not flash before its fade-in takes its first step.
        child->setOpacity(0);
        child->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeIn),
                                                  engine::DelayTime::create(kStay),
                                                  engine::FadeOut::create(kFadeOut)));
    }
}

void GameFadebox::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, kTouchPriority, true);
}

bool GameFadebox::onTouchBegan(engine::Touch* touch) {
    // Tested before the removal, which takes the box off its parent and may free it; afterwards
    // only this local is read.
    bool onBox = containsWorldPoint(touch->location());
    removeFromParent(true);
    return onBox;
}
