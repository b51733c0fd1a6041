/*
 * Centres a stretched backdrop behind the label's text and refits it after creation and after each
 * new text.
 */
#include "base/GameTTFLabelNameSprite.h"

namespace {
constexpr std::string_view kBackdrop = "ui/name_bg.png";
}

bool GameTTFLabelNameSprite::init(std::string_view text, std::string_view font, float fontSize) {
    if (!Label::init(text, font, fontSize)) return false;
    return initWithLabel();
}

bool GameTTFLabelNameSprite::initWithLabel() {
    m_backdrop = engine::Sprite::create(kBackdrop);
    addChild(m_backdrop, -1);
    fitBackdrop();
    return true;
}

void GameTTFLabelNameSprite::setString(std::string_view text) {
    Label::setString(text);
    fitBackdrop();
}

void GameTTFLabelNameSprite::fitBackdrop() {
    // Without a backdrop yet, a new text changes only the label.
    if (!m_backdrop) return;
    engine::Size text = contentSize();
    m_backdrop->setPosition(text.width / 2, text.height / 2);
    float width = m_backdrop->contentSize().width;
    // A text 100 wide over an image 70 wide gives (100 + 40) / 70, a scale of 2; the check avoids
    // dividing by zero.
    if (width > 0) m_backdrop->setScaleX((text.width + kBackdropMargin) / width);
}
