#include "engine/text/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-aat.h>
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;
constexpr unsigned kDotsPerInch = 18;
constexpr std::size_t kMaxSeams = 4096;
constexpr std::size_t kMaxRuns = 4096;

std::size_t g_made = 0;

FT_Library library() {
    static FT_Library lib = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) return static_cast<FT_Library>(nullptr);
        return made;
    }();
    return lib;
}

uint8_t& alphaAt(Image& image, int x, int y) {
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

uint8_t alphaOf(const Image& image, int x, int y) {
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

std::shared_ptr<GlyphPicture> placed(Image pixels) {
    auto picture = std::make_shared<GlyphPicture>();
    picture->pixels = std::move(pixels);
    picture->slot = TextAtlas::instance().place(picture->pixels.width, picture->pixels.height,
                                                [image = &picture->pixels] { return image; });
    ++g_made;
    return picture;
}

// Floor division by 64, for 26.6 fixed-point pixels.
int floorPixels(int fixed) {
    return fixed >= 0 ? fixed / 64 : -((-fixed + 63) / 64);
}

// Whether glyph `g` inks the text's pixel (x, y).
bool inks(const PlacedGlyph& g, int x, int y) {
    if (x < g.x || x >= g.x + g.width || y < g.y || y >= g.y + g.height) return false;
    const Image& from = g.picture->pixels;
    return from.rgba[(static_cast<std::size_t>(y - g.y + 1) * from.width + x - g.x + 1) * 4 + 3] != 0;
}

// Whether a window pixel of column m, on rows [0, height + hy), reads the ink of two of the
// glyphs `near` (those whose boxes the column reads).
bool inksMeetIn(const std::vector<const PlacedGlyph*>& near, int m, int width, int height, int hx, int hy) {
    for (int n = 0; n < height + hy; ++n) {
        const PlacedGlyph* seen = nullptr;
        for (int y = std::max(0, n - hy); y <= std::min(n, height - 1); ++y) {
            for (int x = std::max(0, m - hx); x <= std::min(m, width - 1); ++x) {
                for (const PlacedGlyph* g : near) {
                    if (!inks(*g, x, y)) continue;
                    if (seen && seen != g) return true;
                    seen = g;
                }
            }
        }
    }
    return false;
}

// For each window column of a text of width × height pixels drawn on whole or half pixels (hx,
// hy: 0 or 1), whether a window pixel in it reads the ink of two glyphs. Only the columns that
// read the boxes of two glyphs can, so a line of glyphs apart is answered from their boxes alone,
// and a tick of a countdown looks at the few pixels where its digits' boxes meet.
std::vector<uint8_t> inkMeets(const std::vector<PlacedGlyph>& glyphs, int width, int height, int hx, int hy) {
    const int columns = width + hx;
    std::vector<uint8_t> meets(static_cast<std::size_t>(columns), 0);
    // How many glyphs' boxes each window column reads: a glyph's texel columns [lo, hi] are read
    // by the window columns [lo, hi + hx]. The counts and the glyphs near a column keep their room
    // from one text to the next.
    thread_local std::vector<int> boxes;
    boxes.assign(static_cast<std::size_t>(columns) + 1, 0);
    auto readBy = [&](const PlacedGlyph& g) {
        return std::make_pair(std::max(0, g.x), std::min(width - 1, g.x + g.width - 1) + hx);
    };
    for (const PlacedGlyph& g : glyphs) {
        const auto [from, to] = readBy(g);
        if (from > to - hx) continue;
        ++boxes[static_cast<std::size_t>(from)];
        --boxes[static_cast<std::size_t>(std::min(to, columns - 1)) + 1];
    }
    thread_local std::vector<const PlacedGlyph*> near;
    for (int m = 0, read = 0; m < columns; ++m) {
        read += boxes[static_cast<std::size_t>(m)];
        if (read < 2) continue;
        near.clear();
        for (const PlacedGlyph& g : glyphs) {
            const auto [from, to] = readBy(g);
            if (from <= to - hx && m >= from && m <= to) near.push_back(&g);
        }
        meets[m] = inksMeetIn(near, m, width, height, hx, hy) ? 1 : 0;
    }
    return meets;
}

// Whether a glyph inks the text's pixel (x, y).
bool inkedAt(const std::vector<PlacedGlyph>& glyphs, int x, int y) {
    return std::any_of(glyphs.begin(), glyphs.end(), [x, y](const PlacedGlyph& g) { return inks(g, x, y); });
}

// Marks the window columns of a text drawn on half pixels whose window pixels read ink through
// the text's repeated edge: window pixel 0 reads the first column (or row) twice, pixel `width`
// the last, where a glyph's own blank border would give them half.
void markInkAtRepeatedEdges(const std::vector<PlacedGlyph>& glyphs, int width, int height, int hx, int hy,
                            std::vector<uint8_t>& meets) {
    for (int y = 0; hx && y < height; ++y) {
        if (inkedAt(glyphs, 0, y)) meets[0] = 1;
        if (inkedAt(glyphs, width - 1, y)) meets[width] = 1;
    }
    for (int m = 0; hy && m < width + hx; ++m) {
        for (int x = std::max(0, m - hx); x <= std::min(m, width - 1); ++x) {
            if (inkedAt(glyphs, x, 0) || inkedAt(glyphs, x, height - 1)) meets[m] = 1;
        }
    }
}

// The text's pixel that a seam's pixel at `at` repeats: beyond the text's edge, the edge's.
int clampedTo(int at, int size) {
    return std::clamp(at, 0, size - 1);
}

// A piece cut to the text's box: a window pixel whose centre lies on the box's edge is then lit by
// the piece exactly when the whole picture's quad would light it, whichever way the rasteriser
// decides such pixels.
GlyphPiece withinText(GlyphPiece piece, int width, int height) {
    const float left = std::max(piece.target.minX(), 0.f), top = std::max(piece.target.minY(), 0.f);
    const float right = std::min(piece.target.maxX(), static_cast<float>(width));
    const float bottom = std::min(piece.target.maxY(), static_cast<float>(height));
    piece.source = Rect(piece.source.minX() + left - piece.target.minX(),
                        piece.source.minY() + top - piece.target.minY(), right - left, bottom - top);
    piece.target = Rect(left, top, right - left, bottom - top);
    return piece;
}

// Characters that shaping maps to their own glyph at their own advance, whatever surrounds them,
// in a font without substitutions: no marks, no invisible or joining characters, no fraction
// slash, nothing written right to left.
bool shapesAlone(char32_t c) {
    auto in = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    return in(0x20, 0x7E) || in(0xA1, 0xAC) || in(0xAE, 0xFF) || in(0x2010, 0x2027) || in(0x2030, 0x2043) ||
           in(0x2045, 0x205E) || in(0x2100, 0x21FF) || in(0x2460, 0x27BF) || in(0x3000, 0x3029) ||
           in(0x3030, 0x303F) || in(0x3041, 0x3096) || in(0x30A0, 0x30FF) || in(0x3400, 0x4DBF) ||
           in(0x4E00, 0x9FFF) || in(0xFF01, 0xFF60) || in(0xFFE0, 0xFFE6);
}

uint16_t bigEndian16(const char* at) {
    return static_cast<uint16_t>((static_cast<uint8_t>(at[0]) << 8) | static_cast<uint8_t>(at[1]));
}

// Whether every lookup of the font's positioning table adjusts pairs of glyphs, and nothing else.
bool positionsOnlyPairs(hb_face_t* face) {
    constexpr uint16_t kPairs = 2, kExtension = 9;
    hb_blob_t* blob = hb_face_reference_table(face, HB_OT_TAG_GPOS);
    unsigned length = 0;
    const char* table = hb_blob_get_data(blob, &length);
    auto read = [&](std::size_t at) -> std::optional<uint16_t> {
        if (!table || at + 2 > length) return std::nullopt;
        return bigEndian16(table + at);
    };
    bool pairs = true;
    if (length > 0) {
        const auto list = read(8);
        const auto count = list ? read(*list) : std::nullopt;
        pairs = count.has_value();
        for (unsigned i = 0; pairs && i < *count; ++i) {
            const auto offset = read(*list + 2 + 2 * i);
            const std::size_t lookup = *list + offset.value_or(0);
            auto type = offset ? read(lookup) : std::nullopt;
            if (type == kExtension) {
                // An extension names its real type in its first subtable.
                const auto subtables = read(lookup + 4), first = read(lookup + 6);
                type = subtables && *subtables > 0 && first ? read(lookup + *first + 2) : std::nullopt;
            }
            pairs = type == kPairs;
        }
    }
    hb_blob_destroy(blob);
    return pairs;
}

// The glyphs that any positioning lookup of the font names: none but these starts a pair.
hb_set_t* pairedGlyphs(hb_face_t* face) {
    hb_set_t* paired = hb_set_create();
    const unsigned lookups = hb_ot_layout_table_get_lookup_count(face, HB_OT_TAG_GPOS);
    for (unsigned i = 0; i < lookups; ++i)
        hb_ot_layout_lookup_collect_glyphs(face, HB_OT_TAG_GPOS, i, paired, paired, paired, paired);
    return paired;
}

bool hasTable(hb_face_t* face, hb_tag_t tag) {
    hb_blob_t* blob = hb_face_reference_table(face, tag);
    const bool has = hb_blob_get_length(blob) > 0;
    hb_blob_destroy(blob);
    return has;
}

}  // namespace

Image blankTextPicture(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    return image;
}

std::size_t glyphPicturesMade() {
    return g_made;
}

struct GlyphSet::Glyph {
    int left = 0, top = 0, width = 0, height = 0;
    std::shared_ptr<const GlyphPicture> picture;  // null for a glyph without ink
};

GlyphSet::GlyphSet(const std::vector<char>& fontBytes, int quarterPoints, bool bold, int height)
    : m_height(height) {
    FT_Library lib = library();
    if (!lib) return;
    if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(fontBytes.data()),
                           static_cast<FT_Long>(fontBytes.size()), 0, &m_face) != 0) {
        m_face = nullptr;
        return;
    }
    if (FT_Set_Char_Size(m_face, 0, static_cast<FT_F26Dot6>(quarterPoints) * 64, kDotsPerInch,
                         kDotsPerInch) != 0)
        return;
    FT_Pos ascender = FT_MulFix(m_face->ascender, m_face->size->metrics.y_scale);
    m_ascent = static_cast<int>((ascender + 63) / 64);
    m_overhang = bold ? m_face->size->metrics.y_ppem / 10 : 0;
    m_font = hb_ft_font_create_referenced(m_face);
    hb_ft_font_set_load_flags(m_font, kLoadFlags);
    m_buffer = hb_buffer_create();
    // In a font that substitutes nothing and only kerns pairs, a line shapes as the runs between
    // the glyphs that start no pair, each shaped on its own.
    hb_face_t* face = hb_font_get_face(m_font);
    m_shapesInRuns = hb_ot_layout_table_get_lookup_count(face, HB_OT_TAG_GSUB) == 0 &&
                     !hb_aat_layout_has_substitution(face) && !hb_aat_layout_has_positioning(face) &&
                     !hb_aat_layout_has_tracking(face) && !hasTable(face, HB_TAG('k', 'e', 'r', 'n')) &&
                     positionsOnlyPairs(face);
    if (m_shapesInRuns) m_paired = pairedGlyphs(face);
}

GlyphSet::~GlyphSet() {
    m_glyphs.clear();
    m_seams.clear();
    m_plan.reset();
    if (m_paired) hb_set_destroy(m_paired);
    if (m_buffer) hb_buffer_destroy(m_buffer);
    if (m_font) hb_font_destroy(m_font);
    if (m_face) FT_Done_Face(m_face);
}

const GlyphSet::Glyph& GlyphSet::glyph(uint32_t index) {
    auto [it, added] = m_glyphs.try_emplace(index);
    if (!added) return *it->second;
    it->second = std::make_unique<Glyph>();
    Glyph& made = *it->second;
    if (FT_Load_Glyph(m_face, index, kLoadFlags) != 0 ||
        FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return made;
    const FT_GlyphSlot slot = m_face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    made.left = slot->bitmap_left;
    made.top = slot->bitmap_top;
    made.width = static_cast<int>(bitmap.width);
    made.height = static_cast<int>(bitmap.rows);
    if (made.width == 0 || made.height == 0) return made;
    // Bold widens the glyph by the overhang and adds each pixel to the ones on its right.
    made.width += m_overhang;
    // A blank pixel around the bitmap: what a half pixel beside it reads.
    Image pixels = blankTextPicture(made.width + 2, made.height + 2);
    for (int y = 0; y < made.height; ++y) {
        const uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) alphaAt(pixels, x + 1, y + 1) = row[x];
        for (int pass = 0; pass < m_overhang; ++pass) {
            for (int x = made.width; x > 1; --x) {
                int sum = alphaAt(pixels, x, y + 1) + alphaAt(pixels, x - 1, y + 1);
                alphaAt(pixels, x, y + 1) = static_cast<uint8_t>(std::min(sum, 255));
            }
        }
    }
    made.picture = placed(std::move(pixels));
    return made;
}

void GlyphSet::dropUnused() {
    // A glyph being made has no picture yet and stays.
    std::erase_if(m_glyphs, [](const auto& entry) {
        return entry.second->picture && entry.second->picture.use_count() == 1;
    });
    std::erase_if(m_seams, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<const GlyphPicture> GlyphSet::seam(const std::string& key,
                                                   const std::function<Image()>& draw) {
    if (auto it = m_seams.find(key); it != m_seams.end()) return it->second;
    if (m_seams.size() >= kMaxSeams) m_seams.clear();
    auto made = placed(draw());
    m_seams.emplace(key, made);
    return made;
}

struct GlyphSet::Plan {
    hb_segment_properties_t props{};
    hb_shape_plan_t* plan = nullptr;

    Plan(hb_face_t* face, const hb_segment_properties_t& of)
        : props(of), plan(hb_shape_plan_create_cached(face, &of, nullptr, 0, nullptr)) {}
    ~Plan() { hb_shape_plan_destroy(plan); }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;
};

const GlyphSet::Plan& GlyphSet::planFor(hb_buffer_t* buffer) {
    // Lines of one script in a row (a countdown's every tick) shape by one plan, kept rather than
    // looked up again in the face's cache of plans for each line.
    hb_segment_properties_t props;
    hb_buffer_get_segment_properties(buffer, &props);
    if (!m_plan || !hb_segment_properties_equal(&props, &m_plan->props))
        m_plan = std::make_unique<Plan>(hb_font_get_face(m_font), props);
    return *m_plan;
}

void GlyphSet::shapeWhole(std::string_view text, std::vector<Shaped>& out) {
    hb_buffer_reset(m_buffer);
    hb_buffer_add_utf8(m_buffer, text.data(), static_cast<int>(text.size()), 0,
                       static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(m_buffer);
    shapeBuffer(out);
}

void GlyphSet::shapeBuffer(std::vector<Shaped>& out) {
    hb_shape_plan_execute(planFor(m_buffer).plan, m_font, m_buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(m_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(m_buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        out.push_back(
            {infos[i].codepoint, positions[i].x_advance, positions[i].x_offset, positions[i].y_offset});
    }
}

const GlyphSet::Alone* GlyphSet::alone(char32_t c) {
    // Digits, Latin and punctuation, what changing texts are mostly made of, by a table.
    Alone* found = nullptr;
    if (c < m_ascii.size()) {
        found = &m_ascii[c];
    } else {
        auto [it, added] = m_alone.try_emplace(c);
        found = &it->second;
    }
    if (!found->known) {
        found->known = true;
        hb_codepoint_t index = 0;
        if (shapesAlone(c) && hb_font_get_nominal_glyph(m_font, c, &index) && index != 0) {
            found->index = index;
            found->advance = hb_font_get_glyph_h_advance(m_font, index);
            found->paired = hb_set_has(m_paired, index);
            found->script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
        }
    }
    return found->index != 0 ? found : nullptr;
}

bool GlyphSet::shapeInRuns(std::string_view text, std::vector<Shaped>& out) {
    if (!m_shapesInRuns) return false;
    // The line's script, as shaping the whole line would guess it: its first of a script of its own.
    int script = HB_SCRIPT_INVALID;
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size(); ++characters) {
        const Alone* a = alone(text::nextCharacter(text, pos));
        if (!a) return false;
        if (script == HB_SCRIPT_INVALID && a->script != HB_SCRIPT_COMMON &&
            a->script != HB_SCRIPT_INHERITED && a->script != HB_SCRIPT_UNKNOWN)
            script = a->script;
    }
    out.reserve(out.size() + characters);
    // A run ends after a glyph that starts no pair; a run of one glyph is its advance alone.
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t begin = pos;
        std::size_t glyphs = 0;
        const Alone* a = nullptr;
        do {
            a = alone(text::nextCharacter(text, pos));
            ++glyphs;
        } while (a->paired && pos < text.size());
        if (glyphs == 1) {
            out.push_back({a->index, a->advance, 0, 0});
            continue;
        }
        const std::vector<Shaped>& run = pairedRun(text.substr(begin, pos - begin), script);
        out.insert(out.end(), run.begin(), run.end());
    }
    return true;
}

const std::vector<GlyphSet::Shaped>& GlyphSet::pairedRun(std::string_view run, int script) {
    m_runKey.assign(reinterpret_cast<const char*>(&script), sizeof script);
    m_runKey += run;
    if (auto it = m_runs.find(m_runKey); it != m_runs.end()) return it->second;
    if (m_runs.size() >= kMaxRuns) m_runs.clear();
    std::vector<Shaped>& shaped = m_runs[m_runKey];
    hb_buffer_reset(m_buffer);
    hb_buffer_add_utf8(m_buffer, run.data(), static_cast<int>(run.size()), 0, static_cast<int>(run.size()));
    hb_buffer_set_direction(m_buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(m_buffer, static_cast<hb_script_t>(script));
    hb_buffer_set_language(m_buffer, hb_language_get_default());
    shapeBuffer(shaped);
    return shaped;
}

std::optional<ComposedLine> GlyphSet::compose(std::string_view line) {
    if (!m_font) return std::nullopt;
    m_shaped.clear();
    if (!shapeInRuns(line, m_shaped)) {
        m_shaped.clear();
        shapeWhole(line, m_shaped);
    }
    ComposedLine composed;
    composed.glyphs.reserve(m_shaped.size());
    int pen = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Shaped& shaped : m_shaped) {
        const Glyph& g = glyph(shaped.index);
        if (g.picture && !g.picture->slot) return std::nullopt;
        const int x = floorPixels(pen + shaped.xOffset) + g.left;
        const int y = floorPixels(m_ascent * 64 - shaped.yOffset) - g.top;
        pen += shaped.advance;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + g.width);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y + g.height);
        if (g.picture) composed.glyphs.push_back({g.picture, shaped.index, x, y, g.width, g.height});
    }
    maxX = std::max(maxX, floorPixels(pen));
    if (minY < 0 || maxY > m_height) return std::nullopt;
    composed.width = maxX - minX;
    for (PlacedGlyph& placed : composed.glyphs) placed.x -= minX;
    return composed;
}

bool GlyphSet::cut(const std::vector<PlacedGlyph>& glyphs, int width, int height, bool halfX, bool halfY,
                   std::vector<GlyphPiece>& pieces) {
    // On half pixels, window pixel m reads the text's pixels m - 1 and m along that axis, and at
    // the text's edges the edge's repetition. On whole pixels the text's edges cut the glyphs, as
    // they cut the renderer's line.
    const int hx = halfX ? 1 : 0, hy = halfY ? 1 : 0;
    const float offX = halfX ? 0.5f : 0, offY = halfY ? 0.5f : 0;
    const int columns = width + hx;
    auto columnsOf = [&](const PlacedGlyph& g) {
        return std::make_pair(std::max(g.x, 0), std::min(g.x + g.width + hx, columns));
    };
    auto rowsOf = [&](const PlacedGlyph& g) {
        return std::make_pair(std::max(g.y, 0), std::min(g.y + g.height + hy, height + hy));
    };
    auto add = [&](std::shared_ptr<const GlyphPicture> picture, const Rect& target, float left, float top) {
        GlyphPiece piece = withinText(
            {std::move(picture),
             Rect(target.minX() - left, target.minY() - top, target.size.width, target.size.height), target},
            width, height);
        if (piece.target.size.width > 0 && piece.target.size.height > 0) pieces.push_back(std::move(piece));
    };
    // The window columns where a window pixel reads the ink of two glyphs, or ink through the
    // text's edge: a seam draws those. Elsewhere glyphs draw whole, over each other where one of
    // them reads only blank texels, which blending leaves as they are.
    std::vector<uint8_t> meeting = inkMeets(glyphs, width, height, hx, hy);
    markInkAtRepeatedEdges(glyphs, width, height, hx, hy, meeting);
    for (const PlacedGlyph& g : glyphs) {
        const auto [top, bottom] = rowsOf(g);
        if (top >= bottom) continue;
        for (auto [m, end] = columnsOf(g); m < end;) {
            if (meeting[m]) {
                ++m;
                continue;
            }
            int run = m;
            while (run < end && !meeting[run]) ++run;
            // The picture starts a blank pixel before the glyph's bitmap.
            add(g.picture,
                Rect(static_cast<float>(m) - offX, static_cast<float>(top) - offY,
                     static_cast<float>(run - m), static_cast<float>(bottom - top)),
                static_cast<float>(g.x - 1), static_cast<float>(g.y - 1));
            m = run;
        }
    }
    for (int m = 0; m < columns;) {
        if (!meeting[m]) {
            ++m;
            continue;
        }
        int end = m;
        while (end < columns && meeting[end]) ++end;
        // The text's columns and rows that these window pixels read, a repeated edge included.
        const int left = m - hx, right = end;
        int top = height + hy, bottom = -hy;
        std::vector<const PlacedGlyph*> sharing;
        for (const PlacedGlyph& g : glyphs) {
            if (g.x >= std::min(right, width) || g.x + g.width <= std::max(left, 0)) continue;
            sharing.push_back(&g);
            top = std::min(top, g.y - hy);
            bottom = std::max(bottom, g.y + g.height + hy);
        }
        top = std::max(top, -hy);
        bottom = std::min(bottom, height + hy);
        if (top >= bottom) {
            m = end;
            continue;
        }
        // Which of the seam's sides repeat the text's edge.
        const int edges =
            (left < 0 ? 1 : 0) | (right > width ? 2 : 0) | (top < 0 ? 4 : 0) | (bottom > height ? 8 : 0);
        std::string key = fmt::format("{}{}{}x{}e{}", hx, hy, right - left, bottom - top, edges);
        for (const PlacedGlyph* g : sharing)
            fmt::format_to(std::back_inserter(key), "|{},{},{}", g->index, g->x - left, g->y - top);
        auto picture = seam(key, [&] {
            // The renderer ORs the coverage of glyphs that share a pixel.
            Image pixels = blankTextPicture(right - left, bottom - top);
            for (int row = 0; row < pixels.height; ++row) {
                const int y = clampedTo(top + row, height);
                for (int column = 0; column < pixels.width; ++column) {
                    const int x = clampedTo(left + column, width);
                    for (const PlacedGlyph* g : sharing) {
                        if (x < g->x || x >= g->x + g->width || y < g->y || y >= g->y + g->height) continue;
                        alphaAt(pixels, column, row) |=
                            alphaOf(g->picture->pixels, x - g->x + 1, y - g->y + 1);
                    }
                }
            }
            return pixels;
        });
        if (!picture->slot) return false;
        add(picture,
            Rect(static_cast<float>(m) - offX, static_cast<float>(top + hy) - offY,
                 static_cast<float>(end - m), static_cast<float>(bottom - top - hy)),
            static_cast<float>(left), static_cast<float>(top));
        m = end;
    }
    return true;
}

}  // namespace engine
