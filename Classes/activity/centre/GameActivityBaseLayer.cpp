/*
 * Gives a screen its size, centre and title once, in initWithConfig, and builds its close button
 * anew on each entry into the scene. Leaving the scene removes all children, so a subclass has to
 * add its own again on every entry and drop its pointers to them.
 */
#include "activity/centre/GameActivityBaseLayer.h"

#include "common/GameLayerManager.h"
#include "engine/scene/Director.h"
#include "ui/UIButtonObject.h"

// TODO(GameActivityBaseLayer): the frame's pictures and title bar come with the event pages;
// until then the screen is sized, centred and closable.
bool GameActivityBaseLayer::initWithConfig(engine::Size size, std::string_view title) {
    if (!GameLayer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    engine::Size win = engine::Director::instance().winSize();
    setPosition(win.width / 2, win.height / 2);
    m_title = title;
    return true;
}

void GameActivityBaseLayer::onEnter() {
    GameLayer::onEnter();
    drawFrame();
}

void GameActivityBaseLayer::onExit() {
    GameLayer::onExit();
    removeAllChildren(true);
    // The button went with the other children, so closeButton() must not hand it out any more.
    m_closeButton = nullptr;
}

void GameActivityBaseLayer::drawFrame() {
    m_closeButton = UIButtonObject::createCloseButton(this, &GameActivityBaseLayer::closeButtonEvent);
    m_closeButton->setAnchorPoint({1, 1});
    m_closeButton->setPosition(contentSize().width - 5, contentSize().height - 5);
    addChild(m_closeButton, 1);
}

void GameActivityBaseLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
