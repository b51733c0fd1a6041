/*
 * Builds the message box on the GameDialogBase frame and reports how it ended. The text is
 * measured first because its height decides the frame's, then the frame is built, and the text and
 * OK button are added last. Both buttons lead to closeButtonEvent, which tells them apart by tag.
 */
#include "common/GameDialog.h"

#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kGrowAbove = 80;
constexpr float kGrowPadding = 140;
constexpr engine::Vec2 kTextCorner{20, 66};  // from the top-left corner
constexpr engine::Vec2 kOkAt{227, 46};
}  // namespace

GameDialog* GameDialog::create(std::string_view text, engine::Ref* target, Callback callback, bool autoHeight,
                               std::string_view title, bool scroll) {
    auto* dialog = engine::create<GameDialog>();
    if (!dialog || !dialog->initDialog(text, target, std::move(callback), autoHeight, title, scroll))
        return nullptr;
    // Pushed only after a successful build, so a failed one never reaches the screen stack.
    GameLayerManager::addLayer(dialog, false);
    return dialog;
}

bool GameDialog::initDialog(std::string_view text, engine::Ref* target, Callback callback, bool autoHeight,
                            std::string_view title, bool scroll) {
    auto* label = GameLabelTTF::create(text, "Helvetica", kTextFontSize, kTextWrap);
    if (!label) return false;
    float textHeight = label->contentSize().height;
    float height = kHeight;
    // A text 80 high keeps the standard 218, while one of 200 gives 340, or 500 with scrolling.
    if (autoHeight && textHeight > kGrowAbove) height = textHeight + kGrowPadding;
    if (scroll) height += kScrollExtra;
    // Building the frame removes the children present, so the text and OK are added afterwards.
    if (!initWithConfig(title, kWidth, height, true)) return false;
    m_text = text;
    m_target = target;
    m_callback = std::move(callback);
    m_textLabel = label;
    if (scroll) {
        // The view takes the height less 140: a short text in a scrolling box of 378 gets 238.
        engine::ScrollView* view = createTopScrollView(label, {kTextWrap, height - kGrowPadding});
        view->setPosition(20, 70);
        addChild(view);
    } else {
        label->setAnchorPoint({0, 1});
        label->setPosition(kTextCorner.x, height - kTextCorner.y);
        addChild(label);
    }
    UIButtonObject* ok = UIButtonObject::createDefault(this, &GameDialog::closeButtonEvent, "确定");
    ok->setPosition(kOkAt);
    addChild(ok, 1, kOkTag);
    return true;
}

void GameDialog::closeButtonEvent(engine::Ref* sender, uint32_t) {
    // Popping releases the box: it and what the answer needs are kept until the answer is given.
    engine::RefPtr<GameDialog> self(this);
    engine::RefPtr<engine::Ref> target = m_target;
    Callback callback = m_callback;
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The frame's close button is not given kOkTag, so pressing it answers false.
    bool ok = node && node->tag() == kOkTag;
    GameLayerManager::removeLayer(this, false);
    if (callback) callback(ok);
}
