// The rich-text label as a reader sees it: which pieces its mark-up becomes, where they sit, in
// which colour, and how links answer a finger.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include <utf8.h>

#include "base/GameEventLabelTTF.h"
#include "base/GameLabelTTF.h"
#include "base/Utf8.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"
#include "support/ProjectAssets.h"

namespace {

using engine::Color3B;
using engine::Vec2;

constexpr float kSize = 20;
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kGreen{0, 255, 0};

// Expected widths are measured with the engine's own labels instead of being written down, so they
// hold for whatever font stands behind the name on the running machine.
float widthOf(std::string_view text) {
    return engine::Label::create(text, "Helvetica", kSize)->contentSize().width;
}
// One line of text is as tall as the sample character; every multi-byte character is as wide.
float lineHeight() {
    return engine::Label::create("好", "Helvetica", kSize)->contentSize().height;
}
float wide() {
    return widthOf("好");
}

// What a piece shows and where: its text (an emoticon as "[07]"), its left edge, its top measured
// down from the label's top, its tag and its colour.
struct Piece {
    std::string text;
    float x = 0;
    float top = 0;
    int tag = engine::Node::kInvalidTag;
    Color3B color = kWhite;
};

// Reads the label's children in order into plain records. A text child gives its string; a sprite
// is named by comparing its texture with those of the twenty emoticon files, and keeps the name
// "?" if none is the same.
std::vector<Piece> piecesOf(const GameLabelTTF* label) {
    std::vector<Piece> pieces;
    float height = label->contentSize().height;
    for (const auto& child : label->children()) {
        Piece piece;
        if (auto* text = dynamic_cast<engine::Label*>(child.get())) {
            piece.text = text->string();
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) {
            std::string name = "?";
            for (int i = 1; i <= 20; ++i) {
                auto file = fmt::format("ui/expression/{:02}.png", i);
                if (sprite->texture() == engine::TextureCache::instance().addImage(file))
                    name = fmt::format("{:02}", i);
            }
            piece.text = "[" + name + "]";
        }
        piece.x = child->positionX();
        // A child's y is its top edge measured up from the label's bottom. In a label 48 high, y
        // 48 becomes top 0 and y 24 becomes top 24.
        piece.top = height - child->positionY();
        piece.tag = child->tag();
        piece.color = child->color();
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<std::string> textsOf(const GameLabelTTF* label) {
    std::vector<std::string> texts;
    for (const Piece& piece : piecesOf(label)) texts.push_back(piece.text);
    return texts;
}

class RichText : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The emoticons' stand-in pictures come from the project's manifests.
        m_assets.emplace();
    }
    void TearDown() override {
        m_assets.reset();
        EngineTest::TearDown();
    }
    // Optional, because a plain member would be built with the fixture, before EngineTest::SetUp
    // has run.
    std::optional<engine::test::ProjectAssets> m_assets;
    GameLabelTTF* add(std::string_view text, float wrap = 0) {
        GameLabelTTF* label = GameLabelTTF::create(text, "Helvetica", kSize, wrap);
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 100);
        scene->addChild(label);
        return label;
    }
    // A world point inside the given piece.
    static Vec2 inside(const engine::Node* piece) {
        return piece->convertToWorldSpace({piece->contentSize().width / 2, piece->contentSize().height / 2});
    }
    static engine::Node* pieceWithText(const GameLabelTTF* label, std::string_view text) {
        for (const auto& child : label->children()) {
            auto* l = dynamic_cast<engine::Label*>(child.get());
            if (l && l->string() == text) return l;
        }
        return nullptr;
    }
};

TEST_F(RichText, EmptyTextHasNoPiecesAndNoSize) {
    GameLabelTTF* label = add("");
    EXPECT_EQ(label->childrenCount(), 0);
    EXPECT_EQ(label->contentSize().width, 0);
    EXPECT_EQ(label->contentSize().height, 0);
}

TEST_F(RichText, LineBreaksStartTheNextLineAtTheLeftOneLineLower) {
    const float h = lineHeight();
    for (std::string_view markup : {"a<br>b", "a<br/>b", "a\nb"}) {
        SCOPED_TRACE(markup);
        GameLabelTTF* label = add(markup);
        auto pieces = piecesOf(label);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[0].text, "a");
        EXPECT_EQ(pieces[1].text, "b");
        EXPECT_FLOAT_EQ(pieces[1].x, 0);
        EXPECT_FLOAT_EQ(pieces[1].top - pieces[0].top, h);
        EXPECT_FLOAT_EQ(label->contentSize().height, 2 * h);
        EXPECT_EQ(pieces[0].tag, GameLabelTTF::kPlainTag);
    }
}

// A wrap width of 0, the default of add(), means no limit. Line feeds still break, and the label
// is as wide as its widest line: one run of 300 letters, not two.
TEST_F(RichText, WithoutAWrapWidthALongTextStaysOnOneLine) {
    std::string longText(300, 'm');
    GameLabelTTF* label = add(longText + "\n" + longText);
    auto pieces = piecesOf(label);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, longText);
    EXPECT_FLOAT_EQ(label->contentSize().width, widthOf(longText));
    EXPECT_FLOAT_EQ(label->contentSize().height, 2 * lineHeight());
}

TEST_F(RichText, GreedyWrappingFillsEachLineAndEveryLineTakesACharacter) {
    // A wrap width such as 3.5 w clearly holds three characters and not four, so small rounding in
    // the measured widths cannot tip the result.
    const float w = wide(), h = lineHeight();
    struct Case {
        std::string markup;
        float wrap;
        std::vector<std::string> texts;
        // The row each piece sits on, counted from 0. Rows 0 and 2 mean that an empty row lies
        // between.
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"好好好好好好好", 3.5f * w, {"好好好", "好好好", "好"}, {0, 1, 2}},
        // A character wider than the line still gets one, each on its own.
        {"好好", 0.5f * w, {"好", "好"}, {0, 1}},
        // A run that ends where one more character would not fit ends the line.
        {"好好好<font color='#FF0000'>好</font>", 3.5f * w, {"好好好", "好"}, {0, 1}},
        // A run that ends where it fits leaves the next one on the same line.
        {"好<font color='#FF0000'>好</font>好", 5 * w, {"好", "好", "好"}, {0, 0, 0}},
        // A line feed that ends a fitting run ends the line once; one that does not fit, twice.
        {"好\n<font color='#FF0000'>好</font>", 5 * w, {"好", "好"}, {0, 1}},
        {"好好好\n<font color='#FF0000'>好</font>", 3.5f * w, {"好好好", "好"}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        GameLabelTTF* label = add(c.markup, c.wrap);
        auto pieces = piecesOf(label);
        ASSERT_EQ(pieces.size(), c.texts.size());
        float right = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.texts[i]);
            EXPECT_FLOAT_EQ(pieces[i].top, static_cast<float>(c.lines[i]) * h) << i;
            // A piece on the same row as the one before starts at that one's right edge; the first
            // piece of a row starts at 0. With rows {0, 0, 0} the left edges are 0, w and 2w.
            float expectedX = i > 0 && c.lines[i] == c.lines[i - 1] ? right : 0;
            EXPECT_FLOAT_EQ(pieces[i].x, expectedX) << i;
            right = pieces[i].x + widthOf(pieces[i].text);
        }
    }
}

TEST_F(RichText, UTF8IsSteppedByTheRealCharacterLength) {
    // Two-byte and four-byte characters neither swallow the next byte nor are cut in the middle.
    const std::string text = "é·😀好é·😀好é·😀好";
    GameLabelTTF* label = add(text, 4.5f * wide());
    auto texts = textsOf(label);
    // Wrapping must have happened. On a single line no character would stand at a cut and the
    // checks below would show nothing.
    ASSERT_GE(texts.size(), 2u);
    std::string joined;
    for (const std::string& piece : texts) {
        EXPECT_TRUE(utf8::is_valid(piece.begin(), piece.end())) << piece;
        joined += piece;
    }
    // Validity alone would miss a dropped character. Joined again, the pieces must give back the
    // same 33 bytes: three times 2 + 2 + 4 + 3.
    EXPECT_EQ(joined, text);
}

TEST_F(RichText, APieceGrowsWhileItsRenderedWidthLeavesRoom) {
    // Every multi-byte character is counted as wide as "好"; narrow ones ("é") render narrower,
    // and the line takes more of them than the count first allowed.
    if (widthOf("é") >= wide()) GTEST_SKIP() << "needs a font where é is narrower than 好";
    const float wrap = 4.5f * wide();
    std::string narrow;
    for (int i = 0; i < 16; ++i) narrow += "é";
    GameLabelTTF* label = add(narrow, wrap);
    auto texts = textsOf(label);
    ASSERT_GE(texts.size(), 2u);
    // 4.5 wide characters leave room for four by count, so a fifth é on the line shows that the
    // rendered width was asked. The check after it keeps this from going past the wrap width.
    EXPECT_GT(utf8Length(texts[0]), 4u);
    EXPECT_LE(widthOf(texts[0]), wrap);
}

TEST_F(RichText, EmoticonCodesFromOneToTwentyBecomePictures) {
    const float h = lineHeight();
    struct Case {
        std::string markup;
        std::vector<std::string> texts;
    };
    // A code is a slash, an at sign and two digits from 01 to 20. 00, 21 and a single digit stay
    // as text in the piece around them, while two codes in a row give two pictures and no empty
    // text between.
    const Case cases[] = {
        {"a/@00", {"a/@00"}},
        {"a/@21", {"a/@21"}},
        {"a/@7", {"a/@7"}},
        {"ab/@07", {"ab", "[07]"}},
        {"x/@01abc/@zz", {"x", "[01]", "abc/@zz"}},
        {"/@20/@20", {"[20]", "[20]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(textsOf(add(c.markup)), c.texts);
    }
    // An emoticon sits at the cursor, and its height sets the drop to the next line.
    GameLabelTTF* label = add("x/@01y\nz");
    auto pieces = piecesOf(label);
    ASSERT_EQ(pieces.size(), 4u);
    // Child 1 is the picture, since the pieces are x, [01], y and z. Its real size is read because
    // it need not match the font's.
    engine::Size face = label->children()[1]->contentSize();
    EXPECT_FLOAT_EQ(pieces[1].x, widthOf("x"));
    EXPECT_FLOAT_EQ(pieces[2].x, widthOf("x") + face.width);
    EXPECT_FLOAT_EQ(pieces[3].top, std::max(face.height, h));

    // Text whose first character no longer fits after an emoticon starts the next line with it.
    label = add("/@01好", face.width + 0.5f * wide());
    pieces = piecesOf(label);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].text, "好");
    EXPECT_FLOAT_EQ(pieces[1].x, 0);
    EXPECT_FLOAT_EQ(pieces[1].top, std::max(face.height, h));
}

TEST_F(RichText, FontColoursLinksAndThePlainColour) {
    GameLabelTTF* label = add("<font color='#FF0000'>p<a href='event:item|42'>q</a>r</font>");
    auto pieces = piecesOf(label);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "p");
    EXPECT_EQ(pieces[0].color, kRed);
    // A coloured piece that is no link keeps the invalid tag. kPlainTag marks the pieces that
    // setColor may recolour.
    EXPECT_EQ(pieces[0].tag, engine::Node::kInvalidTag);
    EXPECT_EQ(pieces[1].text, "q");
    EXPECT_EQ(pieces[1].color, kRed);
    // Link tags are the base plus a running number, so the first link has + 1 and the second,
    // further down, + 2.
    EXPECT_EQ(pieces[1].tag, GameLabelTTF::kLinkTagBase + 1);
    auto* link = dynamic_cast<GameEventLabelTTF*>(label->children()[1].get());
    ASSERT_NE(link, nullptr);
    // The href is split at the bar: before it the key, after it the value, which is also read as a
    // number.
    EXPECT_EQ(link->getEvent().m_key, "event:item");
    EXPECT_EQ(link->getEvent().m_value, "42");
    EXPECT_EQ(link->getEvent().m_number, 42);
    // No tag stack: the end of the link makes the rest plain, inside the red element too.
    EXPECT_EQ(pieces[2].text, "r");
    EXPECT_EQ(pieces[2].tag, GameLabelTTF::kPlainTag);
    EXPECT_EQ(pieces[2].color, kWhite);

    // A link without a colour of its own takes the last colour set, white at the start.
    pieces =
        piecesOf(add("<a href='event:a|1'>w</a><font color='#00FF00'>g</font><a href='event:a|2'>l</a>"));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].color, kWhite);
    EXPECT_EQ(pieces[2].color, kGreen);
    EXPECT_EQ(pieces[2].tag, GameLabelTTF::kLinkTagBase + 2);
}

TEST_F(RichText, IllFormedMarkupIsReadLeniently) {
    struct Case {
        std::string markup;
        std::vector<std::string> texts;
        std::vector<Color3B> colors;
    };
    // The digits are read as one hexadecimal number, so FF00 counts as 00FF00 and gives green; a
    // leading 0X or a second # does no harm.
    const Case cases[] = {
        {"<font color='#FF00'>g</font>", {"g"}, {kGreen}},
        {"<font color='#0XFF7F00'>o</font>", {"o"}, {{255, 127, 0}}},
        {"<font color='##FFFF00'>y</font>", {"y"}, {{255, 255, 0}}},
        // A font element without a colour starts no run: its text joins the last one.
        {"<font color='#FF0000'>a</font><font>b</font>", {"ab"}, {kRed}},
        // What comes before an element left open, or before a stray "&", is kept.
        {"ok<font color='#FF0000'>red", {"ok", "red"}, {kWhite, kRed}},
        {"a & b", {"a "}, {kWhite}},
        {"<a>unnamed</a>", {"unnamed"}, {kWhite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        auto pieces = piecesOf(add(c.markup));
        // ASSERT, not EXPECT: the loop indexes three lists by the same i, and a different count
        // would read past the end of one.
        ASSERT_EQ(pieces.size(), c.texts.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.texts[i]);
            EXPECT_EQ(pieces[i].color, c.colors[i]);
        }
    }
}

TEST_F(RichText, SetColorRecoloursOnlyPlainPiecesAndSetTextKeepsCountingLinks) {
    GameLabelTTF* label = add("a<font color='#FF0000'>b</font><a href='k|1'>c</a>d");
    label->setColor(kWhite);  // the colour it has: nothing changes
    EXPECT_EQ(piecesOf(label)[0].color, kWhite);
    label->setColor({0, 0, 255});
    auto pieces = piecesOf(label);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].color, (Color3B{0, 0, 255}));
    EXPECT_EQ(pieces[1].color, kRed);
    EXPECT_EQ(pieces[2].color, kRed);  // a colour stays in force until the next one
    EXPECT_EQ(pieces[3].color, (Color3B{0, 0, 255}));
    // Later layouts use the new colour, and link tags stay unique within the label.
    label->setText("e<a href='k|2'>f</a>");
    pieces = piecesOf(label);
    EXPECT_EQ(pieces[0].color, (Color3B{0, 0, 255}));
    // The earlier text used up number 1, so the new link gets 2 although it is the first in this
    // text.
    EXPECT_EQ(pieces[1].tag, GameLabelTTF::kLinkTagBase + 2);
    EXPECT_EQ(label->getText(), "e<a href='k|2'>f</a>");
}

TEST_F(RichText, TheOriginIsTheBottomLeftOfTheTextBlock) {
    GameLabelTTF* label = add("ab\n好好好");
    EXPECT_FLOAT_EQ(label->contentSize().width, 3 * wide());
    EXPECT_FLOAT_EQ(label->contentSize().height, 2 * lineHeight());
    for (const auto& child : label->children()) {
        // y is the top edge, so subtracting the height gives the bottom edge, which may not lie
        // below 0. The 0.01 allows for rounding.
        EXPECT_GE(child->positionY() - child->contentSize().height, -0.01f);
        EXPECT_LE(child->positionY(), label->contentSize().height + 0.01f);
    }
}

TEST_F(RichText, LinkPiecesUnderlineThemselvesInTheirOwnColour) {
    GameLabelTTF* label = add("a<font color='#00FF00'><a href='k|1'>link</a></font>");
    engine::Renderer renderer;
    renderer.begin({960, 640});
    scene->visit(renderer, engine::Affine());
    const engine::Node* link = label->children()[1].get();
    // The underline runs one unit above the piece's bottom, from x 1 to two units short of its
    // width. Both ends are turned into world points because the recorded vertices are in world
    // space.
    engine::Vec2 from = link->convertToWorldSpace({1, 1});
    engine::Vec2 to = link->convertToWorldSpace({link->contentSize().width - 2, 1});
    int lines = 0;
    for (const engine::Batch& batch : renderer.batches()) {
        if (batch.state.primitive != engine::Primitive::Lines) continue;
        ASSERT_EQ(batch.indexCount, 2u);
        const engine::Vertex& a = renderer.vertices()[renderer.indices()[batch.firstIndex]];
        const engine::Vertex& b = renderer.vertices()[renderer.indices()[batch.firstIndex + 1]];
        EXPECT_FLOAT_EQ(a.x, from.x);
        EXPECT_FLOAT_EQ(a.y, from.y);
        EXPECT_FLOAT_EQ(b.x, to.x);
        EXPECT_EQ(a.color.g, 255);
        EXPECT_EQ(a.color.r, 0);
        ++lines;
    }
    EXPECT_EQ(lines, 1);  // the plain piece has none
}

// ---- Touch ----

class Receiver : public engine::Node, public GameLabelTTFEventCallBack {
public:
    ENGINE_CREATE_FUNC(Receiver)
    void onEvenCallBack(TextEvent& event) override {
        // The event is copied before `then` runs, since `then` may destroy the label the event
        // came from.
        events.push_back(event);
        if (then) then();
    }
    std::vector<TextEvent> events;
    std::function<void()> then;
};

class RichTextTouch : public RichText {
protected:
    void SetUp() override {
        RichText::SetUp();
        receiver = Receiver::create();
        scene->addChild(receiver);
    }
    void TearDown() override {
        // The table of keys is shared by the whole class and outlives a label, so a key left here
        // would still be there for the next test.
        GameLabelTTF::unregisterEvenCallBack("event:test");
        RichText::TearDown();
    }
    // A link wrapped over two lines, and a plain word after it.
    GameLabelTTF* wrappedLink() {
        // Five characters at 3.5 widths give link pieces of three and two, children 0 and 1. The
        // plain character follows on the second row as child 2.
        return add("<font color='#FF0000'><a href='event:test|7'>好好好好好</a></font>好", 3.5f * wide());
    }
    Receiver* receiver = nullptr;
};

TEST_F(RichTextTouch, PressingAWrappedLinkInvertsBothPiecesAndReleaseRestoresThenDispatches) {
    GameLabelTTF::registerEvenCallBack("event:test", receiver);
    GameLabelTTF* label = wrappedLink();
    engine::RefPtr<engine::Node> first = label->children()[0], second = label->children()[1];
    // The shared tag is what ties the two pieces into one link.
    ASSERT_EQ(first->tag(), second->tag());
    // The inverse of red, channel by channel: 255 - 255, 255 - 0, 255 - 0.
    const Color3B cyan{0, 255, 255};
    receiver->then = [&] {
        // Restored before the receiver hears of it.
        EXPECT_EQ(first->color(), kRed);
        EXPECT_EQ(second->color(), kRed);
    };

    // The second piece is pressed, so a change of the first shows that the whole link reacts.
    engine::Touch touch(1, inside(second.get()));
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(&touch);
    EXPECT_EQ(first->color(), cyan);
    EXPECT_EQ(second->color(), cyan);
    touch.moveTo({900, 600});  // released far away: the link still fires
    touches.touchMoved(&touch);
    touches.touchEnded(&touch);

    ASSERT_EQ(receiver->events.size(), 1u);
    EXPECT_EQ(receiver->events[0].m_key, "event:test");
    EXPECT_EQ(receiver->events[0].m_number, 7);
    // The point reported is where the finger was lifted, not where it went down.
    EXPECT_EQ(receiver->events[0].m_point, (Vec2{900, 600}));
    EXPECT_EQ(first->color(), kRed);
}

TEST_F(RichTextTouch, CancelRestoresAndSendsNothing) {
    GameLabelTTF::registerEvenCallBack("event:test", receiver);
    GameLabelTTF* label = wrappedLink();
    engine::RefPtr<engine::Node> piece = label->children()[0];
    engine::Touch touch(1, inside(piece.get()));
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(&touch);
    touches.touchCancelled(&touch);
    // The touch went down on the link, so the piece was inverted; a cancel has to undo that just
    // as a release does.
    EXPECT_EQ(piece->color(), kRed);
    EXPECT_TRUE(receiver->events.empty());
}

TEST_F(RichTextTouch, ATapBesideTheLinksIsNotTaken) {
    GameLabelTTF::registerEvenCallBack("event:test", receiver);
    GameLabelTTF* label = wrappedLink();
    int taken = 0;
    struct Catcher : engine::Layer {
        int* count = nullptr;
        // The comma counts the touch first and then claims it. What the label does not take
        // arrives here.
        bool onTouchBegan(engine::Touch*) override { return ++*count, true; }
    };
    auto* catcher = engine::create<Catcher>();
    catcher->count = &taken;
    catcher->setTouchEnabled(true);
    scene->addChild(catcher);
    // The link's pieces are three and two characters long, so only the plain piece has exactly
    // this text.
    tap(inside(pieceWithText(label, "好")));  // the plain word after the link
    tap({5, 5});                              // outside the label
    EXPECT_EQ(taken, 2);
    EXPECT_TRUE(receiver->events.empty());
}

TEST_F(RichTextTouch, AReceiverMayDestroyTheLabel) {
    GameLabelTTF::registerEvenCallBack("event:test", receiver);
    // A weak reference, because a strong one would keep the label alive and expired() could not
    // become true.
    engine::WeakRef<GameLabelTTF> label = wrappedLink();
    receiver->then = [&] {
        label->removeFromParent();
        // Leaving the scene drops one owner, and draining the pool drops what that still holds, so
        // the label may go while its own touch is being handled. Its touch code must not rely on
        // the label once the callback returns.
        engine::AutoreleasePool::current().drain();
    };
    tap(inside(label->children()[0].get()));
    frame();
    EXPECT_EQ(receiver->events.size(), 1u);
    EXPECT_TRUE(label.expired());
}

TEST_F(RichTextTouch, KeysAreClassWideLastRegistrationWinsAndLeavingRemovesTheKey) {
    Receiver* other = Receiver::create();
    scene->addChild(other);
    GameLabelTTF::registerEvenCallBack("event:test", receiver);
    GameLabelTTF::registerEvenCallBack("event:test", other);
    GameLabelTTF* label = wrappedLink();
    tap(inside(label->children()[0].get()));
    // One table serves every label, so the later registration replaces the earlier one and a
    // single tap reaches just `other`.
    EXPECT_TRUE(receiver->events.empty());
    EXPECT_EQ(other->events.size(), 1u);

    {
        // The first screen leaves: the key goes altogether, though the other one registered last.
        LinkKeys keys(receiver);
        keys.on("event:test");
        GameLabelTTF::registerEvenCallBack("event:test", other);
        // off() removes by key alone and does not ask who holds it now. The destructor, tried
        // further down, does ask and leaves the key to `other`.
        keys.off();
        EXPECT_EQ(GameLabelTTF::findEvenCallBack("event:test"), nullptr);
    }
    GameLabelTTF::unregisterEvenCallBack("event:none");  // nothing registered: no effect

    {
        // A set dropped without leaving takes away only what is still its own.
        LinkKeys keys(receiver);
        keys.on({"event:test"});
        GameLabelTTF::registerEvenCallBack("event:test", other);
    }
    EXPECT_EQ(GameLabelTTF::findEvenCallBack("event:test"), other);

    // A receiver that died is never called.
    other->removeFromParent();
    frame();
    // The label and its link are still there; the tap has to cope with a key whose receiver is
    // gone, and the lookup then gives null.
    tap(inside(label->children()[0].get()));
    EXPECT_EQ(GameLabelTTF::findEvenCallBack("event:test"), nullptr);
}

TEST_F(RichTextTouch, TheLabelTakesTouchesAtItsPriorityBeforeOrdinaryHandlers) {
    GameLabelTTF::registerEvenCallBack("event:test", receiver);
    auto* label = GameLabelTTF::create("<a href='event:test|1'>link</a>", "Helvetica", kSize, 0);
    // Lower numbers are asked first, so -200 goes before the layer's -150. That layer would
    // swallow the touch if it were asked earlier, and the receiver would get no event.
    label->setRegisterWithTouchDispatcher(-200);
    label->setPosition(200, 200);
    scene->addChild(label);
    struct Eager : engine::Layer {
        int taken = 0;
        bool onTouchBegan(engine::Touch*) override { return ++taken, true; }
    };
    auto* eager = engine::create<Eager>();
    eager->setTouchPriority(-150);
    eager->setTouchSwallows(true);
    eager->setTouchEnabled(true);
    scene->addChild(eager);
    tap(inside(label->children()[0].get()));
    EXPECT_EQ(receiver->events.size(), 1u);
    EXPECT_EQ(eager->taken, 0);
}

// ---- Hostile mark-up ----

TEST_F(RichText, RandomMarkupNeverBreaksTheLayout) {
    // Whole tags, halves of tags, emoticon parts and stray quotes are mixed. The byte FF occurs in
    // no valid UTF-8, and E5 A5 is the start of a three-byte character without its last byte.
    const std::vector<std::string> fragments = {"<font color='#FF0000'>",
                                                "<font color='",
                                                "</font>",
                                                "<a href='event:item|",
                                                "'>",
                                                "</a>",
                                                "<br>",
                                                "<br/>",
                                                "\n",
                                                "/@",
                                                "0",
                                                "7",
                                                "21",
                                                "好",
                                                "é",
                                                "😀",
                                                "ab",
                                                " ",
                                                "&",
                                                "&lt;",
                                                "<",
                                                ">",
                                                "'",
                                                "\"",
                                                "|",
                                                "<text>",
                                                "</text>",
                                                "<font>",
                                                "<b>",
                                                "\xff",
                                                "\xe5\xa5",
                                                "#",
                                                "#0X"};
    // The seed is fixed, so a failing round comes back on the next run with the same standard
    // library.
    std::mt19937 random(20240611);
    GameLabelTTF* label = add("", 100);
    for (int round = 0; round < 1500; ++round) {
        std::string markup;
        int count = std::uniform_int_distribution<int>(0, 40)(random);
        for (int i = 0; i < count; ++i)
            markup += fragments[std::uniform_int_distribution<std::size_t>(0, fragments.size() - 1)(random)];
        // One label is used throughout, so each round also has to replace the pieces of the last;
        // a round of 0 fragments sets the empty string.
        label->setText(markup);
        engine::Size size = label->contentSize();
        ASSERT_GE(size.width, 0);
        ASSERT_GE(size.height, 0);
        for (const auto& child : label->children()) {
            // No piece may start left of the label or rise above its top. The right edge is not
            // held to the wrap width, since a character wider than the line still gets one.
            ASSERT_GE(child->positionX(), 0) << markup;
            ASSERT_LE(child->positionY(), size.height + 0.01f) << markup;
        }
        // No frame runs inside the loop, so the pool would go on collecting objects until the test
        // ends. The label survives the drain because the scene holds it.
        if (round % 100 == 0) engine::AutoreleasePool::current().drain();
    }
}

}  // namespace
