/*
 * Turns touches into control events: a press claimed by onTouchBegan() is followed by a release or
 * a cancel, with the look changed through onPressed() and onReleased() before the handlers are
 * told.
 */
#include "ui/UIControl.h"

bool UIControl::init() {
    if (!engine::Control::init()) return false;
    m_touchPriority = kTouchPriority;
    m_touchSwallows = true;
    return true;
}

void UIControl::setRegisterWithTouchDispatcher(int priority) {
    setTouchPriority(priority);
}

void UIControl::addSelector(engine::Ref* target, Selector selector, uint32_t events) {
    // An empty selector is skipped, so a control can be made with no handler.
    if (selector) addTargetWithActionForControlEvents(target, std::move(selector), events);
}

void UIControl::touchDownAction(engine::Ref* target, Selector selector) {
    addSelector(target, std::move(selector), kTouchDown);
}
void UIControl::touchUpInsideAction(engine::Ref* target, Selector selector) {
    addSelector(target, std::move(selector), kTouchUpInside);
}
void UIControl::touchUpOutsideAction(engine::Ref* target, Selector selector) {
    addSelector(target, std::move(selector), kTouchUpOutside);
}
void UIControl::touchCancelAction(engine::Ref* target, Selector selector) {
    addSelector(target, std::move(selector), kTouchCancel);
}

bool UIControl::onTouchBegan(engine::Touch* touch) {
    if (!m_enabled || !isTouchInside(touch)) return false;
    onPressed();
    sendActionsForControlEvents(kTouchDown);
    return true;
}

void UIControl::onTouchEnded(engine::Touch* touch) {
    // The look is restored before the event goes out, so a handler that disables the button or
    // changes its picture isn't overwritten by the release.
    onReleased();
    sendActionsForControlEvents(isTouchInside(touch) ? kTouchUpInside : kTouchCancel);
}

void UIControl::onTouchCancelled(engine::Touch*) {
    onReleased();
    sendActionsForControlEvents(kTouchCancel);
}
