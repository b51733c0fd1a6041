/*
 * Makes a text label act as an underlined link: it listens for touches while in the scene, turns
 * white while pressed and calls its selector when the touch ends. Entering registers it with the
 * dispatcher; leaving unregisters it and clears the selector.
 */
#include "ui/UILabelButton.h"

#include "engine/render/DrawNode.h"
#include "engine/scene/Director.h"

UILabelButton* UILabelButton::create(std::string_view text, std::string_view font, float size,
                                     Selector selector) {
    return engine::create<UILabelButton>(text, font, size, std::move(selector));
}

bool UILabelButton::init(std::string_view text, std::string_view font, float size, Selector selector) {
    if (!engine::Label::init(text, font, size)) return false;
    m_selector = std::move(selector);
    return true;
}

void UILabelButton::switchTouch(bool on) {
    engine::TouchDispatcher& touches = engine::Director::instance().touchDispatcher();
    // m_registered keeps repeated calls from adding or removing the delegate twice.
    if (on && !m_registered && isRunning() && !engine::touchHeld(this)) {
        touches.addTargetedDelegate(this, this, kTouchPriority, false);
        m_registered = true;
    } else if (!on && m_registered) {
        touches.removeDelegate(this);
        m_registered = false;
    }
}

void UILabelButton::onEnter() {
    engine::Label::onEnter();
    switchTouch(true);
}

void UILabelButton::onExit() {
    switchTouch(false);
    m_selector.reset();
    engine::Label::onExit();
}

bool UILabelButton::onTouchBegan(engine::Touch* touch) {
    // boundingBox() is in the parent's space, so the touch must be converted to that space and not
    // to the label's own.
    engine::Vec2 at = parent() ? parent()->convertTouchToNodeSpace(touch) : touch->location();
    if (!boundingBox().containsPoint(at)) return false;
    m_savedColor = color();
    setColor(engine::colors::kWhite);
    return true;
}

void UILabelButton::onTouchEnded(engine::Touch*) {
    setColor(m_savedColor);
    // The selector may remove the link; it lives until the call returns.
    engine::RefPtr<UILabelButton> self(this);
    // The copy matters because removal from the scene runs onExit(), which resets m_selector
    // during the call.
    Selector selector = m_selector;
    selector(this, 0);
}

void UILabelButton::onTouchCancelled(engine::Touch*) {
    setColor(m_savedColor);
}

void UILabelButton::draw(engine::Renderer& renderer, const engine::Affine& transform) {
    engine::Label::draw(renderer, transform);
    engine::Color3B c = color();
    // A label 100 wide is underlined from x 1 to 98, in the current colour, so the line whitens
    // with the text.
    engine::drawLine(renderer, transform, engine::Vec2(1, 1), engine::Vec2(contentSize().width - 2, 1),
                     engine::Color4B{c.r, c.g, c.b, 255});
}
