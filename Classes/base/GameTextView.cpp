/*
 * Keeps the raw text in m_text and shows a formatted copy in a wrapped label. A tap opens a
 * separate edit box filled with the raw text; typing only updates the length and fires value
 * changes, and the text itself is taken over when that box reports its return.
 */
#include "base/GameTextView.h"

#include "base/GamePasteboard.h"
#include "engine/scene/Director.h"

namespace {
constexpr float kMargin = 5;
constexpr float kWrapInset = 20;
constexpr const char* kInputBackground = "ui/input_text_bg.png";
}  // namespace

bool GameTextView::initWithSizeAndSprite(engine::Size size, engine::Scale9Sprite* background) {
    if (!engine::Control::init()) return false;
    setContentSize(size);
    m_touchPriority = kTouchPriority;
    if (background) {
        m_background = background;
        background->setPreferredSize(size);
        background->setPosition(size.width / 2, size.height / 2);
        addChild(background, -1);
    }
    makeLabel(kDefaultFontSize);
    setPosition(0, 0);
    addTargetWithActionForControlEvents(this, &GameTextView::onTapped, kTouchUpInside);
    return true;
}

void GameTextView::makeLabel(float fontSize) {
    if (m_label) m_label->removeFromParent(true);
    m_fontSize = fontSize;
    // formatString changes its argument in place; the copy keeps m_text as it was entered.
    std::string shown = m_text;
    GamePasteboard::formatString(shown);
    // A box 300 wide wraps its text at 280; starting at x 5, that leaves 15 free on the right.
    m_label = GameLabelTTF::create(shown, "Helvetica", fontSize, m_contentSize.width - kWrapInset);
    // A tap anywhere on the box opens the input, links included.
    m_label->setTouchEnabled(false);
    m_label->setAnchorPoint({0, 1});
    m_label->setPosition(kMargin, m_contentSize.height - kMargin);
    addChild(m_label.get());
}

void GameTextView::setText(std::string_view text) {
    m_text = text;
    std::string shown = m_text;
    GamePasteboard::formatString(shown);
    m_label->setText(shown);
    // The anchor is the label's top left corner, so a text of any height hangs from the box's top
    // edge.
    m_label->setPosition(kMargin, m_contentSize.height - kMargin);
}

void GameTextView::setFontSize(float size) {
    makeLabel(size);
}

void GameTextView::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, m_touchPriority, true);
}

void GameTextView::onTapped(engine::Ref* sender, uint32_t event) {
    openInput();
}

void GameTextView::openInput() {
    // A field that is already closing doesn't block a new one.
    if (GameTextViewEditBox* open = m_input.get(); open && !open->isClosing()) return;
    engine::Size win = engine::Director::instance().winSize();
    auto* box = GameTextViewEditBox::create({win.width - 20, kInputHeight},
                                            engine::Scale9Sprite::create(kInputBackground));
    if (!box) return;
    if (m_maxLength > 0) box->setMaxLength(m_maxLength);
    // The field is a child of this view, so the window's centre is converted into the view's own
    // coordinates before the offset is added.
    box->setPosition(convertToNodeSpace({win.width / 2, win.height / 2}) + m_inputOffset);
    box->setText(m_text);
    box->setDelegate(this);
    addChild(box, kInputZ);
    m_input = box;
    box->beginEditing();
}

void GameTextView::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    // Counts bytes: a character of three UTF-8 bytes adds 3 here.
    m_length = static_cast<int>(text.size());
    sendActionsForControlEvents(kValueChanged);
}

void GameTextView::editBoxReturn(engine::EditBox* box) {
    // An emptied field empties the view: the player deleted the text on purpose.
    if (auto* input = dynamic_cast<GameEditBox*>(box)) setText(input->getText());
}
