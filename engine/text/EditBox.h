// A one-line text field: a background, the text (or a placeholder) in a label, and the keyboard.
//
// A tap on the box focuses it and hands it the keyboard and input method (see TextInput); a tap
// anywhere else, another box taking the keyboard or the box leaving the scene ends the editing.
// Return ends it too and then reports `editBoxReturn`. Typed and pasted text is filtered by the
// input mode and cut at the maximum length, counted in characters; text set by code is taken as
// it is. While the keyboard covers the box, the running scene is shifted up so the box shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchHold.h"

namespace engine {

class EditBox;
class Label;

// What a screen hears from its edit box. Editing ends before Return is reported.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
};

enum class EditBoxInputMode : uint8_t {
    Any,
    Number,        // digits only
    EmailAddress,  // any text; a soft keyboard offers "@" and "."
};

// What the Return key is labelled on a soft keyboard.
enum class EditBoxReturnType : uint8_t { Default, Done, Send, Search, Go };

class EditBox : public Node, public TouchDelegate, public TextInputClient, public SwitchedTouch {
public:
    static constexpr int kDefaultTouchPriority = -128;

    EditBox();
    ~EditBox() override;
    bool init() override { return init(Size{200, 40}); }
    // Any node can be the background; it is stretched to the box (a sprite by scaling).
    bool init(Size size, Node* background = nullptr);
    ENGINE_CREATE_FUNC(EditBox)

    void setText(std::string_view text);
    const std::string& text() const { return m_text; }
    void setPlaceholder(std::string_view text);
    const std::string& placeholder() const { return m_placeholder; }
    void setFontName(std::string_view font);
    void setFontSize(float size);
    void setFontColor(Color3B color);
    void setPlaceholderFontColor(Color3B color);
    // In characters; 0 or less for no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    int maxLength() const { return m_maxLength; }
    void setInputMode(EditBoxInputMode mode) { m_mode = mode; }
    EditBoxInputMode inputMode() const { return m_mode; }
    // A password shows one mask ("●" unless set) for each character.
    void setPassword(bool password);
    bool isPassword() const { return m_password; }
    void setPasswordMask(std::string_view mask);
    void setReturnType(EditBoxReturnType type) { m_returnType = type; }
    EditBoxReturnType returnType() const { return m_returnType; }
    // A delegate that is also an engine object is held weakly and never called once dead.
    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* delegate() const;
    void setTouchPriority(int priority);
    int touchPriority() const { return m_priority; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setBackground(Node* background);
    Node* background() const { return m_background.get(); }

    // The label that shows the text or the placeholder (screens may restyle or hide it).
    Label* textLabel() const { return m_label.get(); }
    // What the label shows: the placeholder, the masks, or the text with what is being composed.
    std::string displayedText() const;

    // Focus as a tap would, and give it up.
    void beginEditing();
    void endEditing();
    bool isEditing() const { return m_editing; }
    // How far the scene is shifted up for the keyboard now.
    float keyboardAdjustment() const { return m_adjustment; }

    // ---- The keyboard (TextInputClient) ----
    void insertText(std::string_view utf8) override;
    void setComposition(std::string_view utf8) override;
    void deleteBackward() override;
    void submit() override;
    // Inserts the clipboard's text, filtered like typing.
    void paste() override;
    void keyboardAreaChanged(Rect area) override;
    void inputDetached() override { endEditing(); }
    Rect inputArea() const override;

    // ---- Touch ----
    // Registered while in the scene and switched on.
    void switchTouch(bool on) override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

    void visit(Renderer& renderer, const Affine& parentTransform) override;

protected:
    void onEnter() override;
    void onExit() override;
    // Shifts the running scene so that the box sits just above the keyboard, and back.
    virtual void keyboardWillShow(Rect area);
    virtual void keyboardWillHide();

private:
    class OutsideTaps;
    class Caret;

    // Adds what fits of `utf8` after the mode's filter; true when the text changed.
    bool insertFiltered(std::string_view utf8);
    void updateDisplay();
    void textChanged();
    void layoutBackground();

    std::string m_text, m_composition, m_placeholder;
    std::string m_mask = "●";
    RefPtr<Label> m_label;
    RefPtr<Caret> m_caret;
    RefPtr<Node> m_background;
    std::unique_ptr<OutsideTaps> m_outside;
    Color3B m_textColor = colors::kWhite;
    Color3B m_placeholderColor{160, 160, 160};
    int m_maxLength = 0;
    EditBoxInputMode m_mode = EditBoxInputMode::Any;
    EditBoxReturnType m_returnType = EditBoxReturnType::Default;
    bool m_password = false;
    bool m_enabled = true;
    bool m_editing = false;
    bool m_registered = false;
    int m_priority = kDefaultTouchPriority;
    float m_adjustment = 0;
    EditBoxDelegate* m_delegate = nullptr;
    WeakRef<Ref> m_delegateOwner;
    bool m_delegateIsRef = false;
};

}  // namespace engine
