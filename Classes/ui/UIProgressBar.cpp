/*
 * Stacks a track, a fill growing from the left and a text in one node, then moves fill and text
 * together on each new percentage.
 */
#include "ui/UIProgressBar.h"

#include <fmt/printf.h>

bool UIProgressBar::init() {
    auto* bar = engine::Sprite::create(kBarImage);
    if (!engine::ProgressTimer::init(bar)) return false;
    auto* track = engine::Sprite::create(kTrackImage);
    track->setAnchorPoint({0, 0});
    addChild(track, -1);
    setContentSize(track->contentSize());
    setType(engine::ProgressTimerType::Bar);
    setMidpoint({0, 0});
    setBarChangeRate({1, 0});
    // Goes past the override, so the text stays empty until a caller sets the first percentage.
    engine::ProgressTimer::setPercentage(0);
    m_label = engine::Label::create("", kLabelFont, kLabelSize);
    m_label->setColor(kLabelColor);
    engine::Size barSize = bar->contentSize();
    m_label->setPosition(barSize.width / 2, barSize.height / 2);
    addChild(m_label, 1);
    return true;
}

void UIProgressBar::setPercentage(float percentage) {
    // The cast cuts the fraction: 99.9 reads "99%".
    if (m_label) m_label->setString(fmt::sprintf("%d%%", static_cast<int>(percentage)));
    engine::ProgressTimer::setPercentage(percentage);
}

void UIProgressBar::isShowLabel(bool show) {
    m_showLabel = show;
    if (m_label) m_label->setVisible(show);
}
