/*
 * Joins two sprites into one wide layer and moves it with the finger. `init` builds the picture
 * and turns touch on, then each move passes through `convertToPoint` before it becomes the
 * position. The sprites exist only until `onExit`.
 */
#include "common/GameBackgroundMap.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

bool GameBackgroundMap::init(std::string_view sheet, std::string_view leftFrame,
                             std::string_view rightFrame) {
    if (!GameLayer::init()) return false;
    // The clamping in `convertToPoint` takes the position as the map's lower left corner, which
    // relies on this anchor.
    setAnchorPoint({0, 0});
    auto& frames = engine::SpriteFrameCache::instance();
    // The sheet has to be loaded before the sprites can be made from its frame names.
    frames.addSpriteFramesWithFile(sheet);
    m_left = engine::Sprite::createWithSpriteFrameName(leftFrame);
    m_right = engine::Sprite::createWithSpriteFrameName(rightFrame);
    addChild(m_left.get());
    addChild(m_right.get());
    engine::Size left = m_left->contentSize(), right = m_right->contentSize();
    setContentSize({left.width + right.width, left.height});
    m_left->setAnchorPoint({1, 0});
    m_left->setPosition(left.width, 0);
    // One point of overlap hides the seam between the halves.
    m_right->setAnchorPoint({0, 0});
    m_right->setPosition(left.width - 1, 0);
    setTouchEnabled(true);
    frames.removeSpriteFrameByName(leftFrame);
    frames.removeSpriteFrameByName(rightFrame);
    setPosition(0, 0);
    return true;
}

// Both coordinates lie between window size minus scaled map size and 0. With a 960 point window
// and a 2000 point map at scale 1, x runs from -1040 to 0: 50 becomes 0 and -1200 becomes -1040.
engine::Vec2 GameBackgroundMap::convertToPoint(engine::Vec2 point) const {
    engine::Size win = engine::Director::instance().winSize();
    float minX = win.width - m_contentSize.width * m_scaleX;
    float minY = win.height - m_contentSize.height * m_scaleY;
    point.x = std::min(point.x, 0.f);
    if (point.x < minX) point.x = minX;
    point.y = std::min(point.y, 0.f);
    if (point.y < minY) point.y = minY;
    return point;
}

void GameBackgroundMap::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, kTouchPriority, true);
}

void GameBackgroundMap::onTouchMoved(engine::Touch* touch) {
    setPosition(convertToPoint(m_position + touch->delta()));
}

void GameBackgroundMap::onExit() {
    removeAllChildren(true);
    // Clears the references too, so `leftHalf` and `rightHalf` return null from here on.
    m_left = m_right = nullptr;
    GameLayer::onExit();
}
