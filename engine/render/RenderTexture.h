// A node that draws other nodes into an off-screen texture and shows the result as its sprite.
//
// `begin`, `render(node)`... `end` draw at once, not with the frame, so a texture can be
// prepared while a screen is built. The picture lives in texture pixels, one per design point,
// with the origin at the bottom left. Its position is the centre of the picture. Without a GL
// context it is a node of its size that draws nothing.
//
// A picture drawn once and then only shown (an outline) is better kept (`keepAsPicture`): it then
// draws from the shared pages like any picture of the caches and batches with what is around it,
// where a target draws from a texture that nothing else uses.
#pragma once

#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTexture : public Node {
public:
    ~RenderTexture() override;
    bool init(int width, int height);
    ENGINE_CREATE_FUNC(RenderTexture)

    void begin();
    // `begin` followed by `clear`.
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` and its children as placed by its own position, anchor, scale and rotation in
    // the texture's space; its parent plays no part. Only between `begin` and `end`.
    void render(Node* node);
    void end();
    // Reads what was drawn back, once, and from then on shows it as a picture of those pixels that
    // takes a place in the shared pages (TextAtlas.h), so that it batches with the texts and
    // pictures around it, and that outlives a change of context. The off-screen target is let go;
    // `begin` or `clear` takes a new one, blank. Does nothing without a context.
    void keepAsPicture();
    bool isKeptPicture() const { return m_kept; }
    // Fills the texture with a colour (straight alpha, each channel from 0 to 1), at once.
    void clear(float r, float g, float b, float a);

    Sprite* sprite() const { return m_sprite.get(); }
    Texture2D* texture() const { return m_texture.get(); }
    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    // Whether there is a texture to draw into (a context is current, and the picture is not kept).
    bool isReady() const;
    // The texture's pixels, rows from the top, premultiplied; empty without a context, and once
    // the picture is kept.
    Image readPixels();

    void visit(Renderer& renderer, const Affine& parentTransform) override;

private:
    bool ensureTarget();
    void releaseTarget();
    void flush();

    int m_width = 0, m_height = 0;
    RefPtr<Texture2D> m_texture;
    RefPtr<Sprite> m_sprite;
    gl::RenderTarget m_target;
    uint32_t m_generation = 0;
    Renderer m_list;
    bool m_drawing = false;
    bool m_kept = false;
};

}  // namespace engine
