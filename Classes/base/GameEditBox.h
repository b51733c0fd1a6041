// The game's one-line text field. Between edits it shows its text through a rich-text label, so
// that a pasted item link reads as the link, a password as dots and a long text cut to its
// first 150 characters; while the player types, the edit box's own line shows the text with its
// caret. The stored text is never cut.
#pragma once

#include <string>
#include <string_view>

#include "base/GameLabelTTF.h"
#include "engine/text/EditBox.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"

class GameEditBox : public engine::EditBox, public engine::EditBoxDelegate {
public:
    static constexpr int kDisplayZ = 99;
    // Longer texts show only their first characters.
    static constexpr std::size_t kDisplayCharacters = 150;
    static constexpr float kFontShare = 0.68f;

    bool init(engine::Size size, engine::Scale9Sprite* background);
    using engine::EditBox::init;
    static GameEditBox* create(engine::Size size, engine::Scale9Sprite* background) {
        return engine::create<GameEditBox>(size, background);
    }

    // Stores, shows and hands the text to the field; a null text changes nothing.
    virtual void setText(std::string_view text);
    void setText(const char* text) {
        if (text) setText(std::string_view(text));
    }
    virtual std::string getText() const { return text(); }
    void setPlaceHolder(std::string_view text);
    void setPassword(bool password);
    void setFontColor(engine::Color3B color);
    void setPlaceholderFontColor(engine::Color3B color);
    // Hears editing began, ended, text changed and Return after the box has handled them. A
    // delegate that is an engine object is held weakly.
    virtual void setDelegate(engine::EditBoxDelegate* delegate);

    // The label that shows the text between edits.
    GameLabelTTF* displayLabel() const { return m_label.get(); }
    // What that label is given: the placeholder, the dots, or the expanded and cut text.
    std::string displayText() const;

    // ---- EditBoxDelegate: the box hears its own field ----
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

protected:
    // Shows the stored text through the label and hides the typing line.
    void showDisplay();
    engine::EditBoxDelegate* outerDelegate() const;
    // Keeps the outer delegate alive for a call, when it is an engine object.
    engine::RefPtr<engine::Ref> lockOuter() const { return m_outerOwner.lock(); }

private:
    void refreshDisplay();

    engine::RefPtr<GameLabelTTF> m_label;
    engine::RefPtr<engine::ScrollView> m_clip;
    engine::EditBoxDelegate* m_outer = nullptr;
    engine::WeakRef<engine::Ref> m_outerOwner;
    bool m_outerIsRef = false;
    engine::Color3B m_textColor = engine::colors::kWhite;
    engine::Color3B m_placeholderColor{160, 160, 160};
};
