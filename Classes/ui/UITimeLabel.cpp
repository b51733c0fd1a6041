/*
 * Shows a number of seconds, takes one off per scheduled tick and finishes by showing the over
 * text and calling the owner. First start and restart both run through the same tick.
 */
#include "ui/UITimeLabel.h"

#include "base/util/TimeFunctions.h"

bool UITimeLabel::initTimeLabel(long long seconds, std::string_view overText, Callback callback) {
    if (!engine::Label::init(overText, kFont, kFontSize)) return false;
    m_overText = overText;
    m_callback = std::move(callback);
    m_remaining = static_cast<double>(seconds);
    tick(0);
    // The tick above has already drawn the start value: 3 shows 3 here, then 2, 1 and the over
    // text.
    if (seconds > 0) schedule(&UITimeLabel::tick, kTickInterval);
    return true;
}

void UITimeLabel::setTimeValue(long long seconds) {
    unschedule(&UITimeLabel::tick);
    m_remaining = static_cast<double>(seconds);
    schedule(&UITimeLabel::tick, kTickInterval);
    // Comes after scheduling, so that a value of 0 lets the tick cancel the schedule again.
    tick(0);
}

void UITimeLabel::stop() {
    unschedule(&UITimeLabel::tick);
}

void UITimeLabel::tick(float) {
    if (m_remaining > 0) {
        setString(formatTimeToString(static_cast<long long>(m_remaining), "%02d:%02d:%02d"));
        m_remaining -= 1;
        return;
    }
    unschedule(&UITimeLabel::tick);
    setString(m_overText);
    setColor(kOverColor);
    // A copy: the owner may replace the callback or remove this label while it runs.
    if (Callback callback = m_callback) callback();
}
