/*
 * Builds the prompt on the frame made by initDefDialog and answers from onConfirm. The record is
 * copied in init because the answer, sent much later, needs its id and value.
 */
#include "common/GameDefDialog_EnterDialog.h"

#include "base/GameEditBox.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kConfirmInset = 10;
}

GameDefDialog_EnterDialog* GameDefDialog_EnterDialog::create(const EnterDialog& dialog) {
    return engine::create<GameDefDialog_EnterDialog>(dialog);
}

bool GameDefDialog_EnterDialog::init(const EnterDialog& dialog) {
    m_dialog = dialog;
    if (!initDefDialog(dialog.m_dlgTitle, dialog.m_dlgText, dialog.m_dlgWidth, dialog.m_dlgHeight,
                       dialog.m_dlgTimeout, kTextMargin))
        return false;
    // Known only once initDefDialog has succeeded, and the field is measured from it.
    engine::Size size = contentSize();
    placeText({0, 1}, kTextLeft);

    m_editBox = GameEditBox::create(engine::Size{size.width - kTextMargin, kFieldHeight},
                                    engine::Scale9Sprite::create(kFieldPicture));
    if (!m_editBox) return false;
    m_editBox->setPosition(size.width / 2, size.height / 2);
    addChild(m_editBox, 1, kFieldTag);

    m_confirm = UIButtonObject::createDefault(this, &GameDefDialog_EnterDialog::onConfirm, "确认");
    m_confirm->setAnchorPoint({0, 0});
    m_confirm->setPosition(kConfirmInset, kConfirmInset);
    addChild(m_confirm, 1);
    return true;
}

void GameDefDialog_EnterDialog::onConfirm(engine::Ref*, uint32_t) {
    std::string entered = m_editBox->getText();
    if (entered.empty()) return;
    // Sent before close(), since m_dialog belongs to this window and may go with it.
    sendEnterDialogAnswer(m_dialog, entered);
    close();
}
