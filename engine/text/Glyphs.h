// Lines of text composed from single glyphs, each rasterised once per face, so that a changed
// text costs only the glyphs that are new to the shared pages.
//
// The line renderer shapes a line with HarfBuzz (kerning pairs included), places each glyph's
// bitmap at the floor of its pen position and combines the coverage of glyphs that share a pixel
// by OR-ing their bytes; bold text is its regular glyph smeared to the right by a tenth of the
// em. `GlyphSet` does the same from the same font file at the same size, so composed glyphs hold,
// pixel for pixel, what the renderer would have drawn. A line that reaches above or below the
// face's line box is not composed: the renderer then grows its picture.
//
// In a font that substitutes no glyphs and positions only pairs (ours kerns some 700 glyphs:
// Latin, punctuation, the digit 0), shaping starts afresh after any glyph that starts no pair, so
// a line of characters that shape alone (no marks, joiners or right-to-left script) is shaped as
// its runs up to such glyphs: a run of one glyph is its own advance, and a longer one is shaped
// once per face, script and characters. A countdown's tick is then shaped from the pairs it has
// met.
//
// Drawn on whole pixels, each window pixel reads one pixel of the text; on half pixels it mixes
// two (or four) neighbours, and at the text's edges the edge with its repetition, as the border
// around a picture's place repeats it. Either way a pixel must be drawn by one piece that holds
// everything it reads, since blending pieces over each other would combine them otherwise than
// the renderer does: a glyph's own columns come from the glyph, and the columns where neighbours
// meet (the anti-aliased edges of glyphs at fractional pen positions, kerned pairs) or where ink
// meets the text's edge from a small "seam" picture of just those columns, combined the
// renderer's way and repeating the edge where the text's picture would.
#pragma once

#include <array>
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
struct hb_set_t;

namespace engine {

// A glyph's or a seam's coverage, white with alpha, and its place in the shared pages.
struct GlyphPicture {
    Image pixels;
    std::shared_ptr<TextAtlas::Slot> slot;  // after `pixels`: it reads them until it goes
};

// A glyph's bitmap placed in a text, in pixels from the text's top left. Its picture has a blank
// pixel around the bitmap.
struct PlacedGlyph {
    std::shared_ptr<const GlyphPicture> picture;
    uint32_t index = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// A part of a picture drawn over `target` of a text, both in pixels from their top left; on half
// pixels they lie half a pixel off the grid.
struct GlyphPiece {
    std::shared_ptr<const GlyphPicture> picture;
    Rect source, target;
};

struct ComposedLine {
    int width = 0;  // the width of the renderer's picture of the line
    std::vector<PlacedGlyph> glyphs;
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
    // The glyphs of one line as the renderer would place them (control characters already
    // dropped); none when the line cannot be composed exactly.
    std::optional<ComposedLine> compose(std::string_view line);
    // Cuts glyphs placed in a text of width × height pixels, whose boxes share no row with another
    // line's, into pieces drawn on whole or half pixels along each axis; false when the pages have
    // no room for a seam.
    bool cut(const std::vector<PlacedGlyph>& glyphs, int width, int height, bool halfX, bool halfY,
             std::vector<GlyphPiece>& pieces);
    // Forgets the glyphs and seams whose pictures nothing else holds, giving back their places.
    void dropUnused();

private:
    struct Glyph;
    const Glyph& glyph(uint32_t index);
    struct Plan;
    // The plan that shapes the buffer, by its segment properties, in this font.
    const Plan& planFor(hb_buffer_t* buffer);
    // A glyph as shaping places it: 26.6 fixed-point pixels.
    struct Shaped {
        uint32_t index;
        int32_t advance, xOffset, yOffset;
    };
    // A character that shapes alone, its glyph and what shaping needs to know of it.
    struct Alone {
        uint32_t index = 0;  // 0: the character does not shape alone, or the font lacks it
        int32_t advance = 0;
        bool paired = false;  // it may start a kerned pair
        bool known = false;   // looked up in the font
        int script = 0;
    };
    void shapeWhole(std::string_view text, std::vector<Shaped>& out);
    void shapeBuffer(std::vector<Shaped>& out);
    // Shapes a line run by run, the runs of paired glyphs kept by their script and characters, so
    // that a changed string is shaped again only where it has a pair not seen before; false when
    // the font or a character does not allow it.
    bool shapeInRuns(std::string_view text, std::vector<Shaped>& out);
    const Alone* alone(char32_t c);
    const std::vector<Shaped>& pairedRun(std::string_view run, int script);
    std::shared_ptr<const GlyphPicture> seam(const std::string& key, const std::function<Image()>& draw);

    FT_FaceRec_* m_face = nullptr;
    hb_font_t* m_font = nullptr;
    hb_buffer_t* m_buffer = nullptr;
    std::unique_ptr<Plan> m_plan;
    bool m_shapesInRuns = false;
    hb_set_t* m_paired = nullptr;
    std::array<Alone, 128> m_ascii{};
    std::unordered_map<char32_t, Alone> m_alone;
    std::unordered_map<std::string, std::vector<Shaped>> m_runs;
    std::string m_runKey;
    std::vector<Shaped> m_shaped;
    int m_height, m_ascent = 0, m_overhang = 0;
    std::unordered_map<uint32_t, std::unique_ptr<Glyph>> m_glyphs;
    std::unordered_map<std::string, std::shared_ptr<const GlyphPicture>> m_seams;
};

// White with no coverage: what every picture of text starts as.
Image blankTextPicture(int width, int height);

// Pictures of glyphs and seams made by every face, ever.
std::size_t glyphPicturesMade();

}  // namespace engine
