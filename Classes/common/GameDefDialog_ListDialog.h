// A server-described text over a column of buttons, one for each entry. A button answers with its
// id and value, and closes the window unless it is one that stays.
#pragma once

#include "common/GameDefDialog.h"

class UIButtonObject;

class GameDefDialog_ListDialog : public GameDefDialog {
public:
    static constexpr float kTextMargin = 30;
    static constexpr float kRowGap = 10;
    static constexpr const char* kButtonUp = "btn_login_up.png";
    static constexpr const char* kButtonDown = "btn_login_down.png";

    // Built, not pushed.
    static GameDefDialog_ListDialog* create(const ListDialog& dialog);

    bool init(const ListDialog& dialog);
    const ListDialog& dialog() const { return m_dialog; }
    // The buttons in the order of the entries (each tagged with its index).
    const std::vector<UIButtonObject*>& buttons() const { return m_buttons; }

private:
    void onButton(engine::Ref* sender, uint32_t controlEvent);

    ListDialog m_dialog;
    std::vector<UIButtonObject*> m_buttons;  // children
};
