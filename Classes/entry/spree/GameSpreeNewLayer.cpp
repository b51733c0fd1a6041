/*
 * Fills the window with one picture and adds a close button whose press removes the layer through
 * GameLayerManager.
 */
#include "entry/spree/GameSpreeNewLayer.h"

#include "common/GameLayerManager.h"
#include "engine/scene/Director.h"
#include "ui/UIButtonObject.h"

GameSpreeNewLayer* GameSpreeNewLayer::create() {
    return engine::create<GameSpreeNewLayer>();
}

bool GameSpreeNewLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig(kPicture, win.width, win.height)) return false;
    m_close =
        UIButtonObject::create("activity/newbase/newbase_close_0.png", "activity/newbase/newbase_close_1.png",
                               this, &GameSpreeNewLayer::closeButtonEvent);
    if (!m_close) return false;
    // Measured from the window's top right corner, so the button follows the window size: a 960 by
    // 640 window puts it at 910, 590.
    m_close->setPosition(win.width - 50, win.height - 50);
    addChild(m_close, 1);
    return true;
}

void GameSpreeNewLayer::onEnter() {
    GameImageLayer::onEnter();
    setTouchEnabled(true);
}

void GameSpreeNewLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
