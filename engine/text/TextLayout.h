// Where each line of a label's text goes: wrapping, line feeds and alignment, measured with the
// font alone, so that a layout needs no GL and no pixels.
//
// With a width, lines wrap: Chinese between any two characters (closing punctuation stays with
// the character before it), Latin at blanks, and a word longer than the line is broken. A line
// always holds at least one character, even one that does not fit. Blanks have width, and the
// blanks that end a line of the text count; only those where a line wraps hang out of sight.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class FontFace;
enum class TextAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Center, Bottom };

struct TextLayout {
    struct Line {
        std::size_t begin = 0, end = 0;  // bytes of `text`
        float x = 0, y = 0;              // the line's top left, from the top left of the box
        float width = 0;
    };
    std::string text;  // the text with malformed bytes replaced
    std::vector<Line> lines;
    float lineHeight = 0;
    Size size;  // the label's content size

    std::string_view lineText(const Line& line) const {
        return std::string_view(text).substr(line.begin, line.end - line.begin);
    }
};

// Lays `text` out in `face`. A dimension of 0 is the text's own extent: width 0 does not wrap.
TextLayout layoutText(std::string_view text, FontFace& face, Size dimensions, TextAlign align,
                      VerticalAlign valign);

}  // namespace engine
