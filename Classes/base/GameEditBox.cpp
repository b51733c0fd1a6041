/*
 * The engine's edit box keeps the real text, while a second, clipped label shows a formatted copy
 * of it. The two labels take turns: the engine's is visible during editing, the copy otherwise.
 * The box registers itself as the engine's delegate to learn of these changes, and passes each
 * event on to the delegate the caller set. Setters that affect the look end in refreshDisplay.
 */
#include "base/GameEditBox.h"

#include "base/GamePasteboard.h"
#include "base/Utf8.h"
#include "engine/text/Label.h"

namespace {
constexpr const char* kPasswordDot = "●";
constexpr float kTextLeft = 5;
// The label is clipped this much inside the box's frame.
constexpr float kClipInset = 8;
}  // namespace

bool GameEditBox::init(engine::Size size, engine::Scale9Sprite* background) {
    if (!engine::EditBox::init(size, background)) return false;
    textLabel()->setVisible(false);

    m_clip = engine::ScrollView::create(engine::Size{size.width - kClipInset, size.height - kClipInset});
    m_clip->setPosition(0, 0);
    m_clip->setTouchEnabled(false);
    m_label = GameLabelTTF::create("", "Helvetica", kFontShare * size.height, 0);
    // Taps on the field edit it, even where a pasted link shows.
    m_label->setTouchEnabled(false);
    m_label->setAnchorPoint({0, 0.5f});
    m_label->setPosition(kTextLeft, size.height / 2);
    m_clip->container()->addChild(m_label.get());
    addChild(m_clip.get(), kDisplayZ);

    // The qualified call matters: this class's own setDelegate would record the box as its own
    // outer delegate, and each event would be forwarded to itself without end.
    engine::EditBox::setDelegate(this);
    refreshDisplay();
    return true;
}

// ---- Text ----

void GameEditBox::setText(std::string_view text) {
    engine::EditBox::setText(text);
    refreshDisplay();
}

void GameEditBox::setPlaceHolder(std::string_view text) {
    engine::EditBox::setPlaceholder(text);
    refreshDisplay();
}

void GameEditBox::setPassword(bool password) {
    engine::EditBox::setPassword(password);
    refreshDisplay();
}

void GameEditBox::setFontColor(engine::Color3B color) {
    m_textColor = color;
    engine::EditBox::setFontColor(color);
    refreshDisplay();
}

void GameEditBox::setPlaceholderFontColor(engine::Color3B color) {
    m_placeholderColor = color;
    engine::EditBox::setPlaceholderFontColor(color);
    refreshDisplay();
}

std::string GameEditBox::displayText() const {
    const std::string& stored = text();
    if (stored.empty()) return placeholder();
    if (isPassword()) {
        std::string dots;
        // One dot for each character, not each byte: three Chinese characters take nine bytes but
        // show three dots.
        for (std::size_t n = utf8Length(stored); n > 0; --n) dots += kPasswordDot;
        return dots;
    }
    std::string shown = stored;
    GamePasteboard::formatString(shown);
    // Cuts the shown copy only, after formatting; the stored text keeps its full length.
    if (utf8Length(shown) >= kDisplayCharacters) shown = std::string(utf8Prefix(shown, kDisplayCharacters));
    return shown;
}

void GameEditBox::refreshDisplay() {
    // There is no label until init has made it; init's closing refresh then picks up colours set
    // earlier.
    if (!m_label) return;
    m_label->setText(displayText());
    m_label->setColor(text().empty() ? m_placeholderColor : m_textColor);
    m_label->setPosition(kTextLeft, m_contentSize.height / 2);
}

void GameEditBox::showDisplay() {
    refreshDisplay();
    m_label->setVisible(true);
    textLabel()->setVisible(false);
}

// ---- Delegates ----

void GameEditBox::setDelegate(engine::EditBoxDelegate* delegate) {
    m_outer = delegate;
    auto* owner = dynamic_cast<engine::Ref*>(delegate);
    // An empty weak reference alone could mean a dead owner or a delegate that never was a Ref, so
    // the difference is remembered here. A delegate that is not a Ref cannot be watched and must
    // be replaced before it dies.
    m_outerIsRef = owner != nullptr;
    m_outerOwner = engine::WeakRef<engine::Ref>(owner);
}

engine::EditBoxDelegate* GameEditBox::outerDelegate() const {
    if (m_outerIsRef && !m_outerOwner) return nullptr;
    return m_outer;
}

void GameEditBox::editBoxEditingDidBegin(engine::EditBox* box) {
    m_label->setVisible(false);
    textLabel()->setVisible(true);
    // Held until the function returns, so the owner cannot be destroyed in the middle of its own
    // callback.
    engine::RefPtr<engine::Ref> owner = lockOuter();
    if (engine::EditBoxDelegate* outer = outerDelegate()) outer->editBoxEditingDidBegin(this);
}

void GameEditBox::editBoxEditingDidEnd(engine::EditBox* box) {
    // Editing also ends without Return (a tap elsewhere): the text shows again either way.
    showDisplay();
    engine::RefPtr<engine::Ref> owner = lockOuter();
    if (engine::EditBoxDelegate* outer = outerDelegate()) outer->editBoxEditingDidEnd(this);
}

void GameEditBox::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    engine::RefPtr<engine::Ref> owner = lockOuter();
    if (engine::EditBoxDelegate* outer = outerDelegate()) outer->editBoxTextChanged(this, text);
}

void GameEditBox::editBoxReturn(engine::EditBox* box) {
    showDisplay();
    engine::RefPtr<engine::Ref> owner = lockOuter();
    if (engine::EditBoxDelegate* outer = outerDelegate()) outer->editBoxReturn(this);
}
