// A picture cut into nine parts so that it stretches to any size while its corners keep theirs:
// the corners stay as drawn, the edges stretch along their length and the middle both ways.
//
// The cap insets name the middle part, in the picture's own pixels measured from its top-left
// corner (as picture editors show them); an empty rectangle means the middle third. Anchored at
// its centre, like a sprite. The content size is the size it is drawn at.
#pragma once

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    bool init() override;
    bool init(std::string_view file, Rect capInsets = {});
    // `rect`: the part of the file's picture to use, in pixels from its top-left corner.
    bool init(std::string_view file, Rect rect, Rect capInsets);
    bool init(SpriteFrame* frame, Rect capInsets = {});
    ENGINE_CREATE_FUNC(Scale9Sprite)
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, Rect capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(std::string_view name, Rect capInsets = {});

    // Shows another picture, keeping the size it is drawn at.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* spriteFrame() const { return m_frame.get(); }
    void setCapInsets(Rect capInsets) { m_capInsets = capInsets; }
    Rect capInsets() const { return m_capInsets; }
    // The size it is drawn at (the same as the content size).
    void setPreferredSize(Size size) { setContentSize(size); }
    Size preferredSize() const { return m_contentSize; }
    // The picture's own size.
    Size originalSize() const;
    bool isMissingPicture() const { return m_missing; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    void setShader(ShaderKind shader) { m_shader = shader; }

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void useMissingTile();
    // The middle part actually used: the insets clamped into the picture, or the middle third.
    Rect middle() const;
    // Texture coordinates of a point of the picture, in pixels from its top-left corner.
    Vec2 uvAt(float x, float y) const;

    RefPtr<SpriteFrame> m_frame;
    Rect m_capInsets;
    BlendFunc m_blend = BlendFunc::premultiplied();
    ShaderKind m_shader = ShaderKind::Textured;
    bool m_missing = false;
};

}  // namespace engine
