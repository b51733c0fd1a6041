/*
 * Decodes and encodes UTF-8 through the utf8 library and turns its exceptions into replacement
 * characters. Counting, cutting and repairing step through nextCharacter, so they agree on where a
 * character starts.
 */
#include "engine/text/Utf8.h"

#include <utf8.h>

#include <cstdint>
#include <iterator>

namespace engine::text {

char32_t nextCharacter(std::string_view text, std::size_t& pos) {
    auto it = text.begin() + static_cast<std::ptrdiff_t>(pos);
    try {
        char32_t c = utf8::next(it, text.end());
        pos = static_cast<std::size_t>(it - text.begin());
        return c;
    } catch (const utf8::exception&) {
        // Moving one byte on guarantees progress: E4 B8 followed by 'A' reads as two replacement
        // characters and then 'A'. Callers check that pos is below text.size() first, since at the
        // end this would step past it.
        ++pos;
        return kReplacementCharacter;
    }
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) nextCharacter(text, pos);
    return count;
}

std::size_t byteOffsetOfCharacter(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) nextCharacter(text, pos);
    return pos;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    return text.substr(0, byteOffsetOfCharacter(text, count));
}

std::size_t lastCharacterStart(std::string_view text) {
    std::size_t pos = 0, last = 0;
    while (pos < text.size()) {
        last = pos;
        nextCharacter(text, pos);
    }
    return last;
}

std::string validUtf8(std::string_view text) {
    if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
    std::string out;
    out.reserve(text.size());
    // The result can outgrow the reserved size, as one malformed byte becomes a three-byte
    // character.
    for (std::size_t pos = 0; pos < text.size();) appendUtf8(out, nextCharacter(text, pos));
    return out;
}

void appendUtf8(std::string& out, char32_t character) {
    try {
        utf8::append(static_cast<uint32_t>(character), std::back_inserter(out));
    } catch (const utf8::exception&) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form and land here.
        utf8::append(static_cast<uint32_t>(kReplacementCharacter), std::back_inserter(out));
    }
}

}  // namespace engine::text
