// The game's names for stepping through UTF-8 text by whole characters, over the engine's one
// stepper: a malformed or cut-off sequence counts as a single byte, so it never swallows the
// bytes after it.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/text/Utf8.h"

// Bytes of the character that starts at `pos` (1 to 4); 0 at or past the end.
inline std::size_t utf8CharLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    std::size_t next = pos;
    engine::text::nextCharacter(text, next);
    return next - pos;
}

// Number of characters.
inline std::size_t utf8Length(std::string_view text) {
    return engine::text::characterCount(text);
}

// The first `characters` characters (all of the text when it has fewer).
inline std::string_view utf8Prefix(std::string_view text, std::size_t characters) {
    return engine::text::firstCharacters(text, characters);
}

// The longest start of the text of at most `maxBytes` bytes that ends on a character boundary.
inline std::string_view utf8CutBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        engine::text::nextCharacter(text, next);
        if (next > maxBytes) break;
        pos = next;
    }
    return text.substr(0, pos);
}
