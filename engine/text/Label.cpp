#include "engine/text/Label.h"

#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "engine/text/TextCache.h"

namespace engine {

bool Label::fontAvailable() {
    return FontLibrary::instance().available();
}

int Label::rasterizations() {
    return TextCache::instance().rasterizations();
}

bool Label::init(std::string_view text, std::string_view font, float size, Size dimensions, TextAlign align,
                 VerticalAlign valign) {
    Sprite::init();
    m_text = text;
    m_font = font;
    m_size = size;
    m_dimensions = dimensions;
    m_align = align;
    m_valign = valign;
    refresh();
    return true;
}

void Label::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    refresh();
}

void Label::setFontName(std::string_view font) {
    if (font == m_font) return;
    m_font = font;
    refresh();
}

void Label::setFontSize(float size) {
    if (size == m_size) return;
    m_size = size;
    refresh();
}

void Label::setDimensions(Size dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    refresh();
}

void Label::setHorizontalAlignment(TextAlign align) {
    if (align == m_align) return;
    m_align = align;
    refresh();
}

void Label::setVerticalAlignment(VerticalAlign align) {
    if (align == m_valign) return;
    m_valign = align;
    refresh();
}

const TextLayout* Label::layout() const {
    return m_rendered ? m_rendered->layout.get() : nullptr;
}

int Label::lineCount() const {
    return m_rendered ? static_cast<int>(m_rendered->layout->lines.size()) : 0;
}

float Label::lineHeight() const {
    return m_rendered ? m_rendered->layout->lineHeight : 0;
}

void Label::refresh() {
    m_scale = Director::instance().scaleFactor();
    m_rendered = TextCache::instance().get(m_text, m_font, m_size, m_dimensions, m_align, m_valign, m_scale);
    Size size = m_rendered ? m_rendered->layout->size : m_dimensions;
    m_texture = m_rendered ? m_rendered->texture : nullptr;
    m_rect = Rect(Vec2(0, 0), size);
    setContentSize(size);
}

void Label::draw(Renderer& renderer, const Affine& transform) {
    // A window resized to another scale needs the picture at the new scale.
    if (m_scale != Director::instance().scaleFactor()) refresh();
    if (!m_texture || m_opacity == 0) return;
    const float w = m_contentSize.width, h = m_contentSize.height;
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    // Rows of the picture run from the top, so v grows downwards.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    const TextAtlas::Slot* slot = m_rendered ? m_rendered->slot() : nullptr;
    if (slot) {
        constexpr float kPage = TextAtlas::kPageSize;
        Rect r = slot->rect();
        u0 = r.minX() / kPage, v0 = r.minY() / kPage, u1 = r.maxX() / kPage, v1 = r.maxY() / kPage;
    }
    const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    // The label's own picture stays its texture (its pixels fill the page); the quad reads the page.
    addTexturedQuad(renderer, transform, corners, uvs, slot ? slot->page() : m_texture.get());
}

}  // namespace engine
