// The one TrueType font every label draws with, at any size, and fast measuring of text in it.
//
// A font name only chooses the weight: a name ending in "-Bold" is drawn bold, any other name
// regular. Measures are in the units of the size asked for: design points when laying out,
// pixels when rasterising at a window's scale. Advances are cached per face, so measuring costs
// a table look-up a character; line feeds measure as nothing.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/resources/Image.h"
#include "engine/text/Glyphs.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name for it

namespace engine {

class FontFace {
public:
    struct Fit {
        std::size_t characters = 0;
        std::size_t bytes = 0;
        float width = 0;
    };

    FontFace(_TTF_Font* regular, _TTF_Font* bold, float size, std::unique_ptr<GlyphSet> glyphs = nullptr);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float size() const { return m_size; }
    bool isBold() const { return m_bold != nullptr; }
    float lineHeight() const { return m_lineHeight; }
    float ascent() const { return m_ascent; }
    // How far a bold line's ink reaches past its advances (0 for regular).
    float overhang() const { return m_overhang; }

    float advance(char32_t character);
    // One line of text: the sum of its advances, plus the bold overhang.
    float width(std::string_view utf8);
    Size measure(std::string_view utf8) { return {width(utf8), m_lineHeight}; }
    // The longest start of the text whose advances add up to at most `maxWidth`.
    Fit fit(std::string_view utf8, float maxWidth);

    // One line in white on transparent, as tall as the line height; empty for blank text.
    Image render(std::string_view utf8);
    // The same line as glyphs in the shared pages (see Glyphs.h); none when it cannot be composed
    // exactly. A blank line composes as nothing.
    std::optional<ComposedLine> compose(std::string_view utf8);
    void dropUnusedGlyphs() {
        if (m_glyphs) m_glyphs->dropUnused();
    }
    // See GlyphSet::cut.
    bool cut(const std::vector<PlacedGlyph>& glyphs, int width, int height, bool halfX, bool halfY,
             std::vector<GlyphPiece>& pieces) {
        return m_glyphs && m_glyphs->cut(glyphs, width, height, halfX, halfY, pieces);
    }

private:
    _TTF_Font* m_regular;
    _TTF_Font* m_bold;
    float m_size;
    float m_lineHeight = 0, m_ascent = 0, m_overhang = 0;
    std::array<float, 128> m_ascii;
    std::unordered_map<char32_t, float> m_advances;
    std::unique_ptr<GlyphSet> m_glyphs;
};

class FontLibrary {
public:
    static FontLibrary& instance();

    // Whether the font file was found and opens; the first call looks for it and logs one line
    // when there is none. Without a font every label is empty.
    bool available();
    const std::string& path();
    // Uses another font file from now on; an empty path searches the system again.
    void setPath(std::string path);

    // The face for a font name at a size; null without a font or for a size of 0 or less.
    std::shared_ptr<FontFace> face(std::string_view fontName, float size);
    static bool isBoldName(std::string_view fontName);
    // Every face forgets the glyphs and seams that nothing else holds, giving back their places.
    void dropUnusedGlyphs();

    // ---- Measuring in one call ----
    static float textWidth(std::string_view utf8, std::string_view fontName, float size);
    static Size textSize(std::string_view utf8, std::string_view fontName, float size);
    static float lineHeight(std::string_view fontName, float size);
    static FontFace::Fit fit(std::string_view utf8, std::string_view fontName, float size, float maxWidth);

private:
    FontLibrary() = default;
    ~FontLibrary();
    bool load();

    bool m_searched = false;
    bool m_loaded = false;
    std::string m_path;
    std::vector<char> m_bytes;
    std::map<std::pair<bool, int>, std::shared_ptr<FontFace>> m_faces;
};

}  // namespace engine
