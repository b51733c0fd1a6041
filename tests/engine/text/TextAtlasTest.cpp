// Labels drawn from the shared pages of the text atlas, through a real GLES context: many texts
// in one draw call, each looking as its own picture would, and a changed text costing only its
// own rectangle.
#include <fmt/format.h>

#include <cstdlib>

#include "engine/text/Label.h"
#include "engine/text/TextAtlas.h"
#include "engine/text/TextCache.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

// A label's own picture drawn over the label's box, as labels were drawn before the atlas.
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

class TextAtlasDraw : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_TRUE(Label::fontAvailable());
        TextCache::instance().clear();
    }
};

TEST_F(TextAtlasDraw, TwoHundredDifferentLabelsTakeOneDrawCall) {
    for (int i = 0; i < 200; ++i) {
        Label* label =
            Label::create(fmt::format("第{}行 江湖{}", i, i * 7), i % 2 ? "Helvetica-Bold" : "Helvetica",
                          10 + static_cast<float>(i % 5) * 2.2f);
        label->setPosition(static_cast<float>(i % 10) * 9, static_cast<float>(i / 10) * 3);
        scene->addChild(label);
    }
    draw();
    EXPECT_EQ(context->backend().lastDrawCalls(), 1);
    EXPECT_EQ(TextAtlas::instance().pageCount(), 1u);
}

// Fractional places, tints, fades, bold and several lines: the pixels are those of the label's
// own picture, edges included, for the page repeats each picture's edge around it.
TEST_F(TextAtlasDraw, ALabelLooksAsItsOwnPictureWherever) {
    struct Case {
        const char* text;
        const char* font;
        float size;
        Vec2 at;
        Color3B tint;
        uint8_t opacity;
    };
    const Case cases[] = {
        {"江湖路远 AV", "Helvetica", 19.8f, {48.3f, 30.5f}, {255, 255, 255}, 255},
        {"倚天剑×1", "Helvetica-Bold", 14, {40.5f, 20.25f}, {255, 200, 0}, 180},
        {"第一行\n第二行长", "Helvetica", 12, {30.7f, 32.1f}, {90, 255, 120}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scene->removeAllChildren();
        RefPtr<Label> label = Label::create(c.text, c.font, c.size);
        label->setPosition(c.at);
        label->setColor(c.tint);
        label->setOpacity(c.opacity);
        scene->addChild(label.get());
        Image fromAtlas = draw();
        scene->removeAllChildren();
        OwnPicture* own = OwnPicture::create(label.get());
        own->setPosition(c.at);
        own->setOpacity(c.opacity);
        scene->addChild(own);
        Image fromOwn = draw();
        int worst = 0;
        for (std::size_t i = 0; i < fromOwn.rgba.size(); ++i)
            worst = std::max(worst, std::abs(int(fromOwn.rgba[i]) - int(fromAtlas.rgba[i])));
        EXPECT_LE(worst, 1);
    }
}

TEST_F(TextAtlasDraw, AChangedLabelRasterisesAndUploadsOnlyItsOwnPicture) {
    Label* still = Label::create("不变的标题", "Helvetica", 12);
    Label* clock = Label::create("00:59", "Helvetica", 12);
    clock->setPosition(40, 20);
    scene->addChild(still);
    scene->addChild(clock);
    draw();
    int rasterised = Label::rasterizations();
    std::size_t uploaded = TextAtlas::instance().uploadedPixels();
    draw();
    EXPECT_EQ(Label::rasterizations(), rasterised) << "an unchanged frame makes nothing";
    EXPECT_EQ(TextAtlas::instance().uploadedPixels(), uploaded);

    clock->setString("00:58");
    draw();
    EXPECT_EQ(Label::rasterizations(), rasterised + 1);
    const Texture2D* own = clock->texture();
    EXPECT_EQ(TextAtlas::instance().uploadedPixels() - uploaded,
              static_cast<std::size_t>((own->pixelsWide() + 2) * (own->pixelsHigh() + 2)))
        << "the new picture and its border, not a page";
}

}  // namespace
}  // namespace engine::test
