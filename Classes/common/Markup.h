// Builders of rich-text label mark-up, so that records and screens write colours, links and
// compared values one way. Texts are inserted as they are: callers that show text from outside
// and want it shown literally pass it through `markupEscape` first.
#pragma once

#include <string>
#include <string_view>

// "<font color='#RRGGBB'>" for 0xRRGGBB, written "#%X" (no leading zeros: green is "#FF00"),
// or with the colour as written ("#00FF00").
std::string markupColor(int rgb);
std::string markupColor(std::string_view colour);
// A coloured run, closed.
std::string markupColorRun(int rgb, std::string_view text);
std::string markupColorRun(std::string_view colour, std::string_view text);
// Ends the open colour and starts another: the tooltips' way of changing colour mid-text.
std::string markupSwitchColor(int rgb);
std::string markupSwitchColor(std::string_view colour);
// A link with its target (key, "|", value) around its text.
std::string markupLink(std::string_view target, std::string_view text);
// A link whose text is coloured, as the bag copies an item to chat.
std::string markupLink(std::string_view target, std::string_view text, int rgb);
// "key|value" for a link target.
std::string linkTarget(std::string_view key, std::string_view value);
std::string linkTarget(std::string_view key, long long value);

// The comparison arrow: a yellow " ↑ " or a red " ↓ ", ending the colour before it.
std::string markupArrow(bool up);
// The arrow, the amount, then back to `resumeColour`.
std::string markupArrow(bool up, std::string_view amount, std::string_view resumeColour);

// An attribute value: a percentage when it is a fraction ("12%" for 0.12), else a whole number.
std::string percentOrPlain(float value);

// The text with "&", "<", ">", "'" and '"' written as entities, so it shows as typed.
std::string markupEscape(std::string_view text);
