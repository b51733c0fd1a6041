/*
 * Assembles label mark-up by joining strings, without checking that tags balance. The switch and
 * arrow builders close a colour and leave a new one open, so they belong inside a coloured run
 * that the caller closes at the end.
 */
#include "common/Markup.h"

#include <cmath>

#include <fmt/format.h>
#include <fmt/printf.h>

namespace {
constexpr std::string_view kArrowUpColour = "#FFFF00";
constexpr std::string_view kArrowDownColour = "#FF0000";
}  // namespace

std::string markupColor(int rgb) {
    return fmt::sprintf("<font color='#%X'>", rgb);
}

std::string markupColor(std::string_view colour) {
    return fmt::format("<font color='{}'>", colour);
}

std::string markupColorRun(int rgb, std::string_view text) {
    return markupColor(rgb) + std::string(text) + "</font>";
}

std::string markupColorRun(std::string_view colour, std::string_view text) {
    return markupColor(colour) + std::string(text) + "</font>";
}

std::string markupSwitchColor(int rgb) {
    return "</font>" + markupColor(rgb);
}

std::string markupSwitchColor(std::string_view colour) {
    return "</font>" + markupColor(colour);
}

std::string markupLink(std::string_view target, std::string_view text) {
    return fmt::format("<a href='{}'>{}</a>", target, text);
}

std::string markupLink(std::string_view target, std::string_view text, int rgb) {
    // The colour opens and closes inside the link, so the tags nest properly.
    return fmt::format("<a href='{}'>{}</a>", target, markupColorRun(rgb, text));
}

std::string linkTarget(std::string_view key, std::string_view value) {
    return fmt::format("{}|{}", key, value);
}

std::string linkTarget(std::string_view key, long long value) {
    return fmt::format("{}|{}", key, value);
}

std::string markupArrow(bool up) {
    return markupSwitchColor(up ? kArrowUpColour : kArrowDownColour) + (up ? " ↑ " : " ↓ ");
}

std::string markupArrow(bool up, std::string_view amount, std::string_view resumeColour) {
    return markupArrow(up) + std::string(amount) + markupSwitchColor(resumeColour);
}

std::string percentOrPlain(float value) {
    // The size without its sign decides: 0.12 gives "12%", -0.5 gives "-50%" and 0 gives "0%", but
    // 1 gives "1", not "100%".
    return std::fabs(value) < 1 ? fmt::sprintf("%.0f%%", value * 100) : fmt::sprintf("%.0f", value);
}

std::string markupEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands it writes are not escaped again; text that is
    // already escaped would be escaped twice. UTF-8 characters beyond ASCII pass through
    // unchanged, as none of their bytes match a case.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}
