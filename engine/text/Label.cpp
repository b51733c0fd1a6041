#include "engine/text/Label.h"

#include <utf8.h>

#include "engine/render/TextureCache.h"

namespace engine {

// TODO(text): rasterise with the TrueType font; until then a label only measures its text.
namespace {
int g_rasterizations = 0;
}

int Label::rasterizations() {
    return g_rasterizations;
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
    m_font = font;
    refresh();
}
void Label::setFontSize(float size) {
    m_size = size;
    refresh();
}
void Label::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    refresh();
}
void Label::setHorizontalAlignment(TextAlign align) {
    m_align = align;
}
void Label::setVerticalAlignment(VerticalAlign align) {
    m_valign = align;
}

void Label::refresh() {
    auto chars = static_cast<float>(utf8::distance(m_text.begin(), m_text.end()));
    Size size{chars * m_size, m_text.empty() ? 0 : m_size * 1.2f};
    if (m_dimensions.width > 0) size.width = m_dimensions.width;
    if (m_dimensions.height > 0) size.height = m_dimensions.height;
    setContentSize(size);
    m_rect = Rect(Vec2(0, 0), size);
}

void Label::draw(Renderer&, const Affine&) {}

bool LabelAtlas::init(std::string_view text, std::string_view charMapFile, int itemWidth, int itemHeight,
                      int startChar) {
    m_texture = TextureCache::instance().addImage(charMapFile);
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    setString(text);
    return true;
}

void LabelAtlas::setString(std::string_view text) {
    m_text = text;
    setContentSize({static_cast<float>(m_itemWidth) * static_cast<float>(text.size()),
                    static_cast<float>(m_itemHeight)});
}

void LabelAtlas::draw(Renderer&, const Affine&) {}

}  // namespace engine
