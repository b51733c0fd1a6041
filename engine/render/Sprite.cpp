/*
 * Turns a texture, a rectangle in it and the node's colour into one quad for the renderer. Each
 * init that takes a picture runs init() first for the centred anchor, then settles texture and
 * rectangle or falls back to markMissing, and reports success either way. Drawing works from that
 * stored state: quadCorners pairs positions with texture coordinates in the corner order addQuad
 * expects, and addTexturedQuad transforms, colours and submits them. Rectangles are in texture
 * pixels with y downwards, while node positions have y upwards.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

bool SpriteFrame::init(Texture2D* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    if (!texture) return false;
    m_texture = texture;
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    // Only the width tells whether an original size was given; without one the frame counts as
    // untrimmed.
    m_originalSize = originalSize.width > 0 ? originalSize : rect.size;
    return true;
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// The sprite takes the tile's own size, so a rect passed to init has no effect on a sprite whose
// picture is missing.
void Sprite::markMissing() {
    m_missing = true;
    Texture2D* tile = TextureCache::instance().neutralTile();
    setTexture(tile);
    setTextureRect(Rect(Vec2(0, 0), tile->contentSize()));
}

bool Sprite::init(std::string_view file) {
    init();
    if (Texture2D* texture = TextureCache::instance().addImage(file)) {
        setTexture(texture);
        setTextureRect(Rect(Vec2(0, 0), texture->contentSize()));
    } else {
        markMissing();
    }
    return true;
}

bool Sprite::init(std::string_view file, Rect rect) {
    init();
    if (Texture2D* texture = TextureCache::instance().addImage(file)) {
        setTexture(texture);
        setTextureRect(rect);
    } else {
        markMissing();
    }
    return true;
}

bool Sprite::init(Texture2D* texture) {
    init();
    if (!texture) {
        markMissing();
        return true;
    }
    setTexture(texture);
    setTextureRect(Rect(Vec2(0, 0), texture->contentSize()));
    return true;
}

bool Sprite::init(Texture2D* texture, Rect rect, bool rotated) {
    init();
    if (!texture) {
        markMissing();
        return true;
    }
    setTexture(texture);
    setTextureRect(rect, rotated);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    init();
    if (!frame) {
        log("sprite: no frame");
        markMissing();
        return true;
    }
    setDisplayFrame(frame);
    return true;
}

// A missing name is handled here and not through create(frame), as the cache has logged it already
// and init would log a second line for the null frame.
Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) {
        Sprite* sprite = create();
        sprite->markMissing();
        return sprite;
    }
    return create(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    m_texture = texture;
}

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmed) {
    m_rect = rect;
    m_rotated = rotated;
    // Any earlier frame's trim offset would shift the new picture, so it is cleared here.
    m_offset = {0, 0};
    setContentSize(untrimmed.width > 0 ? untrimmed : rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    m_missing = false;
    setTexture(frame->texture());
    setTextureRect(frame->rect(), frame->isRotated(), frame->originalSize());
    // Must follow setTextureRect, which resets the offset to zero.
    m_offset = frame->offset();
}

void Sprite::quadCorners(Vec2 (&corners)[4], Vec2 (&uvs)[4]) const {
    // The trimmed picture sits at the centre of the content, moved by the frame's offset; a
    // mirrored sprite mirrors the offset too, so the picture keeps its place in the mirror image.
    Size content = m_contentSize;
    float w = m_rect.size.width, h = m_rect.size.height;
    // With content 100 wide, a trimmed width of 60 and offset 5, the picture spans 25 to 85;
    // flipped, it spans 15 to 75, the exact mirror within the content.
    float x0 = (content.width - w) / 2 + (m_flipX ? -m_offset.x : m_offset.x);
    float y0 = (content.height - h) / 2 + (m_flipY ? -m_offset.y : m_offset.y);
    corners[0] = {x0, y0};
    corners[1] = {x0 + w, y0};
    corners[2] = {x0, y0 + h};
    corners[3] = {x0 + w, y0 + h};

    float tw = m_texture ? static_cast<float>(m_texture->pixelsWide()) : 1;
    float th = m_texture ? static_cast<float>(m_texture->pixelsHigh()) : 1;
    // Texture coordinates: v grows downwards, as rows are stored from the top.
    float left = m_rect.minX() / tw, top = m_rect.minY() / th;
    if (!m_rotated) {
        float right = (m_rect.minX() + w) / tw, bottom = (m_rect.minY() + h) / th;
        // Flipping swaps only the texture coordinates; the corners stay in their order.
        if (m_flipX) std::swap(left, right);
        if (m_flipY) std::swap(top, bottom);
        uvs[0] = {left, bottom};
        uvs[1] = {right, bottom};
        uvs[2] = {left, top};
        uvs[3] = {right, top};
    } else {
        // Stored turned a quarter clockwise: the picture's width runs down the sheet.
        float right = (m_rect.minX() + h) / tw, bottom = (m_rect.minY() + w) / th;
        // A picture 60 wide and 40 high stored at (10, 20) covers x 10 to 50 and y 20 to 80 of the
        // sheet. Its bottom edge therefore lies along the sheet's left side, and a horizontal flip
        // has to swap whole corners, since left and right differ in v here.
        Vec2 bl{left, top}, br{left, bottom}, tl{right, top}, tr{right, bottom};
        if (m_flipX) std::swap(bl, br), std::swap(tl, tr);
        if (m_flipY) std::swap(bl, tl), std::swap(br, tr);
        uvs[0] = bl;
        uvs[1] = br;
        uvs[2] = tl;
        uvs[3] = tr;
    }
}

void Sprite::draw(Renderer& renderer, const Affine& transform) {
    if (!m_texture || m_opacity == 0) return;
    Vec2 corners[4], uvs[4];
    quadCorners(corners, uvs);
    addTexturedQuad(renderer, transform, corners, uvs);
}

void Sprite::addTexturedQuad(Renderer& renderer, const Affine& transform, const Vec2 (&corners)[4],
                             const Vec2 (&uvs)[4], const Texture2D* texture) const {
    // Premultiplied colour: tint and opacity scale every channel.
    uint8_t a = m_opacity;
    // Multiplying before dividing keeps the precision: a channel of 200 at opacity 128 gives 25600
    // / 255 = 100, and full opacity leaves the channel unchanged.
    Color4B color{static_cast<uint8_t>(m_color.r * a / 255), static_cast<uint8_t>(m_color.g * a / 255),
                  static_cast<uint8_t>(m_color.b * a / 255), a};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Corners are transformed here and not by the backend, so sprites with different
        // transforms can still share a batch.
        Vec2 p = transform.apply(corners[i]);
        v[i] = Vertex{p.x, p.y, uvs[i].x, uvs[i].y, color};
    }
    DrawState state;
    state.texture = texture;
    state.shader = m_shader;
    state.blend = m_blend;
    renderer.addQuad(state, v);
}

}  // namespace engine
