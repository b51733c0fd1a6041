/*
 * Turns an incoming message into one of three dialog records and sends the player's answer back. A
 * reader takes the shared frame fields first and its own after them, so the order of the calls is
 * the message layout: moving one shifts the fields after it.
 */
#include "common/GameDefDialogRecords.h"

#include <algorithm>

#include "base/InputMessage.h"
#include "common/Request.h"

namespace {

template <class Dialog>
void readFrame(Dialog& dialog, InputMessage* message) {
    dialog.m_dlgTitle = message->getUTF8String();
    dialog.m_dlgText = message->getUTF8String();
    dialog.m_dlgWidth = message->getInt16();
    dialog.m_dlgHeight = message->getInt16();
    dialog.m_dlgTimeout = message->getByte();
}

}  // namespace

ShortBtn readShortBtn(InputMessage* message) {
    ShortBtn button;
    button.m_btnCaption = message->getUTF8String();
    button.m_btnId = message->getInt16();
    button.m_btnStay = message->getbool();
    button.m_btnValue = message->getUTF8String();
    return button;
}

TestDialog readTestDialog(InputMessage* message) {
    TestDialog dialog;
    readFrame(dialog, message);
    dialog.m_hasBtn1 = message->getbool();
    // A button's fields follow only a true flag. Reading them after a false one would consume what
    // comes next.
    if (dialog.m_hasBtn1) dialog.m_btn1 = readShortBtn(message);
    dialog.m_hasBtn2 = message->getbool();
    if (dialog.m_hasBtn2) dialog.m_btn2 = readShortBtn(message);
    return dialog;
}

ListDialog readListDialog(InputMessage* message) {
    ListDialog dialog;
    readFrame(dialog, message);
    // Keeps the index inside m_btns: an announced 25 becomes 20, a negative byte 0.
    int count = std::clamp<int>(message->getByte(), 0, defdialog::kMaxListButtons);
    int read = 0;
    for (; read < count && !message->overrun(); ++read) dialog.m_btns[read] = readShortBtn(message);
    // Holds the number read, which is below the announced one when the message overran.
    dialog.m_btnCount = static_cast<int8_t>(read);
    return dialog;
}

EnterDialog readEnterDialog(InputMessage* message) {
    EnterDialog dialog;
    readFrame(dialog, message);
    dialog.m_enterId = message->getInt16();
    dialog.m_enterValue = message->getUTF8String();
    return dialog;
}

void sendDefDialogAnswer(defdialog::Kind kind, const ShortBtn& button) {
    sendLocked(msg::kDefDialogAnswer, static_cast<signed char>(kind), static_cast<short>(button.m_btnId),
               button.m_btnValue);
}

void sendEnterDialogAnswer(const EnterDialog& dialog, const std::string& entered) {
    // The entered text stands where a button's value would, with the dialog's own value as an
    // extra string.
    sendLocked(msg::kDefDialogAnswer, static_cast<signed char>(defdialog::kEnter),
               static_cast<short>(dialog.m_enterId), entered, dialog.m_enterValue);
}
