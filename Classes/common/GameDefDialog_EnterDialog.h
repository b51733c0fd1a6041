// A server-described prompt over a one-line field and "确认". Confirming an empty field does
// nothing; otherwise the window answers with the entered text and closes.
#pragma once

#include "common/GameDefDialog.h"

class GameEditBox;
class UIButtonObject;

class GameDefDialog_EnterDialog : public GameDefDialog {
public:
    static constexpr float kTextMargin = 30;
    static constexpr float kTextLeft = 15;
    static constexpr float kFieldHeight = 50;
    static constexpr int kFieldTag = 1;
    static constexpr const char* kFieldPicture = "ui/input_text_bg.png";

    // Built, not pushed.
    static GameDefDialog_EnterDialog* create(const EnterDialog& dialog);

    bool init(const EnterDialog& dialog);
    const EnterDialog& dialog() const { return m_dialog; }
    GameEditBox* editBox() const { return m_editBox; }
    UIButtonObject* confirmButton() const { return m_confirm; }

private:
    void onConfirm(engine::Ref* sender, uint32_t controlEvent);

    EnterDialog m_dialog;
    GameEditBox* m_editBox = nullptr;     // child
    UIButtonObject* m_confirm = nullptr;  // child
};
