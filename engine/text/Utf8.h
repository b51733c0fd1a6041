// Stepping through UTF-8 text by whole characters, whatever their length. Malformed bytes count
// as one replacement character each, so text from outside can never derail a loop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at `pos` and moves `pos` past it.
char32_t nextCharacter(std::string_view text, std::size_t& pos);
std::size_t characterCount(std::string_view text);
// The byte offset after the first `count` characters (the whole length when there are fewer).
std::size_t byteOffsetOfCharacter(std::string_view text, std::size_t count);
std::string_view firstCharacters(std::string_view text, std::size_t count);
// The start of the last character, 0 for an empty text.
std::size_t lastCharacterStart(std::string_view text);
// The text with malformed sequences replaced, so that every later step may trust it.
std::string validUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t character);

}  // namespace engine::text
