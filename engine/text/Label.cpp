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
    // A stable text draws from its picture, one quad for each run of ink. A label filled in once
    // after it is shown (a reply's value over a placeholder) is stable from then on; one whose
    // string changes on screen again (a countdown, a counter) keeps changing, so from then on its
    // strings are laid out over glyphs the pages have rather than rasterised and uploaded whole.
    if (m_drawn && m_changesShown < kChangesBeforeGlyphs) ++m_changesShown;
    m_drawn = false;
    std::shared_ptr<const RenderedText> passing = changing() ? m_rendered : nullptr;
    const std::string passingText = passing ? m_text : std::string();
    m_text = text;
    refresh();
    // A changing label's strings rarely come back (a countdown's never within the day), so the
    // ones it has shown do not crowd the cache; one that comes back is laid out over the same
    // glyphs again.
    if (passing) {
        TextCache::instance().forgetPassing(passing, passingText, m_font, m_size, m_dimensions, m_align,
                                            m_valign, m_scale);
    }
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
    m_rendered = TextCache::instance().get(m_text, m_font, m_size, m_dimensions, m_align, m_valign, m_scale,
                                           changing());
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

// How a picture of `pixels`, drawn over a box of `box` points at `scale` pixels a point, meets
// the window's pixels along each axis. The rasteriser interpolates a quad's texture coordinates
// from its corners, so a part's own corners sample exactly where the whole quad's would only when
// a picture's pixel is a window pixel (unturned, unscaled, on screen) and every corner falls on a
// half pixel of the window: on a whole pixel, a window pixel then reads one of the picture's, and
// on a half pixel it mixes two neighbours.
struct PixelFit {
    bool fits = false;
    bool halfX = false, halfY = false;
};

PixelFit pixelFit(const Renderer& renderer, const Affine& transform, Size box, Size pixels, float scale) {
    if (renderer.target().framebuffer != 0) return {};
    if (transform.a != 1 || transform.b != 0 || transform.c != 0 || transform.d != 1) return {};
    if (box.width * scale != pixels.width || box.height * scale != pixels.height) return {};
    auto on = [scale](float points, float steps) {
        float at = points * scale * steps;
        return at == std::floor(at);
    };
    if (!on(transform.tx, 2) || !on(transform.ty, 2)) return {};
    return {true, !on(transform.tx, 1), !on(transform.ty, 1)};
}

}  // namespace

void Label::draw(Renderer& renderer, const Affine& transform) {
    // A window resized to another scale needs the picture at the new scale.
    if (m_scale != Director::instance().scaleFactor()) refresh();
    if (!m_texture || m_opacity == 0) return;
    m_drawn = true;
    const PixelFit fit = blankLeavesPixel(m_blend)
                             ? pixelFit(renderer, transform, m_contentSize, m_texture->contentSize(), m_scale)
                             : PixelFit{};
    // Glyph pieces leave each pixel as the picture would where the picture's pixels meet the
    // window's; the picture of a changing text is then never made.
    const std::vector<GlyphPiece>* pieces = fit.fits && changing() && m_rendered && m_rendered->glyphs
                                                ? m_rendered->glyphs->pieces(fit.halfX, fit.halfY)
                                                : nullptr;
    if (pieces) {
        for (const GlyphPiece& piece : *pieces) {
            const TextAtlas::Slot& slot = *piece.picture->slot;
            const Rect texels(slot.rect().minX() + piece.source.minX(),
                              slot.rect().minY() + piece.source.minY(), piece.source.size.width,
                              piece.source.size.height);
            drawPicturePart(renderer, transform, slot.page(), texels, piece.target);
        }
        return;
    }
    // A frame that goes to the GPU makes the picture now rather than when its page is drawn, so
    // that its inked parts are known for its first frame too.
    if (renderer.backend()) m_texture->pixels();
    const TextAtlas::Slot* slot = m_rendered ? m_rendered->slot() : nullptr;
    // The label's own picture stays its texture (its pixels fill the page); the quads read the page.
    const Texture2D* texture = slot ? slot->page() : m_texture.get();
    const Rect picture = slot ? slot->rect()
                              : Rect(0, 0, static_cast<float>(m_texture->pixelsWide()),
                                     static_cast<float>(m_texture->pixelsHigh()));
    auto drawPart = [&](const Rect& part) {
        drawPicturePart(renderer, transform, texture,
                        Rect(picture.minX() + part.minX(), picture.minY() + part.minY(), part.size.width,
                             part.size.height),
                        part);
    };
    const std::vector<Rect>* parts = m_rendered ? m_rendered->inkParts() : nullptr;
    if (!parts || !fit.fits) {
        drawPart(Rect(0, 0, static_cast<float>(m_texture->pixelsWide()),
                      static_cast<float>(m_texture->pixelsHigh())));
        return;
    }
    for (const Rect& part : *parts) drawPart(part);
}

void Label::drawPicturePart(Renderer& renderer, const Affine& transform, const Texture2D* texture,
                            const Rect& texels, const Rect& part) const {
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
    const float u0 = texels.minX() / pageWide, u1 = texels.maxX() / pageWide;
    const float v0 = texels.minY() / pageHigh, v1 = texels.maxY() / pageHigh;
    const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    addTexturedQuad(renderer, transform, corners, uvs, texture);
}

}  // namespace engine
