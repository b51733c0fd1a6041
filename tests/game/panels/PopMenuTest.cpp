// The pop-up menu by real taps: where it opens, what an item, its margin and the outside do.
#include "game/panels/PanelsTest.h"
#include "ui/UIPopMenuLayer.h"

namespace panels::test {
namespace {

using engine::MenuItemFont;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// Opens the pop-up at chosen points and follows each tap to one of three ends: an item's callback,
// the panel itself, or the floor beneath. makeMenu() builds the items, keeps them in a list for
// the tests to measure, and adds the menu to the scene still hidden; showPoint() then places and
// shows it. Closing means leaving the scene, so tests check the parent, and a weak reference shows
// when the object itself is gone.
class PopMenu : public PanelsTest {
protected:
    // A pop-up of three items, each telling the listener, added to the scene but not shown.
    UIPopMenuLayer* makeMenu() {
        Listener* l = listener.get();
        items = {MenuItemFont::create("查看", l, &Listener::onSender),
                 MenuItemFont::create("加为好友", l, &Listener::onSender),
                 MenuItemFont::create("私聊", l, &Listener::onSender)};
        // The trailing null is not an item: the menu counts three.
        auto* pop = UIPopMenuLayer::create(items[0], items[1], items[2], nullptr);
        scene->addChild(pop, 10);
        return pop;
    }
    std::vector<engine::MenuItem*> items;
};

TEST_F(PopMenu, SizeFollowsTheItemsWithTheirMarginsAndTheyStackInTheMiddle) {
    auto* pop = makeMenu();
    EXPECT_FALSE(pop->isVisible());
    EXPECT_EQ(pop->itemCount(), 3);
    // The expected size is the widest item plus 20 and the sum of the heights plus 40. Items of
    // 60, 80 and 40 by 20 would give 100 by 100.
    auto sizeFor = [&](const std::vector<engine::MenuItem*>& list) {
        float width = 0, height = 0;
        for (auto* item : list) {
            width = std::max(width, item->contentSize().width);
            height += item->contentSize().height;
        }
        return Size{width + 20, height + 40};
    };
    EXPECT_EQ(pop->contentSize(), sizeFor(items));
    // The body sits inside the 1.5-point border that a 1-point border becomes.
    EXPECT_EQ(pop->getInnerContentSize(),
              (Size{pop->contentSize().width - 3, pop->contentSize().height - 3}));

    // The gaps come out of the 40 points of spare height: with three items two gaps take 10, which
    // leaves 15 above the column and 15 below.
    pop->showPoint({600, 400});
    // Top to bottom, 5 points apart, the column centred on the panel.
    Rect first = worldRect(items[0]), second = worldRect(items[1]), third = worldRect(items[2]);
    EXPECT_FLOAT_EQ(first.minY() - second.maxY(), 5);
    EXPECT_FLOAT_EQ(second.minY() - third.maxY(), 5);
    Rect panel = worldRect(pop);
    EXPECT_FLOAT_EQ(second.midX(), panel.midX());
    EXPECT_FLOAT_EQ((first.maxY() + third.minY()) / 2, panel.midY());

    // Grows while open: a wider item widens it and adds its height.
    auto* wide = MenuItemFont::create("查看对方的全部装备");
    pop->addMenuItem(wide);
    // The test's own list is kept in step by hand, since sizeFor() measures that list and not the
    // menu.
    items.push_back(wide);
    EXPECT_EQ(pop->itemCount(), 4);
    EXPECT_EQ(pop->contentSize(), sizeFor(items));
    // The z-order continues the zero-based count, so the fourth item gets 3.
    EXPECT_EQ(wide->zOrder(), 3);

    pop->removeMenuItem(items[1]);
    EXPECT_EQ(pop->itemCount(), 3);
    // Removal must shrink the panel again, both in height and, if the widest item went, in width.
    EXPECT_EQ(pop->contentSize(), sizeFor({items[0], items[2], wide}));
    EXPECT_EQ(items[1]->parent(), nullptr);
}

// A point to open at and the direction expected on each axis; the two axes are decided separately.
struct Placement {
    const char* where;
    Vec2 point;
    bool right;  // opens to the right of the point
    bool up;     // opens upwards
};

TEST_F(PopMenu, OpensLeftAndDownUnlessThereIsNoRoom) {
    const Placement cases[] = {
        {"middle", {600, 400}, false, false},
        {"near the left edge", {20, 400}, true, false},
        {"near the bottom", {600, 20}, false, true},
        {"bottom left corner", {20, 20}, true, true},
        {"near the right edge", {950, 400}, false, false},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.where);
        // Each case gets a fresh menu, because the loop removes the last one from the scene.
        auto* pop = makeMenu();
        pop->showPoint(c.point);
        EXPECT_TRUE(pop->isVisible());
        Size size = pop->contentSize();
        Rect box = worldRect(pop);
        // Opening left puts the right edge on the point, opening right the left edge. At x = 600 a
        // menu 100 wide starts at 500; at x = 20 it would start at -80, so it opens right and
        // starts at 20.
        EXPECT_FLOAT_EQ(box.minX(), c.right ? c.point.x : c.point.x - size.width);
        EXPECT_FLOAT_EQ(box.minY(), c.up ? c.point.y : c.point.y - size.height);
        pop->removeFromParent();
    }
}

TEST_F(PopMenu, AnItemTellsItsTargetAndNothingBeneath) {
    auto* pop = makeMenu();
    pop->showPoint({600, 400});
    tap(centreOf(items[1]));
    ASSERT_EQ(listener->senders.size(), 1u);
    EXPECT_EQ(listener->senders[0], items[1]);
    EXPECT_EQ(floor->touches, 0);
    EXPECT_EQ(pop->parent(), scene) << "an item alone does not close the pop-up";
}

TEST_F(PopMenu, AnItemMayCloseThePopUpFromItsCallback) {
    auto* pop = makeMenu();
    // The callback belongs to an item inside the menu, so it holds the menu weakly; a strong
    // reference would make a cycle and keep it alive.
    engine::WeakRef<UIPopMenuLayer> weak(pop);
    items[0]->setCallback([weak](engine::MenuItem*) {
        if (auto open = weak.lock()) open->removeFromParent();
    });
    pop->showPoint({600, 400});
    tap(centreOf(items[0]));
    // The menu leaves the scene at once but is freed by the next frame, so the plain pointer is
    // read before frame() and only the weak one after it.
    EXPECT_EQ(pop->parent(), nullptr);
    frame();
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(PopMenu, MarginTapIsKeptAndOutsideTapClosesItAndGoesOn) {
    auto* pop = makeMenu();
    pop->showPoint({600, 400});
    Rect box = worldRect(pop);
    // Four points below the top edge falls within the 15 points left free above the column.
    tap({box.midX(), box.maxY() - 4});  // above the first item, inside the panel
    EXPECT_EQ(floor->touches, 0);
    EXPECT_EQ(pop->parent(), scene);
    EXPECT_TRUE(listener->senders.empty());

    engine::WeakRef<UIPopMenuLayer> weak(pop);
    tap({100, 100});
    EXPECT_EQ(pop->parent(), nullptr);
    EXPECT_EQ(floor->touches, 1) << "the tap that closes the pop-up still reaches what is beneath";
    frame();
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(PopMenu, HiddenItTakesNothingAndStays) {
    auto* pop = makeMenu();
    // Only the position is set; without showPoint() the menu stays invisible, and an outside tap
    // must not close it.
    pop->setPosition(600, 400);
    tap({100, 100});
    tap({610, 390});  // where it would be
    EXPECT_EQ(floor->touches, 2);
    EXPECT_EQ(pop->parent(), scene);
    EXPECT_TRUE(listener->senders.empty());
}

}  // namespace
}  // namespace panels::test
