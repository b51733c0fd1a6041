// Blanks around values in data files, and the numbers those files and comma lists write.
#pragma once

#include <charconv>
#include <limits>
#include <string_view>

inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Leading blanks, a sign and digits, as data files write numbers; anything after the digits is
// ignored, no digits give 0, and a number too large for an int is held at the nearest limit.
inline int decimalValue(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        return !text.empty() && text.front() == '-' ? std::numeric_limits<int>::min()
                                                    : std::numeric_limits<int>::max();
    }
    if (error != std::errc()) return 0;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
