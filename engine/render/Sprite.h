// A textured rectangle, anchored at its centre.
//
// Made from a file, a texture, a sprite frame or a frame name. A picture that nothing provides
// gives a visible neutral tile and one log line, never null.
#pragma once

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    bool init() override;
    bool init(std::string_view file);
    bool init(std::string_view file, Rect rect);
    bool init(Texture2D* texture);
    bool init(Texture2D* texture, Rect rect, bool rotated = false);
    bool init(SpriteFrame* frame);
    ENGINE_CREATE_FUNC(Sprite)
    static Sprite* createWithTexture(Texture2D* texture) { return create(texture); }
    static Sprite* createWithTexture(Texture2D* texture, Rect rect) { return create(texture, rect); }
    static Sprite* createWithSpriteFrame(SpriteFrame* frame) { return create(frame); }
    static Sprite* createWithSpriteFrameName(std::string_view name);

    void setTexture(Texture2D* texture);
    Texture2D* texture() const { return m_texture.get(); }
    // Shows `rect` of the texture (pixels); the content size becomes `untrimmed` or the rect's size.
    void setTextureRect(Rect rect, bool rotated = false, Size untrimmed = {});
    Rect textureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rotated; }
    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return m_frame.get(); }
    bool isFrameDisplayed(SpriteFrame* frame) const { return m_frame.get() == frame; }

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc blendFunc() const { return m_blend; }
    // Grey draws the picture in shades of grey (disabled controls).
    void setShader(ShaderKind shader) { m_shader = shader; }
    ShaderKind shader() const { return m_shader; }
    // Whether this sprite shows the neutral tile because its picture was missing.
    bool isMissingPicture() const { return m_missing; }

    void draw(Renderer& renderer, const Affine& transform) override;

protected:
    // Fills the four corners of the quad in node space (subclasses that draw differently override).
    void quadCorners(Vec2 (&corners)[4], Vec2 (&uvs)[4]) const;
    // Adds one quad of this sprite's texture, colour, shader and blend.
    void addTexturedQuad(Renderer& renderer, const Affine& transform, const Vec2 (&corners)[4],
                         const Vec2 (&uvs)[4]) const {
        addTexturedQuad(renderer, transform, corners, uvs, m_texture.get());
    }
    // The same from another texture (a label's place in the text atlas).
    void addTexturedQuad(Renderer& renderer, const Affine& transform, const Vec2 (&corners)[4],
                         const Vec2 (&uvs)[4], const Texture2D* texture) const;
    void markMissing();

    RefPtr<Texture2D> m_texture;
    RefPtr<SpriteFrame> m_frame;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset{0, 0};  // trimmed picture's offset from the centre of the content
    bool m_flipX = false, m_flipY = false;
    BlendFunc m_blend = BlendFunc::premultiplied();
    ShaderKind m_shader = ShaderKind::Textured;
    bool m_missing = false;
};

}  // namespace engine
