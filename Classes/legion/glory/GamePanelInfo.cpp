/*
 * Builds a centred frame inside a layer, into which the owner puts its content through panel(),
 * and removes the layer when its optional close button is pressed.
 */
#include "legion/glory/GamePanelInfo.h"

#include "common/GameLayerManager.h"
#include "engine/scene/Director.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"

GamePanelInfo* GamePanelInfo::create(engine::Size size, bool withClose) {
    return engine::create<GamePanelInfo>(size, withClose);
}

bool GamePanelInfo::initLayer(engine::Size size, bool withClose) {
    if (!GameLayer::init()) return false;
    engine::Size win = engine::Director::instance().winSize();
    // Halving the spare space centres the frame: 700 by 480 in a 960 by 640 window starts at {130,
    // 80}.
    m_panel = look::framedBox(this, size, {(win.width - size.width) / 2, (win.height - size.height) / 2});
    if (withClose) {
        m_closeButton =
            UIButtonObject::createCloseButton(this, UIControl::bind(this, &GamePanelInfo::controlClose));
        m_closeButton->setRegisterWithTouchDispatcher(kClosePriority);
        m_closeButton->setPosition(size.width - 10, size.height - 10);
        m_panel->addChild(m_closeButton, 5);
    }
    return true;
}

void GamePanelInfo::controlClose(engine::Ref*, uint32_t) {
    // A press while another layer is on top does nothing, so this pop-up is not pulled out from
    // beneath it.
    if (GameLayerManager::getTopLayer() == this) GameLayerManager::removeLayer(this, false);
}
