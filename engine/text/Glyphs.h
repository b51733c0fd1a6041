// A line of text composed from single glyphs, each rasterised once per face, so that a changed
// text costs only the glyphs that are new to the shared pages.
//
// The line renderer shapes a line with HarfBuzz (kerning pairs included), places each glyph's
// bitmap at the floor of its pen position and combines the coverage of glyphs that share a pixel
// by OR-ing their bytes; bold text is its regular glyph smeared to the right by a tenth of the
// em. `GlyphSet` does the same from the same font file at the same size, so a composed line
// holds, pixel for pixel, what the line renderer would have drawn. Columns that two glyphs share
// (the anti-aliased edges of neighbours at fractional pen positions, kerned pairs) are taken from
// a small "seam" picture of just those columns, combined the renderer's way, so that each pixel of
// the line is drawn from one piece only. A line that reaches above or below the face's line box
// is not composed: the renderer then grows its picture, which the pieces do not model.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/resources/Image.h"
#include "engine/text/TextAtlas.h"

struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace engine {

// A glyph's or a seam's coverage, white with alpha, and its place in the shared pages.
struct GlyphPicture {
    Image pixels;
    std::shared_ptr<TextAtlas::Slot> slot;  // after `pixels`: it reads them until it goes
};

// A rectangle of a picture drawn at (x, y) of a line, in pixels from the line's top left.
struct GlyphPiece {
    std::shared_ptr<const GlyphPicture> picture;
    Rect source;
    int x = 0, y = 0;
};

struct ComposedLine {
    int width = 0;  // the width of the renderer's picture of the line
    std::vector<GlyphPiece> pieces;
};

class GlyphSet {
public:
    // Opens the font file's first face at `quarterPoints` quarter points, 18 dots per inch, as the
    // line renderer does; `height` is the renderer's line height.
    GlyphSet(const std::vector<char>& fontBytes, int quarterPoints, bool bold, int height);
    ~GlyphSet();
    GlyphSet(const GlyphSet&) = delete;
    GlyphSet& operator=(const GlyphSet&) = delete;

    bool valid() const { return m_font != nullptr; }
    // The pieces of one line as the renderer would draw `line` (control characters already
    // dropped); none when the line cannot be composed exactly.
    std::optional<ComposedLine> compose(std::string_view line);
    // Pictures made, ever: glyphs and seams.
    std::size_t picturesMade() const { return m_made; }

private:
    struct Glyph;
    const Glyph& glyph(uint32_t index);
    std::shared_ptr<const GlyphPicture> seam(const std::string& key, const std::function<Image()>& draw);

    FT_FaceRec_* m_face = nullptr;
    hb_font_t* m_font = nullptr;
    hb_buffer_t* m_buffer = nullptr;
    bool m_bold;
    int m_height, m_ascent = 0, m_overhang = 0;
    std::unordered_map<uint32_t, std::unique_ptr<Glyph>> m_glyphs;
    std::unordered_map<std::string, std::shared_ptr<const GlyphPicture>> m_seams;
    std::size_t m_made = 0;
};

// White with no coverage: what every picture of text starts as.
Image blankTextPicture(int width, int height);

// Pictures of glyphs and seams made by every face, ever.
std::size_t glyphPicturesMade();

}  // namespace engine
