// The one-line input box: a prompt, an edit field and OK. It pushes itself when created; either
// button first tells the callback (OK with the field's text, close with none) and then pops it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/GameDialog.h"
#include "engine/text/EditBox.h"

class GameEditBox;

class GameDialogConfirm : public GameDialog {
public:
    static constexpr float kHeight = 238;
    static constexpr int kEditTag = 999;
    static constexpr int kOkTag = 88;

    // The box and the entered text; no text when the box was closed.
    using TextCallback = std::function<void(engine::Node* dialog, std::optional<std::string> text)>;

    static GameDialogConfirm* create(std::string_view prompt, engine::Ref* target, TextCallback callback,
                                     engine::EditBoxInputMode inputMode, int maxLength);
    template <class T>
    static GameDialogConfirm* create(std::string_view prompt, T* target,
                                     void (T::*callback)(engine::Node*, std::optional<std::string>),
                                     engine::EditBoxInputMode inputMode, int maxLength) {
        TextCallback call;
        if (target && callback) {
            call = [target, callback](engine::Node* dialog, std::optional<std::string> text) {
                (target->*callback)(dialog, std::move(text));
            };
        }
        return create(prompt, static_cast<engine::Ref*>(target), std::move(call), inputMode, maxLength);
    }

    virtual bool initDialog(std::string_view prompt, engine::Ref* target, TextCallback callback,
                            engine::EditBoxInputMode inputMode, int maxLength);
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void setText(std::string_view text);
    void setInputMode(engine::EditBoxInputMode mode);
    GameEditBox* editBox() const { return m_editBox; }

private:
    using GameDialog::initDialog;
    TextCallback m_textCallback;
    GameEditBox* m_editBox = nullptr;  // child
};
