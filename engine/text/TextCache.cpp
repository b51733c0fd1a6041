#include "engine/text/TextCache.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/Font.h"
#include "engine/text/TextInk.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool hasInk(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = text::nextCharacter(text, pos);
        if (c > 0x20 && c != 0x7F && c != 0x3000) return true;
    }
    return false;
}

int pixels(float points, float scale) {
    return std::max(1, static_cast<int>(std::ceil(points * scale - 0.01f)));
}

// Lays one rendered line over the picture; overlapping lines keep the stronger coverage.
void blit(Image& target, const Image& line, int left, int top) {
    const int x0 = std::max(0, -left), x1 = std::min(line.width, target.width - left);
    const int y0 = std::max(0, -top), y1 = std::min(line.height, target.height - top);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* in = line.rgba.data() + (static_cast<std::size_t>(y) * line.width + x0) * 4 + 3;
        uint8_t* out =
            target.rgba.data() + (static_cast<std::size_t>(top + y) * target.width + left + x0) * 4 + 3;
        for (int x = x0; x < x1; ++x, in += 4, out += 4) *out = std::max(*out, *in);
    }
}

// Where a line's picture starts in the text's: by the line's own rendered width, which may differ
// from the measured one by a pixel at other scales, so that centred and right-aligned text sits
// exactly.
int lineLeft(const TextLayout::Line& line, TextAlign align, float scale, int renderedWidth) {
    float slack = line.width * scale - static_cast<float>(renderedWidth);
    float x = line.x * scale;
    if (align == TextAlign::Center) x += slack / 2;
    if (align == TextAlign::Right) x += slack;
    return static_cast<int>(std::lround(x));
}

int lineTop(const TextLayout::Line& line, float scale) {
    return static_cast<int>(std::lround(line.y * scale));
}

// A piece cut to the picture's edges, as a line laid over the picture is; false when nothing is left.
bool clipPiece(GlyphPiece& piece, int width, int height) {
    const int x0 = std::max(0, -piece.x), y0 = std::max(0, -piece.y);
    const int x1 = std::min(static_cast<int>(piece.source.size.width), width - piece.x);
    const int y1 = std::min(static_cast<int>(piece.source.size.height), height - piece.y);
    if (x1 <= x0 || y1 <= y0) return false;
    piece.source =
        Rect(piece.source.minX() + static_cast<float>(x0), piece.source.minY() + static_cast<float>(y0),
             static_cast<float>(x1 - x0), static_cast<float>(y1 - y0));
    piece.x += x0;
    piece.y += y0;
    return true;
}

}  // namespace

Image drawPieces(const std::vector<GlyphPiece>& pieces, int width, int height) {
    Image image = blankTextPicture(width, height);
    for (const GlyphPiece& piece : pieces) {
        const Image& from = piece.picture->pixels;
        const int sx = static_cast<int>(piece.source.minX()), sy = static_cast<int>(piece.source.minY());
        const int w = static_cast<int>(piece.source.size.width),
                  h = static_cast<int>(piece.source.size.height);
        for (int y = 0; y < h; ++y) {
            const uint8_t* in =
                from.rgba.data() + (static_cast<std::size_t>(sy + y) * from.width + sx) * 4 + 3;
            uint8_t* out =
                image.rgba.data() + (static_cast<std::size_t>(piece.y + y) * width + piece.x) * 4 + 3;
            // Pieces never share an inked pixel; a blank one leaves what is there, as blending does.
            for (int x = 0; x < w; ++x, in += 4, out += 4) *out = std::max(*out, *in);
        }
    }
    return image;
}

std::shared_ptr<const std::vector<GlyphPiece>> composeText(const TextLayout& layout, std::string_view font,
                                                           float size, TextAlign align, float scale,
                                                           int width, int height) {
    auto face = FontLibrary::instance().face(font, size * scale);
    if (!face) return nullptr;
    auto pieces = std::make_shared<std::vector<GlyphPiece>>();
    int inkedTo = INT_MIN;  // the rows the lines above cover
    for (const auto& line : layout.lines) {
        std::optional<ComposedLine> composed = face->compose(layout.lineText(line));
        if (!composed) return nullptr;
        if (composed->pieces.empty()) continue;
        const int left = lineLeft(line, align, scale, composed->width), top = lineTop(line, scale);
        int from = INT_MAX, to = INT_MIN;
        for (GlyphPiece& piece : composed->pieces) {
            piece.x += left;
            piece.y += top;
            from = std::min(from, piece.y);
            to = std::max(to, piece.y + static_cast<int>(piece.source.size.height));
            if (clipPiece(piece, width, height)) pieces->push_back(std::move(piece));
        }
        // Lines whose glyphs share a row would be combined by the stronger coverage, not by pieces.
        if (from < inkedTo) return nullptr;
        inkedTo = to;
    }
    return pieces;
}

TextCache& TextCache::instance() {
    static TextCache cache;
    return cache;
}

TextCache::TextCache() {
    TextAtlas::instance().setReclaimer([this] {
        for (Entry& entry : m_entries) {
            if (entry.text.use_count() == 1) entry.text->placed = nullptr;
        }
    });
}

const TextAtlas::Slot* RenderedText::slot() const {
    if (!placed && texture) {
        placed = TextAtlas::instance().place(texture->pixelsWide(), texture->pixelsHigh(),
                                             [picture = texture] { return picture->pixels(); });
    }
    return placed.get();
}

Image rasterizeText(const TextLayout& layout, std::string_view font, float size, TextAlign align,
                    float scale) {
    Image image = blankTextPicture(pixels(layout.size.width, scale), pixels(layout.size.height, scale));
    auto face = FontLibrary::instance().face(font, size * scale);
    if (!face) return image;
    for (const auto& line : layout.lines) {
        Image rendered = face->render(layout.lineText(line));
        if (rendered.empty()) continue;
        blit(image, rendered, lineLeft(line, align, scale, rendered.width), lineTop(line, scale));
    }
    return image;
}

std::shared_ptr<const RenderedText> TextCache::get(std::string_view text, std::string_view font, float size,
                                                   Size dimensions, TextAlign align, VerticalAlign valign,
                                                   float scale) {
    auto face = FontLibrary::instance().face(font, size);
    if (!face) return nullptr;
    // Only the weight of a font name matters, so every regular name shares one entry.
    std::string_view weight = FontLibrary::isBoldName(font) ? "bold" : "regular";
    std::string key =
        fmt::format("{}|{:.3f}|{:.3f}|{:.3f}|{}|{}|{:.4f}|", weight, size, dimensions.width,
                    dimensions.height, static_cast<int>(align), static_cast<int>(valign), scale);
    key += text;
    if (auto it = m_index.find(key); it != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        return it->second->text;
    }

    auto layout = std::make_shared<const TextLayout>(layoutText(text, *face, dimensions, align, valign));
    auto rendered = std::make_shared<RenderedText>();
    rendered->layout = layout;
    std::size_t bytes = 0;
    if (hasInk(layout->text) && layout->size.width > 0 && layout->size.height > 0) {
        int w = pixels(layout->size.width, scale), h = pixels(layout->size.height, scale);
        rendered->glyphs = composeText(*layout, font, size, align, scale, w, h);
        bytes = rendered->glyphs ? rendered->glyphs->size() * sizeof(GlyphPiece) + layout->text.size()
                                 : static_cast<std::size_t>(w) * h * 4;
        std::string fontName(font);
        auto ink = std::make_shared<RenderedText::Ink>();
        rendered->ink = ink;
        rendered->texture = Texture2D::create(
            w, h, [this, layout, fontName, size, align, scale, ink, glyphs = rendered->glyphs, w, h] {
                ++m_rasterizations;
                // Glyph pieces make the same pixels as the renderer, without shaping and rasterising the
                // text.
                Image image =
                    glyphs ? drawPieces(*glyphs, w, h) : rasterizeText(*layout, fontName, size, align, scale);
                ink->parts = inkParts(image);
                ink->found = true;
                return std::optional<Image>(std::move(image));
            });
    }
    m_entries.push_front(Entry{std::move(key), rendered, bytes});
    m_index.emplace(m_entries.front().key, m_entries.begin());
    m_bytes += bytes;
    trim();
    return rendered;
}

void TextCache::trim() {
    while (m_entries.size() > 1 && (m_entries.size() > m_maxEntries || m_bytes > m_maxBytes)) {
        Entry& last = m_entries.back();
        m_bytes -= last.bytes;
        m_index.erase(last.key);
        m_entries.pop_back();
    }
}

void TextCache::setCapacity(std::size_t entries, std::size_t bytes) {
    m_maxEntries = std::max<std::size_t>(entries, 1);
    m_maxBytes = bytes;
    trim();
}

void TextCache::clear() {
    m_index.clear();
    m_entries.clear();
    m_bytes = 0;
}

}  // namespace engine
