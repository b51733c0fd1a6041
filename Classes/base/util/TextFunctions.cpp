/*
 * Independent text helpers: counting characters, replacing, splitting at commas and looking up a
 * picture name.
 */
#include "base/util/TextFunctions.h"

#include "base/Utf8.h"

int getUTF8StringLeng(const char* text) {
    return text ? static_cast<int>(utf8Length(text)) : 0;
}

void StringReplace(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends: "aba" becomes
    // "aabaa".
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::vector<std::string> getSubStringFromString(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(',', start);
        pieces.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // Tested after the piece is stored, so the last one is kept: "a,,b" gives "a", "" and "b".
        if (comma == std::string_view::npos) return pieces;
        start = comma + 1;
    }
}

std::string getPlayerGeneralBygmId(int roleModelId) {
    switch (roleModelId) {
        case 1322:
            return "xiaoxunyao";
        case 1323:
            return "xixueqi";
        case 1325:
            return "shangguanlan";
        case 1327:
            return "moxuanhan";
        default:
            return {};
    }
}
