/*
 * Asks for one line of text and reports the outcome through a callback. create() builds the box
 * with initDialog and pushes it only when that succeeded. The OK and close buttons both end in
 * closeButtonEvent, which tells them apart by tag, runs the callback and then pops the box.
 */
#include "common/GameDialogConfirm.h"

#include "base/GameEditBox.h"
#include "common/GameLayerManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kPromptFontSize = 19.8f;
constexpr engine::Vec2 kPromptAt{40, 150};
constexpr engine::Vec2 kEditAt{227, 105};
constexpr float kEditHeight = 50;
constexpr engine::Vec2 kOkAt{227, 46};
}  // namespace

GameDialogConfirm* GameDialogConfirm::create(std::string_view prompt, engine::Ref* target,
                                             TextCallback callback, engine::EditBoxInputMode inputMode,
                                             int maxLength) {
    auto* dialog = engine::create<GameDialogConfirm>();
    if (!dialog || !dialog->initDialog(prompt, target, std::move(callback), inputMode, maxLength))
        return nullptr;
    GameLayerManager::addLayer(dialog, false);
    return dialog;
}

bool GameDialogConfirm::initDialog(std::string_view prompt, engine::Ref* target, TextCallback callback,
                                   engine::EditBoxInputMode inputMode, int maxLength) {
    if (!initWithConfig("提示", kWidth, kHeight, true)) return false;
    m_text = prompt;
    m_target = target;
    m_textCallback = std::move(callback);

    auto* label = engine::Label::create(prompt, "Helvetica", kPromptFontSize);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(kPromptAt);
    addChild(label);

    m_editBox = GameEditBox::create(engine::Size{kWidth - 160, kEditHeight},
                                    engine::Scale9Sprite::create("ui/UI_06.png"));
    // Without the field the box fails as a whole: create() returns null and nothing is pushed.
    if (!m_editBox) return false;
    m_editBox->setInputMode(inputMode);
    m_editBox->setMaxLength(maxLength);
    m_editBox->setPosition(kEditAt);
    addChild(m_editBox, 1, kEditTag);

    // OK shares the close button's handler; kOkTag is what marks its presses as a confirmation.
    UIButtonObject* ok = UIButtonObject::createDefault(this, &GameDialogConfirm::closeButtonEvent, "确定");
    ok->setPosition(kOkAt);
    addChild(ok, 1, kOkTag);
    return true;
}

void GameDialogConfirm::closeButtonEvent(engine::Ref* sender, uint32_t) {
    // The callback may take the box off the stack, so the box holds itself until the pop at the
    // end has used it.
    engine::RefPtr<GameDialogConfirm> self(this);
    if (m_textCallback) {
        engine::RefPtr<engine::Ref> target = m_target;
        TextCallback callback = m_textCallback;
        auto* node = dynamic_cast<engine::Node*>(sender);
        // Stays without a value unless the press came from OK. OK on a blank field still passes a
        // string, so the callback can tell it from closing.
        std::optional<std::string> text;
        if (node && node->tag() == kOkTag && m_editBox) text = m_editBox->getText();
        callback(this, std::move(text));
    }
    GameLayerManager::removeLayer(this, false);
}

void GameDialogConfirm::setText(std::string_view text) {
    if (m_editBox) m_editBox->setText(text);
}

void GameDialogConfirm::setInputMode(engine::EditBoxInputMode mode) {
    if (m_editBox) m_editBox->setInputMode(mode);
}
