// Counts and amounts the player types into a box. The whole text must be decimal digits making a
// number within the box's range: "12abc", a blank box, a sign or a number out of range are
// refused, and the box tells the player in its own words.
#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

// The refusal of a box that has no words of its own for it.
inline constexpr const char* kRefusedNumber = "输入的字符非法！";

// The number typed, when `text` is nothing but digits of a number in [least, most].
inline std::optional<int> typedNumber(std::string_view text, int least = 0,
                                      int most = std::numeric_limits<int>::max()) {
    // from_chars would take a minus sign; a typed count has none.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < least || value > most) return std::nullopt;
    return value;
}
