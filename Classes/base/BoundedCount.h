// Numbers from outside (a reply, a data file) that decide how many things are drawn, how often a
// loop runs or how long a text grows. Each is held to the most its kind can really be before it
// is used, so a hostile number costs no more than the largest real one.
#pragma once

#include <string>
#include <string_view>

// `value` held to [0, most].
template <class T>
constexpr int boundedCount(T value, int most) {
    if (value <= 0) return 0;
    if (value >= static_cast<T>(most)) return most;
    return static_cast<int>(value);
}

// `piece` written `count` times, the count held to [0, most].
template <class T>
std::string repeated(std::string_view piece, T count, int most) {
    std::string text;
    int times = boundedCount(count, most);
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}
