/*
 * Entering the scene builds the text label and starts a timer; each tick appends one dot or clears
 * them, and leaving the scene drops it all, so the next entry starts afresh from the stored text
 * and font.
 */
#include "base/GameLabelAction.h"

namespace {
constexpr std::string_view kDot = "。";
}

bool GameLabelAction::init(std::string_view text, std::string_view font, int fontSize) {
    m_text = text;
    m_fontName = font;
    m_fontSize = static_cast<float>(fontSize);
    return true;
}

void GameLabelAction::onEnter() {
    Node::onEnter();
    if (m_label) return;
    m_label = engine::Label::create(m_text, m_fontName, m_fontSize);
    m_label->setAnchorPoint({0, 0});
    m_label->setPosition(0, 0);
    addChild(m_label);
    setContentSize(m_label->contentSize());
    m_dots = 0;
    schedule(&GameLabelAction::tick, kStepSeconds);
}

void GameLabelAction::onExit() {
    removeAllChildren();
    unschedule(&GameLabelAction::tick);
    m_label = nullptr;
    m_dots = 0;
    Node::onExit();
}

void GameLabelAction::tick(float) {
    ++m_dots;
    // The fourth tick adds no dot but clears the three, so a full cycle takes 4 * 0.5 = 2 s.
    if (m_dots > kMaxDots) {
        clearDots();
        return;
    }
    engine::Label* dot = engine::Label::create(kDot, m_fontName, m_fontSize);
    dot->setAnchorPoint({0, 0});
    dot->setPosition(contentSize().width, 0);
    // The tag is the dot's number, 1 to 3, by which clearDots() finds it.
    addChild(dot, 0, m_dots);
    setContentSize({contentSize().width + dot->contentSize().width, contentSize().height});
}

void GameLabelAction::clearDots() {
    for (int tag = 1; tag <= kMaxDots + 1; ++tag) removeChildByTag(tag);
    m_dots = 0;
    if (m_label) setContentSize(m_label->contentSize());
}

void GameLabelAction::setString(std::string_view text) {
    m_text = text;
    // Off screen the text is only stored; onEnter() builds the label from it.
    if (!m_label) return;
    m_label->setString(text);
    // The dots would sit over the new text: the cycle starts again.
    clearDots();
}
