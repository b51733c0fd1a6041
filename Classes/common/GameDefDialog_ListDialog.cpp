/*
 * Builds a column of buttons under the text and answers with the entry behind the pressed one. The
 * child tag links the two: init tags a button with its entry's index, and onButton uses the tag to
 * look the entry up.
 */
#include "common/GameDefDialog_ListDialog.h"

#include <algorithm>

#include "base/GameLabelTTF.h"
#include "ui/UIButtonObject.h"

GameDefDialog_ListDialog* GameDefDialog_ListDialog::create(const ListDialog& dialog) {
    return engine::create<GameDefDialog_ListDialog>(dialog);
}

bool GameDefDialog_ListDialog::init(const ListDialog& dialog) {
    m_dialog = dialog;
    // A record need not come from readListDialog, so the count is limited again; the loop below
    // and the check in onButton index m_btns by it.
    m_dialog.m_btnCount =
        static_cast<int8_t>(std::clamp<int>(dialog.m_btnCount, 0, defdialog::kMaxListButtons));
    if (!initDefDialog(dialog.m_dlgTitle, dialog.m_dlgText, dialog.m_dlgWidth, dialog.m_dlgHeight,
                       dialog.m_dlgTimeout, kTextMargin))
        return false;
    float w = contentSize().width;
    placeText({0.5f, 1}, w / 2);

    // The column starts under the text.
    float top = contentSize().height - kTextTop - textLabel()->contentSize().height - kRowGap;
    for (int i = 0; i < m_dialog.m_btnCount; ++i) {
        UIButtonObject* button =
            UIButtonObject::create(kButtonUp, kButtonDown, this, &GameDefDialog_ListDialog::onButton,
                                   m_dialog.m_btns[i].m_btnCaption);
        if (!button) return false;
        button->setAnchorPoint({0.5f, 1});
        button->setPosition(w / 2, top);
        addChild(button, 1, i);
        m_buttons.push_back(button);
        // Buttons hang from their top edge: one 60 high at 300 puts the next at 230.
        top -= button->contentSize().height + kRowGap;
    }
    return true;
}

void GameDefDialog_ListDialog::onButton(engine::Ref* sender, uint32_t) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || node->tag() < 0 || node->tag() >= m_dialog.m_btnCount) return;
    const ShortBtn& pressed = m_dialog.m_btns[node->tag()];
    sendDefDialogAnswer(defdialog::kList, pressed);
    if (!pressed.m_btnStay) close();
}
