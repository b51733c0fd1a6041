/*
 * The counting and cutting functions all advance by utf8CharLength, which gives at least 1 before
 * the end of the text, so their loops finish on malformed input too.
 */
#include "common/Utf8.h"

#include <utf8.h>

std::size_t utf8CharLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    auto lead = static_cast<unsigned char>(text[pos]);
    // The lead byte's high bits give the length: 0xE4 >> 4 is 0xE, so 3 bytes. A stray
    // continuation byte such as 0x80 matches no pattern and counts as 1.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    if (length == 1 || pos + length > text.size()) return 1;
    const char* begin = text.data() + pos;
    return utf8::is_valid(begin, begin + length) ? length : 1;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += utf8CharLength(text, pos)) ++count;
    return count;
}

std::string_view utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t pos = 0;
    for (; characters > 0 && pos < text.size(); --characters) pos += utf8CharLength(text, pos);
    return text.substr(0, pos);
}

std::string_view utf8CutBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos + utf8CharLength(text, pos);
        // For two 3-byte characters and a limit of 4, next is 3, then 6, so the cut falls at 3.
        if (next > maxBytes) break;
        pos = next;
    }
    return text.substr(0, pos);
}
