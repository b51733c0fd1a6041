/*
 * Puts a value label on a stretched frame. Every init ends in initWithString, which sizes the
 * frame before makeLabel places the text by its height. Later changes act on that one label,
 * except a new font size, which replaces it.
 */
#include "base/GameTTFLabelTextSprite.h"

namespace {
constexpr std::string_view kBox = "ui/UI_16.png";
constexpr std::string_view kDefaultFont = "Helvetica";
constexpr float kDefaultFontSize = 19.8f;

engine::Size boxSize(bool wide) {
    return {wide ? GameTTFLabelTextSprite::kWideWidth : GameTTFLabelTextSprite::kNarrowWidth,
            GameTTFLabelTextSprite::kHeight};
}
}  // namespace

bool GameTTFLabelTextSprite::init(std::string_view text, std::string_view font, float fontSize, bool wide) {
    return initWithString(text, font, fontSize, boxSize(wide));
}

bool GameTTFLabelTextSprite::init(std::string_view text, bool wide) {
    return initWithString(text, kDefaultFont, kDefaultFontSize, boxSize(wide));
}

bool GameTTFLabelTextSprite::init(std::string_view text, engine::Size size) {
    return initWithString(text, kDefaultFont, kDefaultFontSize, size);
}

bool GameTTFLabelTextSprite::initWithString(std::string_view text, std::string_view font, float fontSize,
                                            engine::Size size) {
    if (!Scale9Sprite::init(kBox)) return false;
    setPreferredSize(size);
    m_label = makeLabel(text, font, fontSize);
    if (!m_label) return false;
    addChild(m_label, 1, kValueLabelTag);
    return true;
}

GameLabelTTF* GameTTFLabelTextSprite::makeLabel(std::string_view text, std::string_view font,
                                                float fontSize) const {
    GameLabelTTF* label = GameLabelTTF::create(text, font, fontSize);
    if (!label) return nullptr;
    // The anchor is the middle of the text's left edge, so longer text grows to the right from the
    // inset; at the default height of 27 it sits at y 13.5.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(kTextInset, contentSize().height / 2);
    label->setColor(engine::colors::kWhite);
    return label;
}

void GameTTFLabelTextSprite::setString(std::string_view text) {
    if (m_label) m_label->setText(text);
}

void GameTTFLabelTextSprite::setFontSize(float size) {
    if (!m_label) return;
    GameLabelTTF* resized = makeLabel(m_label->getText(), m_label->fontName(), size);
    // The old label stays in use if the new one can't be made.
    if (!resized) return;
    // The new label stands where the old one stood, in its colour and alignment.
    resized->setAnchorPoint(m_label->anchorPoint());
    resized->setPosition(m_label->position());
    resized->setColor(m_label->getColor());
    // Removal comes after the copying, because it may free the old label, which m_label holds by
    // plain pointer.
    removeChild(m_label, true);
    m_label = resized;
    addChild(m_label, 1, kValueLabelTag);
}

void GameTTFLabelTextSprite::setFontAlign(int alignment) {
    if (!m_label) return;
    engine::Size size = contentSize();
    float middle = size.height / 2;
    // In a box 130 wide, the text's left edge lands at x 0, its middle at 65 or its right edge at
    // 124.
    switch (alignment) {
        case kAlignLeft:
            // Flush with the edge, unlike the box's first layout.
            m_label->setAnchorPoint({0, 0.5f});
            m_label->setPosition(0, middle);
            break;
        case kAlignCenter:
            m_label->setAnchorPoint({0.5f, 0.5f});
            m_label->setPosition(size.width / 2, middle);
            break;
        case kAlignRight:
            m_label->setAnchorPoint({1, 0.5f});
            m_label->setPosition(size.width - kTextInset, middle);
            break;
        default:
            break;
    }
}

void GameTTFLabelTextSprite::setColor(engine::Color3B color) {
    if (m_label) m_label->setColor(color);
}

void GameTTFLabelTextSprite::setBackgroundWidth(float width) {
    // The label isn't moved, so centred or right-aligned text needs setFontAlign again to match
    // the new width.
    setPreferredSize({width, contentSize().height});
}
