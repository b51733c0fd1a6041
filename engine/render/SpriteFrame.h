// A rectangle of a texture, possibly trimmed and rotated in its sheet.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // `rect` in texture pixels (as stored: a rotated frame's rect is its unrotated size);
    // `offset` moves the trimmed picture from the centre of `originalSize`.
    bool init(Texture2D* texture, Rect rect, bool rotated = false, Vec2 offset = {0, 0},
              Size originalSize = {});
    ENGINE_CREATE_FUNC(SpriteFrame)

    Texture2D* texture() const { return m_texture.get(); }
    Rect rect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Vec2 offset() const { return m_offset; }
    Size originalSize() const { return m_originalSize; }

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset{0, 0};
    Size m_originalSize;
};

}  // namespace engine
