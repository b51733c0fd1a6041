// The game's multi-line text field: a box showing wrapped text that, when tapped, opens a
// one-line field in the middle of the window to take the keyboard, and shows what was typed
// once the player is done. Each change while typing is reported as a value change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/GameLabelTTF.h"
#include "base/GameTextViewEditBox.h"
#include "engine/text/EditBox.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Scale9Sprite.h"

class GameTextView : public engine::Control, public engine::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kInputZ = 99;
    static constexpr float kDefaultFontSize = 23.8f;
    static constexpr float kInputHeight = 50;

    bool initWithSizeAndSprite(engine::Size size, engine::Scale9Sprite* background);
    bool init(engine::Size size, engine::Scale9Sprite* background) {
        return initWithSizeAndSprite(size, background);
    }
    using engine::Control::init;
    static GameTextView* create(engine::Size size, engine::Scale9Sprite* background) {
        return engine::create<GameTextView>(size, background);
    }

    void setText(std::string_view text);
    // The text; empty when nothing was typed.
    const std::string& getText() const { return m_text; }
    // In characters; 0 or less for no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    int maxLength() const { return m_maxLength; }
    void setFontSize(float size);
    // Moves the input field from the window's centre.
    void setInputOffset(engine::Vec2 offset) { m_inputOffset = offset; }
    // Bytes of the text being typed, as of its last change.
    int changedLength() const { return m_length; }

    // Told (the view, value changed) on every change while the player types.
    template <class T>
    void setChangeValueTarget(T* target, void (T::*selector)(engine::Ref*, uint32_t)) {
        addTargetWithActionForControlEvents(target, selector, kValueChanged);
    }
    void setChangeValueTarget(engine::Ref* target, EventHandler handler) {
        addTargetWithActionForControlEvents(target, std::move(handler), kValueChanged);
    }

    // Opens the input field, as a tap on the box does.
    void openInput();
    // The open input field, or null.
    GameTextViewEditBox* inputBox() const { return m_input.get(); }
    GameLabelTTF* displayLabel() const { return m_label.get(); }

    // The box never changes its look when pressed.
    void setHighlighted(bool highlighted) override {}

    void registerWithTouchDispatcher() override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    void makeLabel(float fontSize);
    void onTapped(engine::Ref* sender, uint32_t event);

    engine::RefPtr<GameLabelTTF> m_label;
    engine::RefPtr<engine::Scale9Sprite> m_background;
    engine::WeakRef<GameTextViewEditBox> m_input;
    std::string m_text;
    int m_maxLength = 0;
    int m_length = 0;
    engine::Vec2 m_inputOffset{0, 0};
    float m_fontSize = kDefaultFontSize;
};
