#include "engine/text/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;
constexpr unsigned kDotsPerInch = 18;
constexpr std::size_t kMaxSeams = 4096;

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
    : m_bold(bold), m_height(height) {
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
}

GlyphSet::~GlyphSet() {
    m_glyphs.clear();
    m_seams.clear();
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
    Image pixels = blankTextPicture(made.width, made.height);
    for (int y = 0; y < made.height; ++y) {
        const uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) alphaAt(pixels, x, y) = row[x];
        for (int pass = 0; pass < m_overhang; ++pass) {
            for (int x = made.width - 1; x > 0; --x) {
                int sum = alphaAt(pixels, x, y) + alphaAt(pixels, x - 1, y);
                alphaAt(pixels, x, y) = static_cast<uint8_t>(std::min(sum, 255));
            }
        }
    }
    made.picture = placed(std::move(pixels));
    return made;
}

std::shared_ptr<const GlyphPicture> GlyphSet::seam(const std::string& key,
                                                   const std::function<Image()>& draw) {
    if (auto it = m_seams.find(key); it != m_seams.end()) return it->second;
    if (m_seams.size() >= kMaxSeams) m_seams.clear();
    auto made = placed(draw());
    m_seams.emplace(key, made);
    return made;
}

std::optional<ComposedLine> GlyphSet::compose(std::string_view line) {
    if (!m_font) return std::nullopt;
    hb_buffer_reset(m_buffer);
    hb_buffer_add_utf8(m_buffer, line.data(), static_cast<int>(line.size()), 0,
                       static_cast<int>(line.size()));
    hb_buffer_guess_segment_properties(m_buffer);
    hb_shape(m_font, m_buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(m_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(m_buffer, &count);

    struct Placed {
        const Glyph* glyph;
        uint32_t index;
        int x, y;
    };
    std::vector<Placed> glyphs;
    glyphs.reserve(count);
    int pen = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (unsigned i = 0; i < count; ++i) {
        const Glyph& g = glyph(infos[i].codepoint);
        if (g.width > 0 && !g.picture->slot) return std::nullopt;
        const int x = floorPixels(pen + positions[i].x_offset) + g.left;
        const int y = floorPixels(m_ascent * 64 - positions[i].y_offset) - g.top;
        pen += positions[i].x_advance;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + g.width);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y + g.height);
        if (g.picture) glyphs.push_back({&g, infos[i].codepoint, x, y});
    }
    maxX = std::max(maxX, floorPixels(pen));
    if (minY < 0 || maxY > m_height) return std::nullopt;

    ComposedLine composed;
    composed.width = maxX - minX;
    for (Placed& p : glyphs) p.x -= minX;
    // How many glyphs' bitmaps cover each column.
    std::vector<uint8_t> covers(static_cast<std::size_t>(composed.width), 0);
    for (const Placed& p : glyphs) {
        for (int x = p.x; x < p.x + p.glyph->width; ++x)
            covers[x] = static_cast<uint8_t>(std::min(covers[x] + 1, 2));
    }
    for (const Placed& p : glyphs) {
        for (int x = p.x, end = p.x + p.glyph->width; x < end;) {
            if (covers[x] != 1) {
                ++x;
                continue;
            }
            int run = x;
            while (run < end && covers[run] == 1) ++run;
            composed.pieces.push_back({p.glyph->picture,
                                       Rect(static_cast<float>(x - p.x), 0, static_cast<float>(run - x),
                                            static_cast<float>(p.glyph->height)),
                                       x, p.y});
            x = run;
        }
    }
    for (int x = 0; x < composed.width;) {
        if (covers[x] < 2) {
            ++x;
            continue;
        }
        int end = x;
        while (end < composed.width && covers[end] >= 2) ++end;
        int top = m_height, bottom = 0;
        std::string key = fmt::format("{}", end - x);
        std::vector<const Placed*> sharing;
        for (const Placed& p : glyphs) {
            if (p.x >= end || p.x + p.glyph->width <= x) continue;
            sharing.push_back(&p);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y + p.glyph->height);
        }
        for (const Placed* p : sharing)
            fmt::format_to(std::back_inserter(key), "|{},{},{}", p->index, p->x - x, p->y - top);
        auto picture = seam(key, [&] {
            // The renderer ORs the coverage of glyphs that share a pixel.
            Image pixels = blankTextPicture(end - x, bottom - top);
            for (const Placed* p : sharing) {
                const Image& from = p->glyph->picture->pixels;
                const int first = std::max(x, p->x), last = std::min(end, p->x + p->glyph->width);
                for (int y = 0; y < p->glyph->height; ++y) {
                    for (int column = first; column < last; ++column) {
                        alphaAt(pixels, column - x, p->y - top + y) |=
                            from.rgba[(static_cast<std::size_t>(y) * from.width + column - p->x) * 4 + 3];
                    }
                }
            }
            return pixels;
        });
        if (!picture->slot) return std::nullopt;
        composed.pieces.push_back(
            {picture, Rect(0, 0, static_cast<float>(end - x), static_cast<float>(bottom - top)), x, top});
        x = end;
    }
    return composed;
}

}  // namespace engine
