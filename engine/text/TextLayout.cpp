#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool isBlank(char32_t c) {
    return c == U' ' || c == 0x3000;
}

// Scripts written without blanks between words: a line may break around any of their characters.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not start a line.
bool isClosing(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〕〉”’…·,.;:?!)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Punctuation that must not end a line.
bool isOpening(char32_t c) {
    constexpr std::u32string_view kOpening = U"（《「『【〔〈“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (isBlank(after)) return false;
    if (isBlank(before)) return true;
    if (isClosing(after) || isOpening(before)) return false;
    return isWide(before) || isWide(after);
}

struct Glyph {
    std::size_t begin, end;
    char32_t c;
};

// A paragraph's characters and the pen position before each, kept from one layout to the next so
// that laying out a changed string (a countdown's every tick) takes nothing from the heap for them.
struct Paragraph {
    std::vector<Glyph> glyphs;
    std::vector<float> x;
};

Paragraph& paragraphRoom() {
    thread_local Paragraph room;
    return room;
}

class LineBreaker {
public:
    LineBreaker(FontFace& face, float wrapWidth, TextLayout& out)
        : m_face(face),
          m_wrap(wrapWidth),
          m_out(out),
          m_glyphs(paragraphRoom().glyphs),
          m_x(paragraphRoom().x) {}

    void paragraph(std::size_t begin, std::size_t end) {
        std::string_view text(m_out.text);
        m_glyphs.clear();
        m_x.assign(1, 0.f);
        for (std::size_t pos = begin; pos < end;) {
            std::size_t start = pos;
            char32_t c = text::nextCharacter(text, pos);
            m_glyphs.push_back({start, pos, c});
            m_x.push_back(m_x.back() + m_face.advance(c));
        }
        const std::size_t n = m_glyphs.size();
        std::size_t lineStart = 0, lastBreak = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Where a line may break matters only to a line that wraps.
            if (m_wrap > 0 && i > lineStart && canBreakBetween(m_glyphs[i - 1].c, m_glyphs[i].c))
                lastBreak = i;
            // Blanks never push a line over: they hang past its end.
            while (m_wrap > 0 && i > lineStart && !isBlank(m_glyphs[i].c) &&
                   width(lineStart, i + 1) > m_wrap) {
                std::size_t at = lastBreak > lineStart ? lastBreak : i;
                std::size_t shown = at;
                while (shown > lineStart && isBlank(m_glyphs[shown - 1].c)) --shown;
                emit(lineStart, shown, begin);
                lineStart = at;
            }
        }
        emit(lineStart, n, begin);
        // The blanks that end a paragraph count, but in a box only up to its edge.
        if (m_wrap > 0 && m_out.lines.back().width > m_wrap) {
            std::size_t shown = n;
            while (shown > lineStart && isBlank(m_glyphs[shown - 1].c)) --shown;
            m_out.lines.back().width = std::max(width(lineStart, shown), m_wrap);
        }
    }

private:
    float width(std::size_t from, std::size_t to) const {
        float w = m_x[to] - m_x[from];
        return w > 0 ? w + m_face.overhang() : 0;
    }

    void emit(std::size_t from, std::size_t to, std::size_t paragraphBegin) {
        TextLayout::Line line;
        line.begin = from < m_glyphs.size() ? m_glyphs[from].begin : paragraphBegin;
        line.end = to > from ? m_glyphs[to - 1].end : line.begin;
        line.width = width(from, to);
        m_out.lines.push_back(line);
    }

    FontFace& m_face;
    float m_wrap;
    TextLayout& m_out;
    std::vector<Glyph>& m_glyphs;
    std::vector<float>& m_x;
};

// Tabs read as one blank and carriage returns as nothing, so every kind of line ending is one.
std::string normalised(std::string_view text) {
    std::string out = text::validUtf8(text);
    std::replace(out.begin(), out.end(), '\t', ' ');
    std::erase(out, '\r');
    return out;
}

}  // namespace

TextLayout layoutText(std::string_view text, FontFace& face, Size dimensions, TextAlign align,
                      VerticalAlign valign) {
    TextLayout layout;
    layout.text = normalised(text);
    layout.lineHeight = face.lineHeight();
    if (!layout.text.empty()) {
        LineBreaker breaker(face, dimensions.width, layout);
        std::size_t begin = 0;
        for (;;) {
            std::size_t feed = layout.text.find('\n', begin);
            breaker.paragraph(begin, feed == std::string::npos ? layout.text.size() : feed);
            if (feed == std::string::npos) break;
            begin = feed + 1;
        }
    }

    float textWidth = 0;
    for (const auto& line : layout.lines) textWidth = std::max(textWidth, line.width);
    float textHeight = static_cast<float>(layout.lines.size()) * layout.lineHeight;
    layout.size.width = dimensions.width > 0 ? dimensions.width : textWidth;
    layout.size.height = dimensions.height > 0 ? dimensions.height : textHeight;

    float top = 0;
    if (valign == VerticalAlign::Center) top = (layout.size.height - textHeight) / 2;
    if (valign == VerticalAlign::Bottom) top = layout.size.height - textHeight;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        auto& line = layout.lines[i];
        float room = layout.size.width - line.width;
        line.x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? room / 2 : room;
        line.y = top + static_cast<float>(i) * layout.lineHeight;
    }
    return layout;
}

}  // namespace engine
