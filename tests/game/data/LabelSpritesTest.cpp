// Value boxes, shaded titles, name backdrops, colour/grey pictures and the waiting text, as
// laid out on screen.
#include <gtest/gtest.h>

#include <string>

#include "base/BYGraySprite.h"
#include "base/GameLabelAction.h"
#include "base/GameSprite.h"
#include "base/GameTTFLabelNameSprite.h"
#include "base/GameTTFLabelShade.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/util/GrayscaleSprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;

// The label's rectangle in its parent's space.
engine::Rect boxOf(const engine::Node* node) {
    // Position, anchor and scale are all in this box, so the tests can compare edges and centres
    // without knowing which anchor a label uses.
    return node->boundingBox();
}

// Tests here put pictures straight into the shared texture cache under names of their own. The
// cache is emptied after each test so that the next one does not find them.
class LabelSprites : public engine::test::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::TextureCache::instance().removeAll();
    }
};

TEST_F(LabelSprites, AValueBoxIsWideOrNarrowWithItsTextAtTheLeft) {
    // The flag picks between two fixed widths, 189 for true and 130 for false, both 27 high.
    // Passing a size instead sets the box directly.
    auto* wide = GameTTFLabelTextSprite::create("1200", true);
    auto* narrow = GameTTFLabelTextSprite::create("3", false);
    auto* sized = GameTTFLabelTextSprite::create("无", engine::Size{80, 40});
    EXPECT_EQ(wide->contentSize(), (engine::Size{189, 27}));
    EXPECT_EQ(narrow->contentSize(), (engine::Size{130, 27}));
    EXPECT_EQ(sized->contentSize(), (engine::Size{80, 40}));
    for (GameTTFLabelTextSprite* box : {wide, narrow, sized}) {
        // The tag and valueLabel must lead to the same object, as the label can be reached either
        // way.
        auto* label = dynamic_cast<GameLabelTTF*>(box->getChildByTag(GameTTFLabelTextSprite::kValueLabelTag));
        ASSERT_TRUE(label);
        EXPECT_EQ(label, box->valueLabel());
        EXPECT_EQ(label->zOrder(), 1);
        EXPECT_EQ(label->anchorPoint(), Vec2(0, 0.5f));
        // The text starts 6 points in and is centred by its anchor on half the height: 13.5 in a
        // box 27 high, 20 in one 40 high.
        EXPECT_EQ(label->position(), Vec2(6, box->contentSize().height / 2));
        EXPECT_EQ(label->getColor(), engine::colors::kWhite);
        EXPECT_FLOAT_EQ(label->wrapWidth(), 0) << "one line";
        EXPECT_EQ(label->fontName(), "Helvetica");
        // The size used when the caller names no font.
        EXPECT_FLOAT_EQ(label->fontSize(), 19.8f);
    }

    // The leading spaces are part of the text and must survive.
    wide->setString("  0/2");
    // Colour and font size are passed on to the value label; the background is not tinted.
    wide->setColor(engine::colors::kGreen);
    wide->setFontSize(16);
    GameLabelTTF* label = wide->valueLabel();
    EXPECT_EQ(label->getText(), "  0/2");
    EXPECT_EQ(label->getColor(), engine::colors::kGreen);
    EXPECT_EQ(wide->color(), engine::colors::kWhite) << "the box keeps its own colour";
    EXPECT_FLOAT_EQ(label->fontSize(), 16);

    auto* custom = GameTTFLabelTextSprite::create("x", "Helvetica-Bold", 23.8f, false);
    EXPECT_EQ(custom->valueLabel()->fontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(custom->valueLabel()->fontSize(), 23.8f);
}

TEST_F(LabelSprites, ValueBoxAlignmentsPlaceTheTextInTheBox) {
    auto* box = GameTTFLabelTextSprite::create("12345", true);
    GameLabelTTF* label = box->valueLabel();
    // Measured, not written down, because it depends on the font.
    float width = label->contentSize().width;
    struct Case {
        int alignment;
        float left;
    };
    // The cases run in order on the same box. Left puts the text at 0, not at the 6 points of a
    // new box, and the unknown value 7 keeps what the case before it set, so moving that last case
    // would change its expected edge.
    const Case cases[] = {
        {GameTTFLabelTextSprite::kAlignRight, 189 - 6 - width},
        {GameTTFLabelTextSprite::kAlignCenter, (189 - width) / 2},
        {GameTTFLabelTextSprite::kAlignLeft, 0},
        {7, 0},  // unknown: stays where it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        box->setFontAlign(c.alignment);
        EXPECT_NEAR(boxOf(label).minX(), c.left, 0.01f);
        EXPECT_NEAR(boxOf(label).midY(), 13.5f, 0.01f);
    }
    box->setFontAlign(GameTTFLabelTextSprite::kAlignRight);
    // Widening the background does not align the text again: its right edge stays at 189 - 6 = 183
    // and does not move to 300 - 6 = 294.
    box->setBackgroundWidth(300);
    EXPECT_EQ(box->contentSize(), (engine::Size{300, 27}));
    EXPECT_NEAR(boxOf(label).maxX(), 183, 0.01f) << "the text stays where it is";
}

// The value label's own resize keeps its layout size; the box's must carry over to later texts.
TEST_F(LabelSprites, ANewFontSizeHoldsForLaterTextsAndKeepsColourAndAlignment) {
    auto* box = GameTTFLabelTextSprite::create("8", true);
    // The same text at the default size, so that only the font size can account for a difference
    // in width.
    float normalWidth = GameTTFLabelTextSprite::create("12345", true)->valueLabel()->contentSize().width;
    box->setColor(engine::colors::kGreen);
    box->setFontAlign(GameTTFLabelTextSprite::kAlignRight);
    // The size is set while the short text is showing, and the longer text comes after it. Both
    // the size and the right edge have to be worked out afresh for the new text.
    box->setFontSize(30);
    box->setString("12345");

    // Fetched after the changes, so the test holds whether the box kept its label or made another.
    // The child count below rules out a leftover.
    GameLabelTTF* label = box->valueLabel();
    ASSERT_EQ(box->getChildByTag(GameTTFLabelTextSprite::kValueLabelTag), label);
    EXPECT_EQ(box->childrenCount(), 1) << "one value label";
    EXPECT_EQ(label->getText(), "12345");
    EXPECT_FLOAT_EQ(label->fontSize(), 30);
    // Without this the loop below could pass by checking nothing.
    ASSERT_FALSE(label->children().empty());
    // The label is made up of smaller labels that carry the drawn text. Each is checked, because
    // the outer label could report size 30 while its pieces still had the old one.
    for (const auto& piece : label->children()) {
        auto* text = dynamic_cast<engine::Label*>(piece.get());
        ASSERT_TRUE(text);
        EXPECT_FLOAT_EQ(text->fontSize(), 30);
        EXPECT_EQ(text->color(), engine::colors::kGreen);
    }
    EXPECT_GT(label->contentSize().width, normalWidth) << "laid out at the new size";
    EXPECT_EQ(label->getColor(), engine::colors::kGreen);
    EXPECT_NEAR(boxOf(label).maxX(), 189 - 6, 0.01f) << "still right-aligned";
    EXPECT_NEAR(boxOf(label).midY(), 13.5f, 0.01f);
}

TEST_F(LabelSprites, TheShadowFollowsEveryText) {
    auto* title = GameTTFLabelShade::create("提示", "Helvetica", 30);
    // The shadow is a child of the title, so it moves along with it, and its negative order draws
    // it behind. It sits 2 points to the right and 2 down.
    engine::Label* shadow = title->shadow();
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->parent(), title);
    EXPECT_EQ(shadow->zOrder(), -1);
    EXPECT_EQ(shadow->string(), "提示");
    EXPECT_EQ(shadow->color(), (engine::Color3B{28, 28, 28}));
    EXPECT_EQ(shadow->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(shadow->position(), Vec2(2, -2));
    EXPECT_EQ(shadow->fontName(), "Helvetica");
    EXPECT_FLOAT_EQ(shadow->fontSize(), 30);
    EXPECT_EQ(shadow->contentSize(), title->contentSize());

    // The shadow holds a text of its own, so a change has to reach both labels. It is updated in
    // place, not replaced.
    title->setString("武林大会");
    EXPECT_EQ(title->string(), "武林大会");
    EXPECT_EQ(shadow->string(), "武林大会");
    EXPECT_EQ(title->shadow(), shadow) << "one shadow";
    EXPECT_EQ(title->childrenCount(), 1);
    EXPECT_EQ(shadow->contentSize(), title->contentSize());
}

TEST_F(LabelSprites, TheNameBackdropIsFortyPointsWiderThanTheName) {
    // Puts a 50 by 30 picture, 4 bytes per pixel, into the cache under the backdrop's name, so no
    // file is needed on disk.
    engine::TextureCache::instance().addImage(
        engine::Image{50, 30, std::vector<uint8_t>(std::size_t{50} * 30 * 4, 200)}, "ui/name_bg.png");
    auto* name = GameTTFLabelNameSprite::create("风清扬", "Helvetica", 20);
    // The first round sets the text the label already has, the second a longer one, so the
    // backdrop has to follow a change in width too.
    for (const char* text : {"风清扬", "令狐冲之剑"}) {
        SCOPED_TRACE(text);
        name->setString(text);
        engine::Sprite* backdrop = name->backdrop();
        ASSERT_TRUE(backdrop);
        EXPECT_EQ(backdrop->zOrder(), -1);
        engine::Size size = name->contentSize();
        EXPECT_GT(size.width, 0);
        // 40 points in all, which the centring checked next splits into 20 on each side.
        EXPECT_NEAR(boxOf(backdrop).size.width, size.width + 40, 0.01f);
        EXPECT_NEAR(boxOf(backdrop).midX(), size.width / 2, 0.01f);
        EXPECT_NEAR(boxOf(backdrop).midY(), size.height / 2, 0.01f);
    }
}

TEST_F(LabelSprites, APictureSwitchesBetweenColourAndGreyKeepingItsMirroring) {
    auto& textures = engine::TextureCache::instance();
    textures.addImage(engine::Image{3, 2, std::vector<uint8_t>(std::size_t{3} * 2 * 4, 255)},
                      "talent/a1.png");
    auto* sprite = GameSprite::create("talent/a1.png", false);
    engine::Sprite* colour = sprite->picture();
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->texture(), textures.textureForKey("talent/a1.png"));
    EXPECT_EQ(colour->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(sprite->contentSize(), (engine::Size{3, 2}));

    sprite->setFlipY(true);
    EXPECT_TRUE(colour->isFlipY());
    sprite->setGrayscale(true);
    // The grey picture is a new sprite that takes the place of the coloured one. From here on the
    // old pointer is only compared, not followed.
    engine::Sprite* grey = sprite->picture();
    ASSERT_TRUE(grey);
    EXPECT_NE(grey, colour);
    // The grey version is cached under the picture's name with "grayscale" added, so other sprites
    // of the same picture can share it.
    EXPECT_EQ(grey->texture(), textures.textureForKey("talent/a1.pnggrayscale"));
    EXPECT_EQ(grey->tag(), GameSprite::kPictureTag);
    // Mirroring was set on the old sprite and has to be carried over to the new one.
    EXPECT_TRUE(grey->isFlipY());
    EXPECT_FALSE(grey->isFlipX());
    EXPECT_EQ(sprite->childrenCount(), 1);
    sprite->setGrayscale(true);
    EXPECT_EQ(sprite->picture(), grey) << "unchanged flag, unchanged picture";

    EXPECT_EQ(GameSprite::create("talent/a1.png", true)->picture()->texture(), grey->texture());
    // A picture that cannot be read still gives a usable object, with no picture inside and a size
    // of zero.
    auto* unreadable = GameSprite::create("talent/none.png", true);
    EXPECT_FALSE(unreadable->picture());
    EXPECT_EQ(unreadable->contentSize(), (engine::Size{0, 0}));
}

TEST_F(LabelSprites, ShaderGreySpritesDrawWithTheGreyShader) {
    auto& textures = engine::TextureCache::instance();
    engine::Texture2D* texture =
        textures.addImage(engine::Image{2, 2, std::vector<uint8_t>(16, 255)}, "ui/lock.png");
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, 2, 2)), "lock_frame.png");
    // The checks below pick entries by index: 0 comes from a file, 2 from a known frame name and 3
    // from an unknown one. Keep the order when adding ways to create a sprite.
    BYGraySprite* sprites[] = {
        BYGraySprite::create("ui/lock.png"),
        BYGraySprite::createWithSpriteFrame(
            engine::SpriteFrameCache::instance().spriteFrameByName("lock_frame.png")),
        BYGraySprite::createWithSpriteFrameName("lock_frame.png"),
        BYGraySprite::createWithSpriteFrameName("no_frame.png"),
        createGraySprite("ui/lock.png"),
    };
    for (BYGraySprite* sprite : sprites) {
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->shader(), engine::ShaderKind::Grey);
    }
    EXPECT_EQ(sprites[0]->texture(), texture);
    EXPECT_TRUE(sprites[2]->isFrameDisplayed(
        engine::SpriteFrameCache::instance().spriteFrameByName("lock_frame.png")));
    // An unknown frame name gives a sprite marked as missing its picture, whereas a null frame
    // gives no sprite at all.
    EXPECT_TRUE(sprites[3]->isMissingPicture());
    EXPECT_FALSE(BYGraySprite::createWithSpriteFrame(nullptr));
    // TearDown empties only the texture cache, so the frame is taken out by hand.
    engine::SpriteFrameCache::instance().removeSpriteFrameByName("lock_frame.png");
}

TEST_F(LabelSprites, TheWaitingTextGrowsADotEveryHalfSecond) {
    auto* waiting = GameLabelAction::create("连接中", "Helvetica", 20);
    EXPECT_EQ(waiting->childrenCount(), 0) << "nothing is built before it is shown";
    scene->addChild(waiting);
    ASSERT_EQ(waiting->childrenCount(), 1);
    auto* text = dynamic_cast<engine::Label*>(waiting->children()[0].get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "连接中");
    EXPECT_EQ(text->anchorPoint(), Vec2(0, 0));
    float textWidth = text->contentSize().width;
    EXPECT_EQ(waiting->contentSize(), text->contentSize());

    float width = textWidth;
    // The dots are tagged 1 to 3 in the order they appear. Each starts where the row ended before
    // it: the first at the text's width, the second one dot further on.
    for (int dots = 1; dots <= 3; ++dots) {
        SCOPED_TRACE(dots);
        advance(0.5);
        auto* dot = dynamic_cast<engine::Label*>(waiting->getChildByTag(dots));
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->string(), "。");
        EXPECT_EQ(dot->position(), Vec2(width, 0));
        width += dot->contentSize().width;
        EXPECT_FLOAT_EQ(waiting->contentSize().width, width);
        EXPECT_EQ(waiting->childrenCount(), 1 + dots);
    }
    // The cycle has four steps: one, two and three dots, then none. The step after that starts
    // again with one.
    advance(0.5);
    EXPECT_EQ(waiting->childrenCount(), 1) << "the fourth step clears the dots";
    EXPECT_EQ(waiting->contentSize(), text->contentSize());
    advance(0.5);
    EXPECT_EQ(waiting->childrenCount(), 2);

    // The scene's reference goes with the removal, so this one keeps the node alive until it is
    // added again.
    engine::RefPtr<GameLabelAction> keep(waiting);
    // Removed without cleanup, the case in which the earlier tick could still be there when the
    // node is shown again. A second tick beside it would add two dots in half a second.
    waiting->removeFromParent(false);
    EXPECT_EQ(waiting->childrenCount(), 0) << "off screen it holds no labels";
    scene->addChild(waiting);
    EXPECT_EQ(waiting->childrenCount(), 1);
    // Showing it again starts the cycle from the beginning, although one dot was up when it was
    // removed.
    EXPECT_EQ(waiting->dotCount(), 0);
    advance(0.5);
    EXPECT_EQ(waiting->childrenCount(), 2) << "one tick, not two";
}

}  // namespace
