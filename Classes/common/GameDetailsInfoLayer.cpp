#include "common/GameDetailsInfoLayer.h"

#include "base/GameLabelTTF.h"

// TODO(details panel): a bare stand-in: the text in a label at the point, and `close` reporting
// to the owner. The panel picture, placing inside the window, the close button, scrolling of
// tall tips and outside taps come with the details panel itself.

GameDetailsInfoLayer* GameDetailsInfoLayer::create(engine::Control::EventHandler onClose, engine::Vec2 point,
                                                   std::string_view text, float width, float fontSize) {
    return engine::create<GameDetailsInfoLayer>(std::move(onClose), point, text, width, fontSize);
}

GameDetailsInfoLayer* GameDetailsInfoLayer::create(engine::Control::EventHandler onClose, engine::Vec2 point,
                                                   std::string_view text, engine::Size, float fontSize) {
    return engine::create<GameDetailsInfoLayer>(std::move(onClose), point, text, kTipWidth, fontSize);
}

bool GameDetailsInfoLayer::init(engine::Control::EventHandler onClose, engine::Vec2 point,
                                std::string_view text, float width, float fontSize) {
    if (!GameLayer::init()) return false;
    m_onClose = std::move(onClose);
    m_point = point;
    m_text = text;
    m_label = GameLabelTTF::create(text, "Helvetica", fontSize, width - 20);
    m_label->setAnchorPoint({0, 1});
    m_label->setPosition(point);
    addChild(m_label);
    return true;
}

void GameDetailsInfoLayer::close() {
    if (!m_onClose) return;
    // The owner's handler is told who sent it: a child of this panel, as the close button is.
    engine::Control::EventHandler handler = m_onClose;
    handler(m_label, engine::Control::kTouchUpInside);
}
