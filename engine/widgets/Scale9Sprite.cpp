/*
 * Stretches a picture to the content size by drawing up to nine quads, so that the corners keep
 * their size and only the edges and middle stretch. The init overloads store the insets, choose a
 * frame and take its size as the starting content size; without a texture or frame they fall back
 * on a neutral tile and still succeed. At draw time middle() gives the stretchable part,
 * splitLength() places the grid lines in the drawing, and uvAt() finds the matching points on the
 * sheet.
 */
#include "engine/widgets/Scale9Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

bool Scale9Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::init(std::string_view file, Rect capInsets) {
    init();
    m_capInsets = capInsets;
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        useMissingTile();
        return true;
    }
    setSpriteFrame(SpriteFrame::create(texture, Rect(Vec2(0, 0), texture->contentSize())));
    // Setting a frame does not resize the sprite, so the size is taken here, after the frame is in
    // place.
    setContentSize(originalSize());
    return true;
}

bool Scale9Sprite::init(std::string_view file, Rect rect, Rect capInsets) {
    init();
    // The insets count from the corner of rect, not of the whole texture: middle() uses only the
    // frame's size.
    m_capInsets = capInsets;
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        useMissingTile();
        return true;
    }
    setSpriteFrame(SpriteFrame::create(texture, rect));
    setContentSize(originalSize());
    return true;
}

bool Scale9Sprite::init(SpriteFrame* frame, Rect capInsets) {
    init();
    m_capInsets = capInsets;
    if (!frame) {
        log("nine-slice: no frame");
        useMissingTile();
        return true;
    }
    setSpriteFrame(frame);
    setContentSize(originalSize());
    return true;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, Rect capInsets) {
    return create(frame, capInsets);
}

// If the lookup yields null, init() logs it and uses the neutral tile.
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view name, Rect capInsets) {
    return create(SpriteFrameCache::instance().spriteFrameByName(name), capInsets);
}

void Scale9Sprite::useMissingTile() {
    Texture2D* tile = TextureCache::instance().neutralTile();
    // Assigned directly because setSpriteFrame() would clear the missing mark.
    m_frame = SpriteFrame::create(tile, Rect(Vec2(0, 0), tile->contentSize()));
    m_missing = true;
    setContentSize(originalSize());
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame is ignored, so the current picture and the missing mark both stay.
    if (!frame) return;
    m_frame = frame;
    m_missing = false;
}

Size Scale9Sprite::originalSize() const {
    return m_frame ? m_frame->rect().size : Size{};
}

Rect Scale9Sprite::middle() const {
    Size size = originalSize();
    // Empty insets mean thirds: a 30 by 30 picture gets a middle of 10 by 10 starting at (10, 10).
    if (m_capInsets.size.width <= 0 || m_capInsets.size.height <= 0) {
        return Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
    }
    // Insets from a caller may not fit the picture; keep them inside it.
    float x0 = std::clamp(m_capInsets.minX(), 0.f, size.width);
    float y0 = std::clamp(m_capInsets.minY(), 0.f, size.height);
    // The lower bound x0 keeps the width from going negative. With a picture 30 wide, insets from
    // 10 to 50 become 10 to 30, which leaves no right cap.
    float x1 = std::clamp(m_capInsets.maxX(), x0, size.width);
    float y1 = std::clamp(m_capInsets.maxY(), y0, size.height);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Takes a point of the upright picture, x from its left and y down from its top, and needs a frame
// to be set. Texture sizes are raised to at least 1 to avoid dividing by zero.
Vec2 Scale9Sprite::uvAt(float x, float y) const {
    const Texture2D* texture = m_frame->texture();
    float tw = static_cast<float>(std::max(texture->pixelsWide(), 1));
    float th = static_cast<float>(std::max(texture->pixelsHigh(), 1));
    Rect rect = m_frame->rect();
    if (!m_frame->isRotated()) return {(rect.minX() + x) / tw, (rect.minY() + y) / th};
    // Stored turned a quarter clockwise: the picture's rows run along the sheet's columns.
    float fromBottom = rect.size.height - y;
    // For a 40 by 20 picture stored turned at (100, 50), its top left (0, 0) lies at (120, 50) on
    // the sheet and its bottom right (40, 20) at (100, 90).
    return {(rect.minX() + fromBottom) / tw, (rect.minY() + x) / th};
}

namespace {
// Splits a length into three parts whose outer two keep their size; when the length is shorter
// than both caps together, the caps shrink in proportion and the middle vanishes.
void splitLength(float total, float first, float last, float (&edges)[4]) {
    float caps = first + last;
    // With caps 10 and 20, a length of 100 gives edges 0, 10, 80, 100, while a length of 15
    // shrinks the caps to 5 and 10 and gives 0, 5, 5, 15.
    if (caps > total && caps > 0) {
        first = first * total / caps;
        last = total - first;
    }
    edges[0] = 0;
    edges[1] = first;
    edges[2] = total - last;
    edges[3] = total;
}
}  // namespace

void Scale9Sprite::draw(Renderer& renderer, const Affine& transform) {
    if (!m_frame || m_opacity == 0) return;
    Size picture = originalSize();
    Rect mid = middle();
    // Columns from the left; rows from the bottom of the drawing but from the top of the picture.
    float xs[4], ys[4];
    splitLength(m_contentSize.width, mid.minX(), picture.width - mid.maxX(), xs);
    // The first cap here is the picture's bottom one, because rows are counted upwards in the
    // drawing. The v list runs from the picture's height down to 0 to match.
    splitLength(m_contentSize.height, picture.height - mid.maxY(), mid.minY(), ys);
    float us[4] = {0, mid.minX(), mid.maxX(), picture.width};
    float vs[4] = {picture.height, mid.maxY(), mid.minY(), 0};

    uint8_t a = m_opacity;
    Color4B color{static_cast<uint8_t>(m_color.r * a / 255), static_cast<uint8_t>(m_color.g * a / 255),
                  static_cast<uint8_t>(m_color.b * a / 255), a};
    DrawState state;
    state.texture = m_frame->texture();
    state.shader = m_shader;
    state.blend = m_blend;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Leaves out cells without area, such as a vanished middle or a cap of zero width.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            Vertex v[4];
            for (int corner = 0; corner < 4; ++corner) {
                // The low bit of corner steps right and the high bit steps up, giving bottom left,
                // bottom right, top left, top right.
                int cx = col + (corner & 1), cy = row + (corner >> 1);
                Vec2 p = transform.apply(Vec2(xs[cx], ys[cy]));
                Vec2 uv = uvAt(us[cx], vs[cy]);
                v[corner] = Vertex{p.x, p.y, uv.x, uv.y, color};
            }
            renderer.addQuad(state, v);
        }
    }
}

}  // namespace engine
