// The framed box and the colour panel: their layers' sizes, and which touches they keep.
#include "game/panels/PanelsTest.h"
#include "ui/UIPanelBox.h"
#include "ui/UIPanelColor.h"

namespace panels::test {
namespace {

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// Checks two kinds of panel by their geometry and by the touches that get past them. Geometry is
// compared as world rectangles, before and after a resize, so that the child pictures are shown to
// follow their owner. Touches are counted on the floor layer beneath: a count that grows means the
// tap went through, and one that stays means the panel kept it.
class Panels : public PanelsTest {};

TEST_F(Panels, FramedBoxStretchesItsPictureAndStaysCentred) {
    auto* box = UIPanelBox::create(300, 200);
    box->setPosition(100, 50);
    scene->addChild(box);
    auto* background = box->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->isMissingPicture());
    EXPECT_EQ(worldRect(box), Rect(100, 50, 300, 200));
    EXPECT_EQ(worldRect(background), Rect(100, 50, 300, 200));

    // Only the box is resized; the picture must follow, with the lower left corner staying at
    // (100, 50).
    box->setContentSize({500, 120});
    EXPECT_EQ(worldRect(background), Rect(100, 50, 500, 120));
    // rect() is in the box's own space, so it starts at zero whatever the position.
    EXPECT_EQ(box->rect(), Rect(0, 0, 500, 120));

    // A box is only a picture: a tap on it reaches what lies beneath.
    tap({150, 100});
    EXPECT_EQ(floor->touches, 1);
}

// One border width as asked for, and the width that the body's inset must show.
struct PanelCase {
    const char* name;
    float border;
    float drawn;  // the border as drawn
};

TEST_F(Panels, BorderIsAtLeastOneAndAHalfAndTheBodyIsInsetByIt) {
    const PanelCase cases[] = {{"none", 0, 0}, {"thin", 1, 1.5f}, {"wide", 4, 4}};
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* panel =
            UIPanelColor::create(Color4B{10, 20, 30, 200}, 200, 100, Color4B{255, 0, 0, 255}, c.border);
        panel->setPosition(40, 60);
        scene->addChild(panel);
        auto* body = panel->getChildByTag(UIPanelColor::kBodyTag);
        auto* border = panel->getChildByTag(UIPanelColor::kBorderTag);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->zOrder(), -1);
        // The inset counts once for the corner and twice for the size. For "thin", 1 becomes 1.5,
        // so the body starts at (41.5, 61.5) and measures 197 by 97.
        EXPECT_EQ(worldRect(body), Rect(40 + c.drawn, 60 + c.drawn, 200 - 2 * c.drawn, 100 - 2 * c.drawn));
        EXPECT_EQ(body->color(), (engine::Color3B{10, 20, 30}));
        EXPECT_EQ(body->opacity(), 200);
        EXPECT_EQ(panel->getInnerContentSize(), (Size{200 - 2 * c.drawn, 100 - 2 * c.drawn}));
        // With a zero border there is no border child at all, so code that looks it up by tag must
        // expect null.
        if (c.border > 0) {
            ASSERT_NE(border, nullptr);
            EXPECT_EQ(border->zOrder(), -2);
            EXPECT_EQ(worldRect(border), Rect(40, 60, 200, 100));
        } else {
            EXPECT_EQ(border, nullptr);
        }

        // The child pointers taken above are used again: a resize must stretch the same children,
        // not replace them.
        panel->setContentSize({300, 50});
        EXPECT_EQ(worldRect(body), Rect(40 + c.drawn, 60 + c.drawn, 300 - 2 * c.drawn, 50 - 2 * c.drawn));
        if (border) {
            EXPECT_EQ(worldRect(border), Rect(40, 60, 300, 50));
        }
        panel->removeFromParent();
    }
}

TEST_F(Panels, ShortFormsGiveATransparentBodyOrTheWholeWindow) {
    // This form takes only a border colour; the body still exists but has zero opacity.
    auto* framed = UIPanelColor::create(100, 80, Color4B{255, 255, 255, 255}, 2);
    EXPECT_EQ(framed->getChildByTag(UIPanelColor::kBodyTag)->opacity(), 0);
    EXPECT_NE(framed->getChildByTag(UIPanelColor::kBorderTag), nullptr);

    auto* window = UIPanelColor::create(Color4B{0, 0, 0, 128});
    EXPECT_EQ(window->contentSize(), (Size{960, 640}));
    EXPECT_EQ(window->getChildByTag(UIPanelColor::kBorderTag), nullptr);

    // The fourth component goes to the body's opacity and the first three to its colour.
    window->setBodyColor(Color4B{1, 2, 3, 4});
    auto* body = window->getChildByTag(UIPanelColor::kBodyTag);
    EXPECT_EQ(body->color(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(body->opacity(), 4);
}

TEST_F(Panels, ColourPanelSwallowsOnlyOnceSwitchedOnAndWhileVisible) {
    auto* panel = UIPanelColor::create(Color4B{0, 0, 0, 255}, 200, 100);
    // The panel's rectangle is its own, whatever its anchor: centred here at (300, 300).
    panel->setAnchorPoint({0.5f, 0.5f});
    // Centred here, the panel covers x 200 to 400 and y 250 to 350. The tap at (210, 260) is
    // therefore inside and the one at (410, 300) outside. Measured from (300, 300) as a corner,
    // both answers would be reversed.
    panel->setPosition(300, 300);
    scene->addChild(panel);

    tap({300, 300});
    EXPECT_EQ(floor->touches, 1) << "touch is off until the owner switches it on";

    panel->setTouchEnabled(true);
    tap({300, 300});
    tap({210, 260});
    EXPECT_EQ(floor->touches, 1);
    tap({410, 300});  // beside it
    EXPECT_EQ(floor->touches, 2);

    // Touch stays switched on, so hiding alone must let the tap through.
    panel->setVisible(false);
    tap({300, 300});
    EXPECT_EQ(floor->touches, 3);
}

TEST_F(Panels, ColourPanelTakesTouchesBeforeOrdinaryLayers) {
    auto* panel = UIPanelColor::create(Color4B{0, 0, 0, 255}, 200, 100);
    panel->setTouchEnabled(true);
    scene->addChild(panel);
    // A layer at the platform's default priority, added later and so drawn above the panel.
    auto* over = Floor::create();
    scene->addChild(over, 5);
    tap({50, 50});
    EXPECT_EQ(over->touches, 0);
    // This tap misses the panel and shows that the upper layer does listen, so its zero count
    // above is the panel's doing.
    tap({500, 500});
    EXPECT_EQ(over->touches, 1);
}

}  // namespace
}  // namespace panels::test
