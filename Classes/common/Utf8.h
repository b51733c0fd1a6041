// Stepping through UTF-8 text one character at a time, by each character's real length: a
// malformed or cut-off sequence counts as a single byte, so it never swallows the bytes after it.
#pragma once

#include <cstddef>
#include <string_view>

// Bytes of the character that starts at `pos` (1 to 4); 0 at or past the end.
std::size_t utf8CharLength(std::string_view text, std::size_t pos);
// Number of characters.
std::size_t utf8Length(std::string_view text);
// The first `characters` characters (all of the text when it has fewer).
std::string_view utf8Prefix(std::string_view text, std::size_t characters);
// The longest start of the text of at most `maxBytes` bytes that ends on a character boundary.
std::string_view utf8CutBytes(std::string_view text, std::size_t maxBytes);
