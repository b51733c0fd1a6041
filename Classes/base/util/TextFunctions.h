// Small text helpers that many screens share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Number of characters of UTF-8 text; 0 for null.
int getUTF8StringLeng(const char* text);
// Replaces every occurrence of `from` (not empty) in `text` by `to`, left to right.
void StringReplace(std::string& text, std::string_view from, std::string_view to);
// The pieces between commas, empty pieces included: "" gives one empty piece, "a," two.
std::vector<std::string> getSubStringFromString(std::string_view text);
// Head picture name of a player's role model; empty for an unknown model.
std::string getPlayerGeneralBygmId(int roleModelId);
