// The standard message box: a text under a title, with OK and close. It pushes itself on the
// screen stack when created; either button pops it first and then tells the callback which one
// ended it, so a callback that opens another screen finds the box already gone.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/GameDialogBase.h"

class GameLabelTTF;

class GameDialog : public GameDialogBase {
public:
    static constexpr float kWidth = 454;
    static constexpr float kHeight = 218;
    static constexpr float kTextWrap = kWidth - 40;
    static constexpr float kTextFontSize = 23.8f;
    static constexpr float kScrollExtra = 160;
    static constexpr int kOkTag = 111;

    // true: OK was pressed; false: the box was closed.
    using Callback = std::function<void(bool)>;

    // Builds the box and pushes it. The box keeps `target` alive while it exists; `callback`, when
    // set, is told the answer. With `autoHeight` a tall text makes the box taller; with `scroll`
    // the text scrolls in a box 160 higher still.
    static GameDialog* create(std::string_view text, engine::Ref* target, Callback callback,
                              bool autoHeight = false, std::string_view title = "提示", bool scroll = false);
    // The same with a member of `target`; a null target means nobody is told.
    template <class T>
    static GameDialog* create(std::string_view text, T* target, void (T::*callback)(bool),
                              bool autoHeight = false, std::string_view title = "提示", bool scroll = false) {
        Callback call;
        if (target && callback) call = [target, callback](bool ok) { (target->*callback)(ok); };
        return create(text, static_cast<engine::Ref*>(target), std::move(call), autoHeight, title, scroll);
    }

    virtual bool initDialog(std::string_view text, engine::Ref* target, Callback callback, bool autoHeight,
                            std::string_view title, bool scroll);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    const std::string& text() const { return m_text; }
    GameLabelTTF* textLabel() const { return m_textLabel; }

protected:
    engine::RefPtr<engine::Ref> m_target;
    Callback m_callback;
    std::string m_text;
    GameLabelTTF* m_textLabel = nullptr;  // in the frame or its scroll view
};
