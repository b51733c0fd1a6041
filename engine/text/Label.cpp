#include "engine/text/Label.h"

#include <cmath>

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

namespace {

// Whether a transparent texel drawn with this blend leaves the pixel under it as it was, so that
// drawing only a picture's inked parts changes nothing.
bool blankLeavesPixel(BlendFunc blend) {
    constexpr uint32_t kOne = 1, kOneMinusSrcColor = 0x0301, kOneMinusSrcAlpha = 0x0303;
    return blend.dst == kOne || blend.dst == kOneMinusSrcColor || blend.dst == kOneMinusSrcAlpha;
}

// Whether a picture of `pixels`, drawn over a box of `box` points at `scale` pixels a point, can
// be drawn by its inked parts without moving a pixel. The rasteriser interpolates a quad's texture
// coordinates from its corners, so a part's own corners sample exactly where the whole quad's
// would only when every corner falls on a half pixel of the window and a picture's pixel is a
// window pixel: unturned, unscaled, on screen.
bool drawsPixelForPixel(const Renderer& renderer, const Affine& transform, Size box, Size pixels,
                        float scale) {
    if (renderer.target().framebuffer != 0) return false;
    if (transform.a != 1 || transform.b != 0 || transform.c != 0 || transform.d != 1) return false;
    if (box.width * scale != pixels.width || box.height * scale != pixels.height) return false;
    auto onHalfPixel = [scale](float points) {
        float halves = points * scale * 2;
        return halves == std::floor(halves);
    };
    return onHalfPixel(transform.tx) && onHalfPixel(transform.ty);
}

}  // namespace

void Label::draw(Renderer& renderer, const Affine& transform) {
    // A window resized to another scale needs the picture at the new scale.
    if (m_scale != Director::instance().scaleFactor()) refresh();
    if (!m_texture || m_opacity == 0) return;
    // A frame that goes to the GPU makes the picture now rather than when its page is drawn, so
    // that its inked parts are known for its first frame too.
    if (renderer.backend()) m_texture->pixels();
    const TextAtlas::Slot* slot = m_rendered ? m_rendered->slot() : nullptr;
    // The label's own picture stays its texture (its pixels fill the page); the quads read the page.
    const Texture2D* texture = slot ? slot->page() : m_texture.get();
    const Rect picture = slot ? slot->rect()
                              : Rect(0, 0, static_cast<float>(m_texture->pixelsWide()),
                                     static_cast<float>(m_texture->pixelsHigh()));
    const std::vector<Rect>* parts = m_rendered ? m_rendered->inkParts() : nullptr;
    if (!parts || !blankLeavesPixel(m_blend) ||
        !drawsPixelForPixel(renderer, transform, m_contentSize, m_texture->contentSize(), m_scale)) {
        drawPicturePart(renderer, transform, texture, picture,
                        Rect(0, 0, static_cast<float>(m_texture->pixelsWide()),
                             static_cast<float>(m_texture->pixelsHigh())));
        return;
    }
    for (const Rect& part : *parts) drawPicturePart(renderer, transform, texture, picture, part);
}

void Label::drawPicturePart(Renderer& renderer, const Affine& transform, const Texture2D* texture,
                            const Rect& picture, const Rect& part) const {
    // The part's share of the content box: whole fractions keep the box's own corners exact, so
    // the whole picture draws as one quad of exactly the box.
    const float wide = static_cast<float>(m_texture->pixelsWide()),
                high = static_cast<float>(m_texture->pixelsHigh());
    const float w = m_contentSize.width, h = m_contentSize.height;
    const float x0 = w * (part.minX() / wide), x1 = w * (part.maxX() / wide);
    // Rows of the picture run from the top, so v grows downwards while y grows upwards.
    const float yTop = h - h * (part.minY() / high), yBottom = h - h * (part.maxY() / high);
    const Vec2 corners[4] = {{x0, yBottom}, {x1, yBottom}, {x0, yTop}, {x1, yTop}};
    const float pageWide = static_cast<float>(texture->pixelsWide()),
                pageHigh = static_cast<float>(texture->pixelsHigh());
    const float u0 = (picture.minX() + part.minX()) / pageWide,
                u1 = (picture.minX() + part.maxX()) / pageWide;
    const float v0 = (picture.minY() + part.minY()) / pageHigh,
                v1 = (picture.minY() + part.maxY()) / pageHigh;
    const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    addTexturedQuad(renderer, transform, corners, uvs, texture);
}

}  // namespace engine
