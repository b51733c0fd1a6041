#include "engine/text/TextCache.h"

#include <climits>
#include <cmath>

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

// What a composed text keeps: its glyphs' places and the pieces it may be cut into.
std::size_t glyphBytes(const GlyphText& text) {
    std::size_t glyphs = 0;
    for (const auto& line : text.lines) glyphs += line.size();
    return sizeof(GlyphText) + glyphs * (sizeof(PlacedGlyph) + 2 * sizeof(GlyphPiece));
}

int lineTop(const TextLayout::Line& line, float scale) {
    return static_cast<int>(std::lround(line.y * scale));
}

}  // namespace

std::shared_ptr<const GlyphText> composeText(const TextLayout& layout, std::string_view font, float size,
                                             TextAlign align, float scale, int width, int height) {
    auto face = FontLibrary::instance().face(font, size * scale);
    if (!face) return nullptr;
    auto text = std::make_shared<GlyphText>();
    text->face = face;
    text->width = width;
    text->height = height;
    int glyphsTo = INT_MIN;  // the rows the glyphs of the lines above reach
    for (const auto& line : layout.lines) {
        std::optional<ComposedLine> composed = face->compose(layout.lineText(line));
        if (!composed) return nullptr;
        if (composed->glyphs.empty()) continue;
        const int left = lineLeft(line, align, scale, composed->width), top = lineTop(line, scale);
        int from = INT_MAX, to = INT_MIN;
        for (PlacedGlyph& glyph : composed->glyphs) {
            glyph.x += left;
            glyph.y += top;
            from = std::min(from, glyph.y);
            to = std::max(to, glyph.y + glyph.height);
        }
        // Lines whose glyphs share a row would be combined by the stronger coverage, not by pieces.
        if (from < glyphsTo) return nullptr;
        if (from == glyphsTo) text->linesApart = false;
        glyphsTo = to;
        text->lines.push_back(std::move(composed->glyphs));
    }
    return text;
}

const std::vector<GlyphPiece>* GlyphText::pieces(bool halfX, bool halfY) const {
    const std::size_t which = (halfX ? 1 : 0) + (halfY ? 2 : 0);
    if (!m_cut[which]) {
        m_cut[which] = true;
        std::vector<GlyphPiece> cut;
        // A glyph draws as one piece, or two around a seam, so the pieces are put in one go.
        std::size_t glyphs = 0;
        for (const auto& line : lines) glyphs += line.size();
        cut.reserve(2 * glyphs);
        bool whole = !halfY || linesApart;
        for (const auto& line : lines) whole = whole && face->cut(line, width, height, halfX, halfY, cut);
        if (whole) m_pieces[which] = std::move(cut);
    }
    return m_pieces[which] ? &*m_pieces[which] : nullptr;
}

Image GlyphText::picture() const {
    Image image = blankTextPicture(width, height);
    for (const auto& line : lines) {
        for (const PlacedGlyph& glyph : line) {
            // The picture's edges cut the glyphs, as they cut the renderer's lines.
            const Image& from = glyph.picture->pixels;
            const int x0 = std::max(0, -glyph.x), x1 = std::min(glyph.width, width - glyph.x);
            const int y0 = std::max(0, -glyph.y), y1 = std::min(glyph.height, height - glyph.y);
            for (int y = y0; y < y1; ++y) {
                const uint8_t* in =
                    from.rgba.data() + (static_cast<std::size_t>(y + 1) * from.width + x0 + 1) * 4 + 3;
                uint8_t* out = image.rgba.data() +
                               (static_cast<std::size_t>(glyph.y + y) * width + glyph.x + x0) * 4 + 3;
                // The renderer ORs the coverage of glyphs that share a pixel; lines share no row.
                for (int x = x0; x < x1; ++x, in += 4, out += 4) *out |= *in;
            }
        }
    }
    return image;
}

TextCache& TextCache::instance() {
    static TextCache cache;
    return cache;
}

TextCache::TextCache() {
    TextAtlas::instance().setReclaimer([this] {
        // Texts no label shows give back their pictures' places, and those drawn from glyphs are
        // forgotten, so that the glyphs no text holds give back theirs.
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->text.use_count() != 1) {
                ++it;
                continue;
            }
            it->text->placed = nullptr;
            if (!it->text->glyphs) {
                ++it;
                continue;
            }
            forget(it++);
        }
        FontLibrary::instance().dropUnusedGlyphs();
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
                                                   float scale, bool glyphs) {
    auto face = FontLibrary::instance().face(font, size);
    if (!face) return nullptr;
    makeKey(text, font, size, dimensions, align, valign, scale);
    const Key key{m_key, std::hash<std::string_view>{}(m_key)};
    if (auto it = m_index.find(key); it != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        if (glyphs) compose(*it->second, font, size, align, scale);
        return it->second->text;
    }

    auto layout = std::make_shared<const TextLayout>(layoutText(text, *face, dimensions, align, valign));
    auto rendered = std::make_shared<RenderedText>();
    rendered->layout = layout;
    std::size_t bytes = 0;
    if (hasInk(layout->text) && layout->size.width > 0 && layout->size.height > 0) {
        int w = pixels(layout->size.width, scale), h = pixels(layout->size.height, scale);
        bytes = static_cast<std::size_t>(w) * h * 4;
        std::string fontName(font);
        auto ink = std::make_shared<RenderedText::Ink>();
        rendered->ink = ink;
        std::weak_ptr<const RenderedText> owner = rendered;
        rendered->texture = Texture2D::create(w, h, [this, layout, fontName, size, align, scale, ink, owner] {
            ++m_rasterizations;
            // Composed glyphs make the renderer's pixels without shaping and rasterising the text.
            auto alive = owner.lock();
            Image image = alive && alive->glyphs ? alive->glyphs->picture()
                                                 : rasterizeText(*layout, fontName, size, align, scale);
            ink->parts = inkParts(image);
            ink->found = true;
            return std::optional<Image>(std::move(image));
        });
    }
    m_entries.push_front(Entry{m_key, rendered, bytes, key.hash});
    m_index.emplace(Key{m_entries.front().key, key.hash}, m_entries.begin());
    m_bytes += bytes;
    if (glyphs) compose(m_entries.front(), font, size, align, scale);
    trim();
    return rendered;
}

void TextCache::compose(Entry& entry, std::string_view font, float size, TextAlign align, float scale) {
    RenderedText& text = *entry.text;
    if (text.composed) return;
    text.composed = true;
    if (!text.texture) return;
    text.glyphs = composeText(*text.layout, font, size, align, scale, text.texture->pixelsWide(),
                              text.texture->pixelsHigh());
    if (!text.glyphs) return;
    // A text composed before its picture is made keeps only its glyphs' places, unless a label
    // draws the picture after all.
    const std::size_t picture = text.ink->found ? entry.bytes : 0;
    m_bytes = m_bytes - entry.bytes + picture + glyphBytes(*text.glyphs);
    entry.bytes = picture + glyphBytes(*text.glyphs);
}

void TextCache::makeKey(std::string_view text, std::string_view font, float size, Size dimensions,
                        TextAlign align, VerticalAlign valign, float scale) {
    // The measures' own bytes: a text is looked up at every change of a label's string, and
    // another size or box, however slightly, lays out otherwise. Only the weight of a font name
    // matters, so every regular name shares one entry.
    m_key.clear();
    m_key += FontLibrary::isBoldName(font) ? 'b' : 'r';
    for (float measure : {size, dimensions.width, dimensions.height, scale})
        m_key.append(reinterpret_cast<const char*>(&measure), sizeof measure);
    m_key += static_cast<char>(align);
    m_key += static_cast<char>(valign);
    m_key += text;
}

void TextCache::forgetPassing(const std::shared_ptr<const RenderedText>& text, std::string_view string,
                              std::string_view font, float size, Size dimensions, TextAlign align,
                              VerticalAlign valign, float scale) {
    if (!text || !text->glyphs || (text->ink && text->ink->found) || text.use_count() != 2) return;
    makeKey(string, font, size, dimensions, align, valign, scale);
    auto it = m_index.find(Key{m_key, std::hash<std::string_view>{}(m_key)});
    if (it != m_index.end() && it->second->text == text) forget(it->second);
}

void TextCache::forget(std::list<Entry>::iterator entry) {
    m_bytes -= entry->bytes;
    m_index.erase(Key{entry->key, entry->hash});
    m_entries.erase(entry);
}

void TextCache::trim() {
    while (m_entries.size() > 1 && (m_entries.size() > m_maxEntries || m_bytes > m_maxBytes))
        forget(std::prev(m_entries.end()));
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
