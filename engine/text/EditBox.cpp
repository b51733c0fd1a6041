/*
 * Runs a one-line text field: it shows the text, mask or placeholder with a caret, and edits
 * `m_text` from keyboard input. A touch that ends inside calls `beginEditing`, which attaches the
 * box to `TextInput`, watches for taps outside and starts the caret blinking; `endEditing` undoes
 * all of this. Input handlers change `m_text` or the unfinished composition, and `updateDisplay`
 * then lays out label and caret again. While the keyboard covers the box the running scene is
 * shifted up, with the shift kept in `m_adjustment`. Delegate calls come last, with box and
 * delegate held alive, since a callback may drop either.
 */
#include "engine/text/EditBox.h"

#include <climits>

#include "engine/input/Clipboard.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchHold.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
constexpr float kPadding = 5;
constexpr float kCaretWidth = 2;
constexpr float kBlinkInterval = 0.5f;

TouchDispatcher& touches() {
    return Director::instance().touchDispatcher();
}
}  // namespace

// Watches every touch, first and without claiming it, so that a tap anywhere else ends the
// editing even where another handler swallows it.
class EditBox::OutsideTaps : public TouchDelegate {
public:
    explicit OutsideTaps(EditBox* box) : m_box(box) {}
    bool onTouchBegan(Touch* touch) override {
        // Ending the editing takes this watcher off the dispatcher while its own callback is still
        // running.
        if (!m_box->containsWorldPoint(touch->location())) m_box->endEditing();
        return false;
    }

private:
    // Plain pointer: the box owns this watcher and so outlives it.
    EditBox* m_box;
};

// The insertion point: a thin bar after the last character.
class EditBox::Caret : public Node {
public:
    ENGINE_CREATE_FUNC(Caret)
    void draw(Renderer& renderer, const Affine& transform) override {
        const float w = m_contentSize.width, h = m_contentSize.height;
        const Vec2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
        // Opacity is fixed at full; the caret blinks by switching its visibility.
        Color4B color{m_color.r, m_color.g, m_color.b, 255};
        Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 p = transform.apply(corners[i]);
            v[i] = Vertex{p.x, p.y, 0, 0, color};
        }
        DrawState state;
        state.shader = ShaderKind::Solid;
        state.blend = BlendFunc::alpha();
        renderer.addQuad(state, v);
    }
};

// Defined here because `OutsideTaps` is complete only in this file, and the `unique_ptr` to it
// needs the full type.
EditBox::EditBox() = default;

EditBox::~EditBox() {
    // The keyboard holds a plain pointer to its client.
    TextInput::instance().detach(this);
    if (m_registered) touches().removeDelegate(this);
    // Null if `init` never ran.
    if (m_outside) touches().removeDelegate(m_outside.get());
}

bool EditBox::init(Size size, Node* background) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    m_outside = std::make_unique<OutsideTaps>(this);
    // The font takes 60% of the box height, at least 1: a box 40 high gets size 24.
    m_label = Label::create("", "Helvetica", std::max(1.f, size.height * 0.6f));
    m_label->setAnchorPoint(Vec2(0, 0.5f));
    m_label->setHorizontalAlignment(TextAlign::Left);
    addChild(m_label.get(), 1);
    m_caret = Caret::create();
    m_caret->setVisible(false);
    addChild(m_caret.get(), 2);
    if (background) setBackground(background);
    updateDisplay();
    return true;
}

// ---- Appearance ----

void EditBox::setBackground(Node* background) {
    if (m_background) m_background->removeFromParent();
    m_background = background;
    if (!background) return;
    // A background that already has a parent stays there and is only laid out.
    if (!background->parent()) addChild(background, -1);
    layoutBackground();
}

void EditBox::layoutBackground() {
    Node* bg = m_background.get();
    Size size = m_contentSize;
    // A sprite shows its picture at its own size, so it is scaled; other nodes stretch.
    if (dynamic_cast<Sprite*>(bg) && bg->contentSize().width > 0 && bg->contentSize().height > 0) {
        // A 100x100 picture in a 200x50 box gets scales 2 and 0.5. The test for positive sizes
        // keeps these divisions from dividing by zero.
        bg->setScaleX(size.width / bg->contentSize().width);
        bg->setScaleY(size.height / bg->contentSize().height);
    } else {
        bg->setContentSize(size);
    }
    // Puts the background's corner on the box's corner: anchor (0.5, 0.5) in a 200x50 box gives
    // position (100, 25).
    Vec2 anchor = bg->ignoresAnchorPointForPosition() ? Vec2(0, 0) : bg->anchorPoint();
    bg->setPosition(anchor.x * size.width, anchor.y * size.height);
}

void EditBox::setText(std::string_view text) {
    // Text set by code skips the character filter and the length limit, and the delegate is not
    // told.
    m_text = text;
    updateDisplay();
}

void EditBox::setPlaceholder(std::string_view text) {
    m_placeholder = text;
    updateDisplay();
}

void EditBox::setFontName(std::string_view font) {
    m_label->setFontName(font);
    updateDisplay();
}

void EditBox::setFontSize(float size) {
    m_label->setFontSize(size);
    updateDisplay();
}

void EditBox::setFontColor(Color3B color) {
    m_textColor = color;
    updateDisplay();
}

void EditBox::setPlaceholderFontColor(Color3B color) {
    m_placeholderColor = color;
    updateDisplay();
}

void EditBox::setPassword(bool password) {
    m_password = password;
    updateDisplay();
}

void EditBox::setPasswordMask(std::string_view mask) {
    m_mask = mask.empty() ? std::string("●") : std::string(mask);
    updateDisplay();
}

std::string EditBox::displayedText() const {
    if (m_text.empty() && m_composition.empty()) return m_placeholder;
    std::string shown;
    if (m_password) {
        // One mask per character, not per byte.
        for (std::size_t i = text::characterCount(m_text); i > 0; --i) shown += m_mask;
    } else {
        shown = m_text;
    }
    return shown + m_composition;
}

void EditBox::updateDisplay() {
    // Without a label, before `init` has made it, the values are only stored; `init` shows them
    // with its own call.
    if (!m_label) return;
    bool placeholder = m_text.empty() && m_composition.empty();
    m_label->setString(displayedText());
    m_label->setColor(placeholder ? m_placeholderColor : m_textColor);
    const Size box = m_contentSize;
    // A placeholder counts as zero wide, so the caret stands at the start of the line.
    float textWidth = placeholder ? 0 : m_label->contentSize().width;
    // While typing, a text longer than the box slides left so that its end stays in sight.
    float x = kPadding;
    // In a box 200 wide, text 250 wide gives 200 - 5 - 2 - 250 = -57: it ends at 193 and the caret
    // covers 194 to 196. Text 100 wide gives 93, so the padding of 5 wins.
    if (m_editing) x = std::min(kPadding, box.width - kPadding - kCaretWidth - textWidth);
    m_label->setPosition(x, box.height / 2);
    float caretHeight =
        std::min(box.height - 4, m_label->lineHeight() > 0 ? m_label->lineHeight() : box.height * 0.6f);
    m_caret->setContentSize({kCaretWidth, std::max(caretHeight, 1.f)});
    m_caret->setPosition(x + textWidth + 1, (box.height - m_caret->contentSize().height) / 2);
    m_caret->setColor(m_textColor);
}

void EditBox::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!m_visible) return;
    // Text longer than the box is cut at its edges.
    Affine world = parentTransform * nodeToParentTransform();
    renderer.pushClip(world.apply(Rect(Vec2(0, 0), m_contentSize)));
    // Takes the parent's transform, not `world`, because it applies the box's own transform
    // itself.
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

// ---- Delegate ----

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    m_delegate = delegate;
    Ref* owner = dynamic_cast<Ref*>(delegate);
    // Tells a delegate that never was a `Ref` from one that was and has died; in both cases the
    // owner reference is empty.
    m_delegateIsRef = owner != nullptr;
    m_delegateOwner = owner;
}

EditBoxDelegate* EditBox::delegate() const {
    // A `Ref` delegate that died reads as null. Any other delegate is not watched, so it must be
    // unset before it goes away.
    if (m_delegateIsRef && !m_delegateOwner) return nullptr;
    return m_delegate;
}

// ---- Editing ----

void EditBox::beginEditing() {
    if (m_editing || !m_enabled) return;
    RefPtr<EditBox> self(this);
    // Set before the calls below, since the input handlers ignore everything while it is false and
    // `updateDisplay` slides long text only while it is true.
    m_editing = true;
    TextInput::instance().attach(this);
    touches().addTargetedDelegate(this, m_outside.get(), INT_MIN, false);
    m_caret->setVisible(true);
    schedule(
        "caret", [this](float) { m_caret->setVisible(!m_caret->isVisible()); }, kBlinkInterval);
    updateDisplay();
    // The keyboard may already be up, so the box makes room at once instead of waiting for a
    // change of area.
    Rect keyboard = TextInput::instance().keyboardArea();
    if (keyboard.size.width > 0 && keyboard.size.height > 0) keyboardWillShow(keyboard);
    RefPtr<Ref> owner = m_delegateOwner.lock();
    if (EditBoxDelegate* d = delegate()) d->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!m_editing) return;
    RefPtr<EditBox> self(this);
    // Cleared first, so a nested `endEditing` returns at once.
    m_editing = false;
    // Unfinished composition is dropped, not added to the text.
    m_composition.clear();
    TextInput::instance().detach(this);
    touches().removeDelegate(m_outside.get());
    unschedule("caret");
    m_caret->setVisible(false);
    if (m_adjustment != 0) keyboardWillHide();
    updateDisplay();
    RefPtr<Ref> owner = m_delegateOwner.lock();
    if (EditBoxDelegate* d = delegate()) d->editBoxEditingDidEnd(this);
}

bool EditBox::insertFiltered(std::string_view utf8) {
    std::size_t count = text::characterCount(m_text);
    bool changed = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        // A limit of 0 or less means none. It counts characters, and whatever fits is kept: with
        // limit 5 and text "abc", inserting "defg" gives "abcde".
        if (m_maxLength > 0 && count >= static_cast<std::size_t>(m_maxLength)) break;
        char32_t c = text::nextCharacter(utf8, pos);
        // One line: line feeds and other control characters never enter the text.
        if (c < 0x20 || c == 0x7F) continue;
        // Only ASCII digits pass, so signs and decimal points are dropped: "-1.5" enters as "15".
        // Skipped characters do not count towards the limit.
        if (m_mode == EditBoxInputMode::Number && (c < U'0' || c > U'9')) continue;
        text::appendUtf8(m_text, c);
        ++count;
        changed = true;
    }
    return changed;
}

void EditBox::textChanged() {
    updateDisplay();
    RefPtr<EditBox> self(this);
    RefPtr<Ref> owner = m_delegateOwner.lock();
    if (EditBoxDelegate* d = delegate()) d->editBoxTextChanged(this, m_text);
}

void EditBox::insertText(std::string_view utf8) {
    if (!m_editing) return;
    m_composition.clear();
    if (insertFiltered(utf8)) {
        textChanged();
    } else {
        // Even if nothing was accepted, the cleared composition must leave the screen.
        updateDisplay();
    }
}

void EditBox::setComposition(std::string_view utf8) {
    if (!m_editing) return;
    // Kept apart from `m_text`: it is shown after the text, but is neither filtered nor counted.
    m_composition = text::validUtf8(utf8);
    updateDisplay();
}

void EditBox::deleteBackward() {
    if (!m_editing || m_text.empty()) return;
    m_text.erase(text::lastCharacterStart(m_text));
    textChanged();
}

void EditBox::submit() {
    if (!m_editing) return;
    RefPtr<EditBox> self(this);
    // The delegate hears that editing ended before it hears of the return, and is looked up again
    // afterwards because that first call may have replaced it.
    endEditing();
    RefPtr<Ref> owner = m_delegateOwner.lock();
    if (EditBoxDelegate* d = delegate()) d->editBoxReturn(this);
}

void EditBox::paste() {
    // The same filter as typing, so line breaks are dropped and the length limit holds.
    if (insertFiltered(Clipboard::instance().text())) textChanged();
}

Rect EditBox::inputArea() const {
    return nodeToWorldTransform().apply(Rect(Vec2(0, 0), m_contentSize));
}

// ---- Keyboard ----

void EditBox::keyboardAreaChanged(Rect area) {
    if (area.size.width > 0 && area.size.height > 0) {
        keyboardWillShow(area);
    } else {
        keyboardWillHide();
    }
}

void EditBox::keyboardWillShow(Rect area) {
    Scene* scene = Director::instance().runningScene();
    // Only a scene that contains the box may be moved for it.
    if (!scene || !scene->isAncestorOf(this)) return;
    // Where the box would be without the current shift.
    Rect box = inputArea();
    // `inputArea` includes the shift already made. With the box bottom at 100 and the keyboard top
    // at 300, the scene rises by 200. If the keyboard grows to 350, the box reads 300, less 200 is
    // 100, so 250 is needed and the scene moves only 50 more.
    box.origin.y -= m_adjustment;
    float needed = box.intersects(area) ? std::max(0.f, area.maxY() - box.minY()) : 0;
    scene->setPosition(scene->positionX(), scene->positionY() - m_adjustment + needed);
    m_adjustment = needed;
}

void EditBox::keyboardWillHide() {
    if (m_adjustment == 0) return;
    if (Scene* scene = Director::instance().runningScene(); scene && scene->isAncestorOf(this)) {
        // Takes back just the shift, so other moves of the scene since then are kept.
        scene->setPosition(scene->positionX(), scene->positionY() - m_adjustment);
    }
    m_adjustment = 0;
}

// ---- Touch ----

void EditBox::setTouchPriority(int priority) {
    m_priority = priority;
    // Otherwise the stored priority is used at the next registration.
    if (m_registered) touches().setPriority(this, priority);
}

void EditBox::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) endEditing();
}

bool EditBox::onTouchBegan(Touch* touch) {
    // A box under a hidden ancestor does not claim touches.
    return m_enabled && isVisibleOnScreen() && containsWorldPoint(touch->location());
}

void EditBox::onTouchEnded(Touch* touch) {
    // Editing starts on release, and only if the finger is still inside; dragging out abandons it.
    if (containsWorldPoint(touch->location())) beginEditing();
}

void EditBox::switchTouch(bool on) {
    // `m_registered` keeps the dispatcher from getting the box twice, and a held box stays off
    // until a later switch.
    if (on && !m_registered && isRunning() && !touchHeld(this)) {
        touches().addTargetedDelegate(this, this, m_priority, true);
        m_registered = true;
    } else if (!on && m_registered) {
        touches().removeDelegate(this);
        m_registered = false;
    }
}

void EditBox::onEnter() {
    Node::onEnter();
    // A box entering a covered screen waits for that screen's switch.
    switchTouch(true);
}

void EditBox::onExit() {
    // Must come while the box is still in the tree: `keyboardWillHide` moves the scene back only
    // if it is an ancestor of the box.
    endEditing();
    switchTouch(false);
    Node::onExit();
}

}  // namespace engine
