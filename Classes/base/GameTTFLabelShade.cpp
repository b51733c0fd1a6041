/*
 * Draws a dark copy of the text behind the label; the first setString builds it as a child and
 * later calls only change its text.
 */
#include "base/GameTTFLabelShade.h"

bool GameTTFLabelShade::init(std::string_view text, std::string_view font, float fontSize) {
    if (!Label::init("", font, fontSize)) return false;
    setString(text);
    return true;
}

void GameTTFLabelShade::setString(std::string_view text) {
    Label::setString(text);
    if (!m_shadow) {
        // Font name and size are read from the label, so the base init must come first.
        m_shadow = engine::Label::create(text, fontName(), fontSize());
        if (!m_shadow) return;
        m_shadow->setColor(kShadowColor);
        m_shadow->setAnchorPoint({0, 0});
        m_shadow->setPosition(kShadowOffset);
        addChild(m_shadow, -1);
        return;
    }
    m_shadow->setString(text);
}
