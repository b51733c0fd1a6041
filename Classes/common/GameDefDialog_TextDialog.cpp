/*
 * Shows a text with up to two buttons and answers with the pressed one's record. Both create forms
 * end in init, the second after packing its arguments into the same record that the message reader
 * fills. The tags given in init are what onButton uses to find the record again.
 */
#include "common/GameDefDialog_TextDialog.h"

#include "ui/UIButtonObject.h"

GameDefDialog_TextDialog* GameDefDialog_TextDialog::create(const TestDialog& dialog) {
    return engine::create<GameDefDialog_TextDialog>(dialog);
}

GameDefDialog_TextDialog* GameDefDialog_TextDialog::create(std::string_view title, std::string_view text,
                                                           const std::optional<ShortBtn>& first,
                                                           const std::optional<ShortBtn>& second, int width,
                                                           int height) {
    TestDialog dialog;
    dialog.m_dlgTitle = title;
    dialog.m_dlgText = text;
    // The record holds 16-bit sizes as the message does, so width and height must fit that range.
    dialog.m_dlgWidth = static_cast<int16_t>(width);
    dialog.m_dlgHeight = static_cast<int16_t>(height);
    dialog.m_hasBtn1 = first.has_value();
    if (first) dialog.m_btn1 = *first;
    dialog.m_hasBtn2 = second.has_value();
    if (second) dialog.m_btn2 = *second;
    return create(dialog);
}

bool GameDefDialog_TextDialog::init(const TestDialog& dialog) {
    m_dialog = dialog;
    if (!initDefDialog(dialog.m_dlgTitle, dialog.m_dlgText, dialog.m_dlgWidth, dialog.m_dlgHeight,
                       dialog.m_dlgTimeout, kTextMargin))
        return false;
    float w = contentSize().width;
    placeText({0.5f, 1}, w / 2);
    if (dialog.m_hasBtn1 && dialog.m_hasBtn2) {
        // Anchors match the corners, so captions of different lengths keep the inset: in a window
        // 400 wide the first button starts at 20 and the second ends at 380.
        addButton(dialog.m_btn1, kFirstButtonTag, {0, 0}, {kButtonInset, kButtonInset});
        addButton(dialog.m_btn2, kSecondButtonTag, {1, 0}, {w - kButtonInset, kButtonInset});
    } else if (dialog.m_hasBtn1 || dialog.m_hasBtn2) {
        // A lone button sits in the middle, whichever of the two it is.
        bool first = dialog.m_hasBtn1;
        // A lone second button keeps its own tag, 2; with tag 1 onButton would answer from the
        // unset m_btn1.
        addButton(first ? dialog.m_btn1 : dialog.m_btn2, first ? kFirstButtonTag : kSecondButtonTag,
                  {0.5f, 0}, {w / 2, kButtonInset});
    }
    return true;
}

UIButtonObject* GameDefDialog_TextDialog::addButton(const ShortBtn& button, int tag, engine::Vec2 anchor,
                                                    engine::Vec2 at) {
    UIButtonObject* control =
        UIButtonObject::createDefault(this, &GameDefDialog_TextDialog::onButton, button.m_btnCaption);
    control->setAnchorPoint(anchor);
    control->setPosition(at);
    addChild(control, 1, tag);
    return control;
}

UIButtonObject* GameDefDialog_TextDialog::button(int tag) const {
    // The cast also gives null when the child with that tag is no button.
    return dynamic_cast<UIButtonObject*>(getChildByTag(tag));
}

void GameDefDialog_TextDialog::onButton(engine::Ref* sender, uint32_t) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const ShortBtn& pressed = node->tag() == kSecondButtonTag ? m_dialog.m_btn2 : m_dialog.m_btn1;
    sendDefDialogAnswer(defdialog::kText, pressed);
    // `pressed` refers into m_dialog, so it is read before close() and not after.
    if (!pressed.m_btnStay) close();
}
