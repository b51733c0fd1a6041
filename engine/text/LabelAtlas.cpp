/*
 * Draws a string as a row of textured quads, each cut from one picture of equally sized cells. The
 * texture and cell size are stored first and the string is set last, because measuring it needs
 * both. Measuring and drawing pass each character through the same cell look-up, so one without a
 * cell takes no width in either.
 */
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace engine {

bool LabelAtlas::init(std::string_view text, std::string_view charMapFile, int itemWidth, int itemHeight,
                      int startChar) {
    m_texture = TextureCache::instance().addImage(charMapFile);
    m_itemWidth = std::max(itemWidth, 0);
    m_itemHeight = std::max(itemHeight, 0);
    m_startChar = startChar;
    setString(text);
    return true;
}

int LabelAtlas::cellOf(char32_t c) const {
    if (!m_texture || m_itemWidth <= 0 || m_itemHeight <= 0) return -1;
    int columns = m_texture->pixelsWide() / m_itemWidth;
    int rows = m_texture->pixelsHigh() / m_itemHeight;
    // With a start of '0' (48), '7' (55) gives cell 7; a character below the start gives a
    // negative index and is refused.
    long index = static_cast<long>(c) - m_startChar;
    if (index < 0 || index >= static_cast<long>(columns) * rows) return -1;
    return static_cast<int>(index);
}

void LabelAtlas::setString(std::string_view text) {
    m_text = text;
    int cells = 0;
    // The decoder moves `pos` on, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < m_text.size();) {
        if (cellOf(text::nextCharacter(m_text, pos)) >= 0) ++cells;
    }
    setContentSize({static_cast<float>(m_itemWidth * cells), static_cast<float>(m_itemHeight)});
}

void LabelAtlas::draw(Renderer& renderer, const Affine& transform) {
    if (!m_texture || m_opacity == 0) return;
    const float tw = static_cast<float>(m_texture->pixelsWide()),
                th = static_cast<float>(m_texture->pixelsHigh());
    const float w = static_cast<float>(m_itemWidth), h = static_cast<float>(m_itemHeight);
    const int columns = m_texture->pixelsWide() / m_itemWidth;
    uint8_t a = m_opacity;
    // The colour is multiplied by the opacity: red 200 at opacity 128 gives 200 * 128 / 255 = 100.
    Color4B color{static_cast<uint8_t>(m_color.r * a / 255), static_cast<uint8_t>(m_color.g * a / 255),
                  static_cast<uint8_t>(m_color.b * a / 255), a};
    DrawState state;
    state.texture = m_texture.get();
    float x = 0;
    for (std::size_t pos = 0; pos < m_text.size();) {
        int cell = cellOf(text::nextCharacter(m_text, pos));
        if (cell < 0) continue;
        // With 10 columns, cell 12 is column 2 of row 1.
        float u0 = static_cast<float>(cell % columns) * w / tw, u1 = u0 + w / tw;
        float v0 = static_cast<float>(cell / columns) * h / th, v1 = v0 + h / th;
        const Vec2 corners[4] = {{x, 0}, {x + w, 0}, {x, h}, {x + w, h}};
        // Corners at y = 0 take the larger v, so a cell's last row of pixels lies along that edge.
        const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
        Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 p = transform.apply(corners[i]);
            v[i] = Vertex{p.x, p.y, uvs[i].x, uvs[i].y, color};
        }
        renderer.addQuad(state, v);
        x += w;
    }
}

}  // namespace engine
