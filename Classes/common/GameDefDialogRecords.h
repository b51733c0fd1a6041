// Windows that the server describes in a message: a text with up to two buttons, a column of
// buttons, or a one-line input. Their records, the readers of the message, and the answer that a
// button sends back.
//
// The message: a kind byte (1 text, 2 list, 3 input), then title, text, width, height and a time-out
// in whole seconds (0: none), then the kind's own fields. The answer (message 1): the kind, the
// button's id, the button's value, or for the input the entered text and the dialog's value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class InputMessage;

namespace msg {
constexpr int kDefDialogAnswer = 1;
}

namespace defdialog {
enum Kind : int8_t { kText = 1, kList = 2, kEnter = 3 };
constexpr int kMaxListButtons = 20;
}  // namespace defdialog

struct ShortBtn {
    std::string m_btnCaption;
    int16_t m_btnId = 0;
    bool m_btnStay = false;  // the dialog stays open after the click
    std::string m_btnValue;  // sent back with the id
};

// The text dialog.
struct TestDialog {
    std::string m_dlgTitle;
    std::string m_dlgText;
    int16_t m_dlgWidth = 0;
    int16_t m_dlgHeight = 0;
    float m_dlgTimeout = 0;  // seconds; 0 or less: none
    bool m_hasBtn1 = false;
    ShortBtn m_btn1;
    bool m_hasBtn2 = false;
    ShortBtn m_btn2;
};

struct ListDialog {
    std::string m_dlgTitle;
    std::string m_dlgText;
    int16_t m_dlgWidth = 0;
    int16_t m_dlgHeight = 0;
    float m_dlgTimeout = 0;
    int8_t m_btnCount = 0;  // the first this many of m_btns are shown
    std::array<ShortBtn, defdialog::kMaxListButtons> m_btns;
};

// The input dialog.
struct EnterDialog {
    std::string m_dlgTitle;
    std::string m_dlgText;
    int16_t m_dlgWidth = 0;
    int16_t m_dlgHeight = 0;
    float m_dlgTimeout = 0;
    int16_t m_enterId = 0;
    std::string m_enterValue;  // sent back after the entered text
};

// Each reads its kind's fields, the kind byte already read. A list announcing more buttons than
// it holds keeps the first ones and leaves the rest unread.
ShortBtn readShortBtn(InputMessage* message);
TestDialog readTestDialog(InputMessage* message);
ListDialog readListDialog(InputMessage* message);
EnterDialog readEnterDialog(InputMessage* message);

// The answers, sent with the screen locked until the server replies.
void sendDefDialogAnswer(defdialog::Kind kind, const ShortBtn& button);
void sendEnterDialogAnswer(const EnterDialog& dialog, const std::string& entered);
