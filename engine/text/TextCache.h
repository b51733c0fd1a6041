// The rendered texts shared by every label: for each distinct text, font, size, box, alignment
// and window scale, one layout and a picture with its place in the shared pages of the text
// atlas, and for the texts of labels whose string changes, the places of its glyphs (when glyphs
// can draw it exactly). The picture's pixels are made only when a label first draws it, which a
// text drawn from glyphs on whole or half pixels never does; so an unchanged label, or a second
// label of the same text, is never rasterised again. The cache is bounded; a label keeps what it
// shows alive after it has been dropped.
#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/text/Glyphs.h"
#include "engine/text/TextAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

class FontFace;

// A text's glyphs placed in its picture, and the pieces that draw them, cut on first need.
struct GlyphText {
    std::shared_ptr<FontFace> face;  // at the pixel size
    std::vector<std::vector<PlacedGlyph>> lines;
    int width = 0, height = 0;  // the picture's
    bool linesApart = true;     // a blank row between the glyphs of any two lines

    // The pieces that draw the text on whole or half pixels along x and y; null where they cannot.
    const std::vector<GlyphPiece>* pieces(bool halfX, bool halfY) const;
    // The picture the glyphs make: the renderer's, pixel for pixel.
    Image picture() const;

private:
    mutable std::array<std::optional<std::vector<GlyphPiece>>, 4> m_pieces;
    mutable std::array<bool, 4> m_cut{};
};

struct RenderedText {
    std::shared_ptr<const TextLayout> layout;
    RefPtr<Texture2D> texture;  // null when there is nothing to see (no text, or only blanks)
    // Where the picture is drawn from: its place in the shared pages, taken on its first draw
    // (null for a picture bigger than a page, which draws from its own texture). A text that only
    // the cache still holds gives its place back when the pages are full, and takes one again,
    // with no new rasterising, if it is shown again.
    const TextAtlas::Slot* slot() const;
    mutable std::shared_ptr<TextAtlas::Slot> placed;
    // The parts of the picture that carry ink (see TextInk.h), found when its pixels are made:
    // null until then.
    const std::vector<Rect>* inkParts() const { return ink && ink->found ? &ink->parts : nullptr; }
    struct Ink {
        bool found = false;
        std::vector<Rect> parts;
    };
    std::shared_ptr<Ink> ink;
    // The text as glyphs in the shared pages (see Glyphs.h), composed when a label whose string
    // changes asks for it: what such a label draws on whole or half pixels, so that the picture
    // itself is never made, and what the picture is made of when it is. Null until then, and when
    // a line cannot be composed exactly.
    std::shared_ptr<const GlyphText> glyphs;
    bool composed = false;  // whether composing was tried
};

class TextCache {
public:
    static TextCache& instance();
    TextCache();

    // Null when there is no font. With `glyphs`, the text is composed of glyphs too (see
    // RenderedText::glyphs).
    std::shared_ptr<const RenderedText> get(std::string_view text, std::string_view font, float size,
                                            Size dimensions, TextAlign align, VerticalAlign valign,
                                            float scale, bool glyphs = false);

    // Forgets a text that only the cache and the caller hold, drawn from glyphs with no picture
    // made: a changing label's passing string, which would be made again for less than keeping it
    // costs. The measures are those it was got with.
    void forgetPassing(const std::shared_ptr<const RenderedText>& text, std::string_view string,
                       std::string_view font, float size, Size dimensions, TextAlign align,
                       VerticalAlign valign, float scale);

    // Bounds on the number of texts kept and on their pixels, in bytes.
    void setCapacity(std::size_t entries, std::size_t bytes);
    std::size_t size() const { return m_entries.size(); }
    // What the texts kept take, in bytes: their pictures, or the pieces of those composed of glyphs.
    std::size_t bytes() const { return m_bytes; }
    void clear();
    // How many texts were turned into pixels, ever.
    int rasterizations() const { return m_rasterizations; }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<RenderedText> text;
        std::size_t bytes;
        std::size_t hash;
    };
    // An entry's key with its hash, taken once when the key is made.
    struct Key {
        std::string_view bytes;
        std::size_t hash;
        bool operator==(const Key& other) const { return bytes == other.bytes; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key.hash; }
    };
    void makeKey(std::string_view text, std::string_view font, float size, Size dimensions, TextAlign align,
                 VerticalAlign valign, float scale);
    void compose(Entry& entry, std::string_view font, float size, TextAlign align, float scale);
    void forget(std::list<Entry>::iterator entry);
    void trim();

    std::list<Entry> m_entries;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
    std::string m_key;  // the key being looked up, its room kept from one look-up to the next
    std::size_t m_maxEntries = 2048;
    std::size_t m_maxBytes = 64u << 20;
    std::size_t m_bytes = 0;
    int m_rasterizations = 0;
};

// The pixels of a laid-out text at `scale` pixels a point: white glyphs on transparent.
Image rasterizeText(const TextLayout& layout, std::string_view font, float size, TextAlign align,
                    float scale);
// The same text as glyphs within a picture of width × height pixels; null when a line cannot be
// composed exactly, a glyph reaches past the picture, or two lines' glyphs share a row.
std::shared_ptr<const GlyphText> composeText(const TextLayout& layout, std::string_view font, float size,
                                             TextAlign align, float scale, int width, int height);

}  // namespace engine
