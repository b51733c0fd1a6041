// A label's picture drawn whole over the label's box as one quad: what every other way of drawing
// the label must look like.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/TextCache.h"

namespace engine::test {

class OwnPicture : public Sprite {
public:
    bool init(Label* label) {
        Sprite::init(label->texture());
        setContentSize(label->contentSize());
        setColor(label->color());
        return true;
    }
    ENGINE_CREATE_FUNC(OwnPicture)
    void draw(Renderer& renderer, const Affine& transform) override {
        const float w = m_contentSize.width, h = m_contentSize.height;
        const Vec2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        addTexturedQuad(renderer, transform, corners, uvs);
    }
};

// The same picture drawn from its place in the shared pages, as a label draws a text that glyph
// pieces cannot: what a label's pieces must leave byte for byte.
class WholePicture : public Sprite {
public:
    bool init(Label* label) {
        Sprite::init();
        m_text = TextCache::instance().get(label->string(), label->fontName(), label->fontSize(),
                                           label->dimensions(), label->horizontalAlignment(),
                                           label->verticalAlignment(), Director::instance().scaleFactor());
        m_text->texture->pixels();
        setContentSize(label->contentSize());
        setColor(label->color());
        return true;
    }
    ENGINE_CREATE_FUNC(WholePicture)
    void draw(Renderer& renderer, const Affine& transform) override {
        const TextAtlas::Slot* slot = m_text->slot();
        const Texture2D* page = slot->page();
        const float w = m_contentSize.width, h = m_contentSize.height;
        const float pw = static_cast<float>(page->pixelsWide()), ph = static_cast<float>(page->pixelsHigh());
        const float u0 = slot->rect().minX() / pw, u1 = slot->rect().maxX() / pw;
        const float v0 = slot->rect().minY() / ph, v1 = slot->rect().maxY() / ph;
        const Vec2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
        const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
        addTexturedQuad(renderer, transform, corners, uvs, page);
    }

private:
    std::shared_ptr<const RenderedText> m_text;
};

}  // namespace engine::test
