/*
 * Keeps a list of handlers with event masks and turns touches into calls on them. The touch hooks
 * update the highlight first and then go through sendActionsForControlEvents, so a handler that
 * asks for state() sees the new one. The state setters store their flag and call needsLayout,
 * which lets a subclass redraw.
 */
#include "engine/widgets/Control.h"

#include <algorithm>

namespace engine {

bool Control::init() {
    if (!Layer::init()) return false;
    // Unlike a layer, a control is as big as what it shows and is placed by its centre.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize({0, 0});
    m_touchSwallows = true;
    setTouchEnabled(true);
    return true;
}

void Control::addTargetWithActionForControlEvents(Ref* target, EventHandler action, uint32_t events) {
    if (!action || events == 0) return;
    // hasTarget is stored apart from the weak reference, which reads as null both for a handler
    // registered without a target and for one whose target has died.
    m_handlers.push_back(
        Entry{m_nextHandlerId++, target != nullptr, WeakRef<Ref>(target), std::move(action), events});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, uint32_t events) {
    for (auto& h : m_handlers) {
        // Clears just the given bits, so a handler registered for 0x81 and removed for 0x01 stays
        // for 0x80; entries left with no bits are erased below.
        if (!target || (h.hasTarget && h.target.get() == target)) h.events &= ~events;
    }
    std::erase_if(m_handlers, [](const Entry& h) { return h.events == 0; });
}

bool Control::hasHandlersFor(uint32_t events) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(), [&](const Entry& h) {
        return (h.events & events) != 0 && (!h.hasTarget || h.target.get());
    });
}

void Control::sendActionsForControlEvents(uint32_t events) {
    // The control and each target live through their calls, even if a handler removes them.
    RefPtr<Control> self(this);
    // The test for 0 ends the loop when the top bit is set in events and the shift pushes it out.
    for (uint32_t bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if ((events & bit) == 0) continue;
        // Ids are collected first because a handler may add or remove entries and so invalidate
        // iterators. One added during this round waits for a later bit or send.
        std::vector<uint64_t> ids;
        for (auto& h : m_handlers) {
            if (h.events & bit) ids.push_back(h.id);
        }
        for (uint64_t id : ids) {
            // A handler removed by an earlier one in this round does not run.
            auto it = std::find_if(m_handlers.begin(), m_handlers.end(),
                                   [&](const Entry& h) { return h.id == id; });
            if (it == m_handlers.end() || (it->events & bit) == 0) continue;
            RefPtr<Ref> target = it->target.lock();
            if (it->hasTarget && !target) continue;
            // Copied because the handler may remove its own entry, which would destroy the
            // function while it runs.
            EventHandler action = it->action;
            action(this, bit);
        }
    }
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    needsLayout();
}

ControlState Control::state() const {
    // Disabled hides the other flags, and selected hides highlighted.
    if (!m_enabled) return ControlState::Disabled;
    if (m_selected) return ControlState::Selected;
    if (m_highlighted) return ControlState::Highlighted;
    return ControlState::Normal;
}

bool Control::isTouchInside(const Touch* touch) const {
    Vec2 location = parent() ? parent()->convertTouchToNodeSpace(touch) : touch->location();
    return boundingBox().containsPoint(location);
}

Vec2 Control::touchLocation(const Touch* touch) const {
    return convertTouchToNodeSpace(touch);
}

bool Control::onTouchBegan(Touch* touch) {
    if (!m_enabled || !isVisibleOnScreen() || !isTouchInside(touch)) return false;
    m_wasInside = true;
    setHighlighted(true);
    sendActionsForControlEvents(kTouchDown);
    return true;
}

void Control::onTouchMoved(Touch* touch) {
    if (!m_enabled) return;
    bool inside = isTouchInside(touch);
    if (inside != m_wasInside) {
        setHighlighted(inside);
        m_wasInside = inside;
        // Crossing the edge sends two events for one move: the enter or exit here, then the inside
        // or outside below.
        sendActionsForControlEvents(inside ? kDragEnter : kDragExit);
    }
    sendActionsForControlEvents(inside ? kDragInside : kDragOutside);
}

void Control::onTouchEnded(Touch* touch) {
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? kTouchUpInside : kTouchUpOutside);
}

void Control::onTouchCancelled(Touch* touch) {
    setHighlighted(false);
    sendActionsForControlEvents(kTouchCancel);
}

}  // namespace engine
