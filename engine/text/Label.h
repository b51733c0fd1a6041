// A line or box of TrueType text, drawn from its rendered picture in the shared pages; once its
// string keeps changing on screen (a countdown, a counter), from its glyphs there, where they
// draw it exactly, so that a new string costs only the glyphs new to the pages.
//
// Font names ("Helvetica", "Helvetica-Bold", anything else) map to the bundled CJK font; a
// "-Bold" name is drawn bold. Sizes are design points; the picture is drawn at the window's
// pixel scale, so text stays crisp in a big window while the content size stays in points. With
// dimensions of 0 the label is as big as its text; with a width it wraps (see TextLayout.h). The
// text is drawn white and tinted with the label's colour. Rendered pictures are cached, so an
// unchanged label is never rasterised again. Without a font a label is empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct RenderedText;

class Label : public Sprite {
public:
    bool init() override { return init("", "Helvetica", 12); }
    bool init(std::string_view text, std::string_view font, float size, Size dimensions = {},
              TextAlign align = TextAlign::Center, VerticalAlign valign = VerticalAlign::Top);
    ENGINE_CREATE_FUNC(Label)

    virtual void setString(std::string_view text);
    const std::string& string() const { return m_text; }
    void setFontName(std::string_view font);
    const std::string& fontName() const { return m_font; }
    void setFontSize(float size);
    float fontSize() const { return m_size; }
    void setDimensions(Size dimensions);
    Size dimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextAlign align);
    TextAlign horizontalAlignment() const { return m_align; }
    void setVerticalAlignment(VerticalAlign align);
    VerticalAlign verticalAlignment() const { return m_valign; }

    // The lines as laid out (null without a font).
    const TextLayout* layout() const;
    int lineCount() const;
    float lineHeight() const;

    // Whether labels can show text at all; the host refuses to start without a font.
    static bool fontAvailable();
    // How many times any label drew a new picture of its text (the cache's misses).
    static int rasterizations();

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void refresh();
    // Draws the `texels` of `texture` over the share of the content box that `part` is of the
    // picture (both in pixels, from the top left).
    void drawPicturePart(Renderer& renderer, const Affine& transform, const Texture2D* texture,
                         const Rect& texels, const Rect& part) const;

    std::string m_text;
    std::string m_font = "Helvetica";
    float m_size = 12;
    Size m_dimensions;
    TextAlign m_align = TextAlign::Center;
    VerticalAlign m_valign = VerticalAlign::Top;
    float m_scale = 0;  // the pixel scale the picture was made for
    std::shared_ptr<const RenderedText> m_rendered;
    // How often its string changed after a text of it was drawn, up to the count from which it
    // draws from glyphs.
    static constexpr int kChangesBeforeGlyphs = 2;
    bool changing() const { return m_changesShown >= kChangesBeforeGlyphs; }
    bool m_drawn = false;  // the current string has been drawn
    int m_changesShown = 0;
};

// A label drawn from a picture of equally sized glyph cells (digits), read row by row, the first
// cell showing `startChar`. Characters the picture has no cell for are left out.
class LabelAtlas : public Node {
public:
    bool init(std::string_view text, std::string_view charMapFile, int itemWidth, int itemHeight,
              int startChar);
    ENGINE_CREATE_FUNC(LabelAtlas)

    void setString(std::string_view text);
    const std::string& string() const { return m_text; }
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    // The cell of a character, or -1 when the picture has none.
    int cellOf(char32_t c) const;

    std::string m_text;
    RefPtr<Texture2D> m_texture;
    int m_itemWidth = 0, m_itemHeight = 0, m_startChar = '0';
};

}  // namespace engine
