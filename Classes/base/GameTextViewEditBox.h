// The short-lived one-line field a `GameTextView` opens to take the keyboard: when the player
// is done it hands the text back, hides, and a second later removes itself.
#pragma once

#include "base/GameEditBox.h"

class GameTextViewEditBox : public GameEditBox {
public:
    static constexpr float kCloseDelay = 1;

    static GameTextViewEditBox* create(engine::Size size, engine::Scale9Sprite* background) {
        return engine::create<GameTextViewEditBox>(size, background);
    }

    // Done typing, by Return or by a tap elsewhere: hands the text back once.
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;
    // Removes the field now.
    void close();
    bool isClosing() const { return m_closing; }

private:
    bool m_closing = false;
};
