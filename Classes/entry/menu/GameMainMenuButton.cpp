/*
 * Makes a button that flips its own enabled flag on a completed tap and then calls its handler, so
 * the handler already sees the new state. Touches change the picture through selected and
 * unselected, which choose between two pairs of frames by that flag. A lift outside the button or
 * a cancelled touch restores the resting picture and leaves the flag alone.
 */
#include "entry/menu/GameMainMenuButton.h"

#include "engine/render/TextureCache.h"

namespace {

engine::SpriteFrame* frameOfFile(std::string_view file) {
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    return engine::SpriteFrame::create(texture, engine::Rect(engine::Vec2(0, 0), texture->contentSize()));
}

}  // namespace

GameMainMenuButton* GameMainMenuButton::create(std::string_view normal, std::string_view selected,
                                               engine::Ref* target, Handler selector,
                                               std::string_view caption) {
    return engine::create<GameMainMenuButton>(normal, selected, target, std::move(selector), caption);
}

bool GameMainMenuButton::initMainMenuButton(std::string_view normal, std::string_view selected,
                                            engine::Ref* target, Handler selector, std::string_view caption) {
    // The base gets no target or selector; both are kept here, and execute uses them once the flag
    // has been flipped.
    if (!initFromImageWithTarget(normal, selected, kOpenFrame, nullptr, nullptr, caption)) return false;
    m_disabledSelectFrame = frameOfFile(kOpenPressedFrame);
    m_target = engine::WeakRef<engine::Ref>(target);
    // Lets execute tell a target that has been destroyed, when the call is dropped, from one that
    // was never given.
    m_hasTarget = target != nullptr;
    m_selector = std::move(selector);
    return true;
}

void GameMainMenuButton::execute() {
    if (!m_selector) return;
    engine::RefPtr<engine::Ref> target = m_target.lock();
    if (m_hasTarget && !target) return;
    // The handler may drop this button or replace its selector, so a reference and a copy keep
    // both alive until the call returns.
    engine::RefPtr<GameMainMenuButton> self(this);
    Handler selector = m_selector;
    selector(this);
}

bool GameMainMenuButton::onTouchBegan(engine::Touch* touch) {
    if (!isTouchInside(touch)) return false;
    selected();
    sendActionsForControlEvents(kTouchDown);
    return true;
}

void GameMainMenuButton::onTouchEnded(engine::Touch* touch) {
    unselected();
    if (!isTouchInside(touch)) {
        // Lifted off the button: the press does not count.
        sendActionsForControlEvents(kTouchUpOutside);
        return;
    }
    // An action sent here may remove the button, and setEnabled and execute still have to run on
    // it.
    engine::RefPtr<GameMainMenuButton> self(this);
    sendActionsForControlEvents(kTouchUpInside);
    setEnabled(!isEnabled());
    execute();
}

void GameMainMenuButton::onTouchCancelled(engine::Touch*) {
    unselected();
    sendActionsForControlEvents(kTouchCancel);
}

void GameMainMenuButton::setEnabled(bool enabled) {
    engine::Control::setEnabled(enabled);
    if (engine::Label* caption = getButtonLabel()) caption->setVisible(enabled);
    show(enabled ? getNormalFrame() : getDisabledFrame());
}

void GameMainMenuButton::selected() {
    show(isEnabled() ? getSelectedFrame() : getDisabledSelectFrame());
}

void GameMainMenuButton::unselected() {
    show(isEnabled() ? getNormalFrame() : getDisabledFrame());
}
