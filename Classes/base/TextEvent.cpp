/*
 * Splits a tapped link's target into key, value and number, and ties a screen's link keys to the
 * class-wide registry in GameLabelTTF. LinkKeys lists each key once, so that its registrations can
 * be undone later.
 */
#include "base/TextEvent.h"

#include <algorithm>
#include <limits>

#include "base/GameLabelTTF.h"

TextEvent TextEvent::fromTarget(std::string_view target) {
    TextEvent event;
    event.m_target = target;
    std::size_t bar = target.find('|');
    if (bar == std::string_view::npos || bar == 0) return event;
    event.m_key = target.substr(0, bar);
    // Only the first bar splits: "a|b|3" gives the value "b|3", whose number is 0.
    event.m_value = target.substr(bar + 1);
    event.m_number = leadingInteger(event.m_value);
    return event;
}

int64_t leadingInteger(std::string_view text) {
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated as a negative number, whose range reaches the int64 minimum.
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        // Tests before multiplying, since int64 overflow is undefined. The division rounds towards
        // zero, so a value of -922337203685477580 still takes the digit 8, reaching the minimum
        // exactly, but not 9.
        if (value < (kMin + digit) / 10) {
            value = kMin;
            break;
        }
        value = value * 10 - digit;
    }
    if (negative) return value;
    // The minimum has no positive counterpart, so negating it would overflow.
    return value == kMin ? std::numeric_limits<int64_t>::max() : -value;
}

LinkKeys::~LinkKeys() {
    for (const std::string& key : m_keys) {
        if (GameLabelTTF::findEvenCallBack(key) == m_callback) GameLabelTTF::unregisterEvenCallBack(key);
    }
}

void LinkKeys::on(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) on(key);
}

void LinkKeys::on(std::string_view key) {
    // Registers even a key already listed, which takes it back from a screen that claimed it
    // since.
    GameLabelTTF::registerEvenCallBack(key, m_callback);
    if (std::find(m_keys.begin(), m_keys.end(), key) == m_keys.end()) m_keys.emplace_back(key);
}

void LinkKeys::off() {
    for (const std::string& key : m_keys) GameLabelTTF::unregisterEvenCallBack(key);
    m_keys.clear();
}
