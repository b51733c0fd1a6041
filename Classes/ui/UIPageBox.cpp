/*
 * Keeps a page number and total in step with a count label and two arrow buttons. A tap goes
 * through `clickButton`, which steps the page, refreshes the display with `setInitData` and then
 * reports; a refused step ends there. Calling `setInitData` directly refreshes without reporting.
 */
#include "ui/UIPageBox.h"

#include <fmt/format.h>

namespace {
constexpr float kCountRoom = 60;  // the width the count gets between the buttons at first
constexpr float kCountMargin = 12;
}  // namespace

UIPageBox* UIPageBox::create(int current, int total, Selector selector) {
    return engine::create<UIPageBox>(current, total, std::move(selector));
}

bool UIPageBox::init(int current, int total, Selector selector) {
    if (!engine::Layer::init()) return false;
    m_current = current;
    m_total = total;
    m_selector = std::move(selector);
    m_previous = UIButtonObject::createIconButton("UI_44.png", this, &UIPageBox::clickButton);
    m_next = UIButtonObject::createIconButton("UI_30.png", this, &UIPageBox::clickButton);
    if (!m_previous || !m_next) return false;
    engine::Size button = m_previous->contentSize();
    m_buttonWidth = button.width;
    // The extra 2 leaves a 1-unit edge on each side, which `layout` uses when it places the
    // buttons.
    setContentSize({2 * button.width + 2 + kCountRoom, button.height + 2});

    m_background = engine::Scale9Sprite::create("ui/UI_78.png");
    addChild(m_background, 0);
    m_label = engine::Label::create(fmt::format("{}/{}", current, total), kCountFont, kCountSize);
    addChild(m_label, 1, kCountTag);
    m_previous->setFlipX(true);
    addChild(m_previous, 2, kButtonTag);
    addChild(m_next, 2, kButtonTag);
    layout();
    updateButtons();
    return true;
}

void UIPageBox::layout() {
    engine::Size size = contentSize();
    m_background->setPreferredSize(size);
    m_background->setPosition(size.width / 2, size.height / 2);
    m_label->setPosition(size.width / 2, size.height / 2);
    m_previous->setPosition(m_buttonWidth / 2 + 1, size.height / 2);
    m_next->setPosition(size.width - m_buttonWidth / 2 - 1, size.height / 2);
}

void UIPageBox::setInitData(int current, int total) {
    // Keeps the display at "1/1" rather than "1/0" for an empty list.
    if (total == 0) total = 1;
    if (!m_label) return;
    m_current = current;
    m_total = total;
    m_label->setString(fmt::format("{}/{}", current, total));
    // Measured after the new text is set. The starting width is two buttons + 62 and the need is
    // count + two buttons + 12, so the box first widens when the count is wider than 50.
    float needed = m_label->contentSize().width + 2 * m_buttonWidth + kCountMargin;
    if (needed > contentSize().width) {
        setContentSize({needed, contentSize().height});
        // Changing the content size does not move the parts, so they are placed again here.
        layout();
    }
    updateButtons();
}

void UIPageBox::updateButtons() {
    if (!m_previous || !m_next) return;
    bool previous = m_current > 1;
    bool next = m_current < m_total;
    // The remembered flags skip `setEnabled` when nothing changes. They start as true, so the
    // first call disables whichever button has no page to go to.
    if (previous != m_previousEnabled) {
        m_previousEnabled = previous;
        m_previous->setEnabled(previous, {});
    }
    if (next != m_nextEnabled) {
        m_nextEnabled = next;
        m_next->setEnabled(next, {});
    }
}

bool UIPageBox::stepPage(engine::Ref* sender) {
    if (sender == m_previous) {
        // The limits are checked here as well as on the buttons, because `clickButton` is public:
        // on page 1 a step back is refused, and on page 3 of 3 a step on.
        if (m_current < 2) return false;
        --m_current;
    } else {
        if (m_current >= m_total) return false;
        ++m_current;
    }
    return true;
}

void UIPageBox::reportPage() {
    // Calls a copy, so a handler that replaces the selector through `setTarget` does not destroy
    // the one that is running.
    Selector selector = m_selector;
    selector(this, m_current);
}

void UIPageBox::clickButton(engine::Ref* sender, uint32_t) {
    if (!stepPage(sender)) return;
    // The display is updated before the report, so the target sees the new page and anything it
    // sets in turn is not overwritten.
    setInitData(m_current, m_total);
    reportPage();
}
