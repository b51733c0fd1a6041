/*
 * Ends a text field once: the end of editing and Return share a guarded path that hides it now and
 * removes it later.
 */
#include "base/GameTextViewEditBox.h"

void GameTextViewEditBox::editBoxEditingDidEnd(engine::EditBox* box) {
    GameEditBox::editBoxEditingDidEnd(box);
    editBoxReturn(box);
}

void GameTextViewEditBox::editBoxReturn(engine::EditBox* box) {
    if (m_closing) return;
    m_closing = true;
    // Holds a reference so that the members used after the base call stay valid even if that call
    // lets the field go.
    engine::RefPtr<GameTextViewEditBox> self(this);
    GameEditBox::editBoxReturn(box);
    setVisible(false);
    scheduleOnce(
        "close", [this] { close(); }, kCloseDelay);
}

void GameTextViewEditBox::close() {
    removeFromParent(true);
}
