/*
 * Base for popups whose size, text and time-out are given by the caller. A derived window calls
 * `initDefDialog` first and then `placeText`, which needs the label made there. A running time-out
 * ends in `close`.
 */
#include "common/GameDefDialog.h"

#include <algorithm>

#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "engine/scene/Director.h"

namespace {
constexpr float kTick = 1;
}

// The inner max keeps the upper bound from falling below the minimum, which std::clamp does not
// allow. In a 960 point wide window a width of 2000 becomes 960 and 50 becomes 160.
engine::Size GameDefDialog::fittedSize(float width, float height) {
    engine::Size win = engine::Director::instance().winSize();
    return {std::clamp(width, kMinWidth, std::max(kMinWidth, win.width)),
            std::clamp(height, kMinHeight, std::max(kMinHeight, win.height))};
}

bool GameDefDialog::initDefDialog(std::string_view title, std::string_view text, float width, float height,
                                  float timeout, float wrapMargin) {
    engine::Size size = fittedSize(width, height);
    if (!initWithConfig(title, size.width, size.height, true)) return false;
    m_textLabel = GameLabelTTF::create(text, "Helvetica", kTextFontSize, size.width - wrapMargin);
    if (!m_textLabel) return false;
    addChild(m_textLabel);
    if (timeout > 0) {
        m_timeLeft = timeout;
        schedule(&GameDefDialog::countDown, kTick);
    }
    return true;
}

void GameDefDialog::placeText(engine::Vec2 anchor, float x) {
    m_textLabel->setAnchorPoint(anchor);
    m_textLabel->setPosition(x, contentSize().height - kTextTop);
}

void GameDefDialog::countDown(float) {
    m_timeLeft = std::max(0.f, m_timeLeft - kTick);
    if (m_timeLeft <= 0) close();
}

void GameDefDialog::close() {
    // Keeps the window alive until this method ends, even if removing the layer drops the last
    // other reference.
    engine::RefPtr<GameDefDialog> self(this);
    unschedule(&GameDefDialog::countDown);
    m_timeLeft = 0;
    GameLayerManager::removeLayer(this, false);
}
