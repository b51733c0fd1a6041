/*
 * Draws a centred window frame with dimming, mirrored ornaments and a close button each time the
 * window enters the scene, and removes it on leaving. A subclass calls onEnter before adding its
 * own content; onExit removes that content too, so the subclass must clear its own pointers.
 */
#include "activity/centre/HotActivityBase.h"

#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelColor.h"

namespace {
constexpr const char* kClosePicture = "activity/base/ac_close.png";
constexpr float kCloseRaise = 40;
}  // namespace

bool HotActivityBase::initWithConfig(engine::Size size) {
    if (!GameLayer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    engine::Size win = engine::Director::instance().winSize();
    // In a window 640 high the centre lies at 320 - 20 = 300.
    setPosition(win.width / 2, win.height / 2 - kDrop);
    return true;
}

void HotActivityBase::onEnter() {
    GameLayer::onEnter();
    drawFrame();
}

void HotActivityBase::onExit() {
    GameLayer::onExit();
    removeAllChildren(true);
    m_closeButton = nullptr;
}

// Mirroring lets one picture serve both sides. The sprite is returned so that others can be placed
// by it.
engine::Sprite* HotActivityBase::ornament(const char* picture, engine::Vec2 anchor, engine::Vec2 at,
                                          bool flipped) {
    engine::Sprite* sprite = place::sprite(this, picture, {.position = at, .anchor = anchor});
    sprite->setFlipX(flipped);
    return sprite;
}

void HotActivityBase::drawFrame() {
    float w = m_contentSize.width, h = m_contentSize.height;
    engine::Size win = engine::Director::instance().winSize();
    // The dimming covers the whole window; this layer is smaller and off its middle.
    UIPanelColor* dim = UIPanelColor::create(kDimming, win.width, win.height);
    // Finds the window's corner in this layer's coordinates. For a layer of 694 by 518 in a window
    // of 960 by 640, the layer's corner is at (133, 41), so the dimming goes to (-133, -41).
    dim->setPosition(convertToNodeSpace({0, 0}));
    addChild(dim, -1);

    engine::Scale9Sprite* background = engine::Scale9Sprite::create("activity/base/ac_bg.png");
    background->setContentSize({w, h});
    background->setPosition(w / 2, h / 2);
    addChild(background);

    ornament("activity/base/ac_07.png", {0.5f, 0.5f}, {160, h + 10}, false);
    ornament("activity/base/ac_07.png", {0.5f, 0.5f}, {w - 160, h + 10}, true);
    ornament("activity/base/ac_08.png", {0, 0.5f}, {5, h - 10}, false);
    ornament("activity/base/ac_08.png", {1, 0.5f}, {w - 5, h - 10}, true);
    ornament("activity/base/ac_03.png", {0.5f, 0.5f}, {0, h - 50}, false);
    engine::Sprite* right = ornament("activity/base/ac_03.png", {0.5f, 0.5f}, {w, h - 50}, true);
    ornament("activity/base/ac_title.png", {0.5f, 0.5f}, {w / 2, h - 20}, false);
    ornament("activity/base/ac_09.png", {0.5f, 0.5f}, {5, h / 2 - 10}, false);
    ornament("activity/base/ac_09.png", {0.5f, 0.5f}, {w - 5, h / 2 - 10}, true);
    ornament("activity/base/ac_06.png", {0.5f, 1}, {w / 2, 12}, false);

    m_closeButton =
        UIButtonObject::create(kClosePicture, kClosePicture, this, &HotActivityBase::closeButtonEvent);
    // Follows the right-hand ornament: its height h - 50 plus 40 puts the button at h - 10.
    m_closeButton->setPosition(right->positionX(), right->positionY() + kCloseRaise);
    // Order 2 keeps the button above content that a subclass adds at 1.
    addChild(m_closeButton, 2);
}

void HotActivityBase::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
