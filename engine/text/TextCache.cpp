#include "engine/text/TextCache.h"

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

}  // namespace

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
    Image image;
    image.width = pixels(layout.size.width, scale);
    image.height = pixels(layout.size.height, scale);
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    auto face = FontLibrary::instance().face(font, size * scale);
    if (!face) return image;
    for (const auto& line : layout.lines) {
        Image rendered = face->render(layout.lineText(line));
        if (rendered.empty()) continue;
        // The line is placed by its own rendered width, which may differ from the measured one by
        // a pixel at other scales, so that centred and right-aligned text sits exactly.
        float slack = line.width * scale - static_cast<float>(rendered.width);
        float x = line.x * scale;
        if (align == TextAlign::Center) x += slack / 2;
        if (align == TextAlign::Right) x += slack;
        blit(image, rendered, static_cast<int>(std::lround(x)),
             static_cast<int>(std::lround(line.y * scale)));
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
        bytes = static_cast<std::size_t>(w) * h * 4;
        std::string fontName(font);
        auto ink = std::make_shared<RenderedText::Ink>();
        rendered->ink = ink;
        rendered->texture = Texture2D::create(w, h, [this, layout, fontName, size, align, scale, ink] {
            ++m_rasterizations;
            Image image = rasterizeText(*layout, fontName, size, align, scale);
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
