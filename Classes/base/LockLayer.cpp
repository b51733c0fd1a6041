/*
 * Covers the window with a layer that claims touches ahead of other handlers and turns a centred
 * spinner, half a turn a second.
 */
#include "base/LockLayer.h"

#include <climits>
#include <cmath>

#include "engine/scene/Director.h"

namespace {
constexpr float kDegreesPerSecond = 360.f / 2;
}

bool LockLayer::init() {
    if (!Layer::init()) return false;
    engine::Size win = engine::Director::instance().winSize();
    m_spinner = engine::Sprite::create(kSpinnerPicture);
    m_spinner->setPosition(win.width / 2, win.height / 2);
    addChild(m_spinner);
    schedule("spin", [this](float dt) {
        // The step follows the frame time, so speed does not depend on frame rate: 350 degrees
        // plus 0.1 s makes 368, kept as 8.
        m_spinner->setRotation(std::fmod(m_spinner->rotation() + kDegreesPerSecond * dt, 360.f));
    });
    return true;
}

void LockLayer::registerWithTouchDispatcher() {
    // The lowest priority there is: asked before every other handler, so nothing beneath reacts.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, INT_MIN, true);
}

bool LockLayer::onTouchBegan(engine::Touch*) {
    // Claims the touch with no test of position or visibility.
    return true;
}
