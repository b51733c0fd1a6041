/*
 * Checks how menus lay out their items, which menu gets a tap, and how several kinds of item look
 * while pressed and after release. Items report to a shared chooser that records them in the order
 * they were chosen, so a test can compare both the items and their sequence. Layout tests compute
 * edges or centres from item sizes and gaps, while touch tests either tap or send the touch phases
 * one at a time to look at the state between them.
 */
#include <vector>

#include "common/menus/GameGeneralHeadMenuItem.h"
#include "common/menus/GameListItemLayer.h"
#include "common/menus/GameMenuItemEmoticon.h"
#include "common/menus/GameMenuItemImage.h"
#include "common/menus/GameMenuItemRect.h"
#include "game/views/ViewsTest.h"
#include "ui/GameTouchMenu.h"

namespace views::test {
namespace {

using engine::Vec2;

// Remembers which items were chosen.
class Chooser : public engine::Ref {
public:
    // engine::create needs an init() to call; there is nothing here that can fail.
    bool init() { return true; }
    void onItem(engine::MenuItem* item) { chosen.push_back(item); }
    // Plain pointers, good for comparing with items that are still alive; the list owns nothing.
    std::vector<engine::MenuItem*> chosen;
};

class MenuTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // Held by a RefPtr for the length of the test, because the items are handed just a raw
        // pointer to it.
        chooser = engine::create<Chooser>();
    }
    // A menu of the given size placed by its corner at `corner`, on the scene.
    GameTouchMenu* placedMenu(engine::Size size, Vec2 anchor, Vec2 at,
                              const std::vector<engine::MenuItem*>& items) {
        auto* menu = GameTouchMenu::create(items);
        menu->setContentSize(size);
        // With the anchor taken into account, the menu's anchor point is what lands on `at`, not
        // always its lower-left corner.
        menu->setIgnoreAnchorPointForPosition(false);
        menu->setAnchorPoint(anchor);
        menu->setPosition(at);
        scene->addChild(menu);
        return menu;
    }
    GameMenuItemRect* rect(int value, float w = 40, float h = 20) {
        return GameMenuItemRect::create(value, w, h, chooser.get(), &Chooser::onItem);
    }
    // The bounding box is in the parent's coordinates and includes the scale, so an item 20 high
    // at scale 2 counts as 40.
    static float top(engine::Node* item) { return item->boundingBox().maxY(); }
    static float left(engine::Node* item) { return item->boundingBox().minX(); }

    engine::RefPtr<Chooser> chooser;
};

// The first item's top lies at anchorY times 300, and each further top is one item height plus the
// gap away, using the height of the item before. Anchor 1 gives 300, 300 - 30 = 270 and 270 - 50 =
// 220. Anchor 0.5 also runs downwards, while 0.2 and 0 run upwards: 60, 60 + 30 = 90, 90 + 50 =
// 140.
TEST_F(MenuTest, VerticalLayoutByAnchorStacksFromTheTopOrTheBottomEdge) {
    struct Case {
        float anchorY;
        std::vector<float> tops;
    };
    // Heights 20, 40 (20 at scale 2) and 20, gap 10; the menu is 300 high.
    for (const Case& c : {Case{1, {300, 270, 220}}, Case{0.5f, {150, 120, 70}}, Case{0.2f, {60, 90, 140}},
                          Case{0, {0, 30, 80}}}) {
        auto* a = rect(0);
        auto* b = rect(1);
        auto* d = rect(2);
        b->setScaleY(2);
        auto* menu = placedMenu({40, 300}, {0, c.anchorY}, {0, 0}, {a, b, d});
        menu->alignItemsVerticallyByAnchor(10);
        EXPECT_FLOAT_EQ(top(a), c.tops[0]) << c.anchorY;
        EXPECT_FLOAT_EQ(top(b), c.tops[1]) << c.anchorY;
        EXPECT_FLOAT_EQ(top(d), c.tops[2]) << c.anchorY;
        EXPECT_FLOAT_EQ(left(a), 0);
        // Each case builds a new menu, so the old one leaves the scene first.
        menu->removeFromParent();
    }
}

// The first left edge lies at anchorX times 300, and each step is the width of the item before
// plus the gap. Anchor 0.2 gives 60, 60 + 50 = 110 and 110 + 70 = 180; anchor 1 steps the other
// way through 300, 250 and 180.
TEST_F(MenuTest, HorizontalLayoutByAnchorRunsRightOrLeftFromTheAnchor) {
    struct Case {
        float anchorX;
        std::vector<float> lefts;
    };
    // Widths 40, 60 and 40, gap 10; the menu is 300 wide.
    for (const Case& c : {Case{0, {0, 50, 120}}, Case{0.2f, {60, 110, 180}}, Case{1, {300, 250, 180}}}) {
        auto* a = rect(0);
        auto* b = rect(1, 60);
        auto* d = rect(2);
        auto* menu = placedMenu({300, 40}, {c.anchorX, 1}, {0, 0}, {a, b, d});
        menu->alignItemsHorizontallyByAnchor(10);
        EXPECT_FLOAT_EQ(left(a), c.lefts[0]) << c.anchorX;
        EXPECT_FLOAT_EQ(left(b), c.lefts[1]) << c.anchorX;
        EXPECT_FLOAT_EQ(left(d), c.lefts[2]) << c.anchorX;
        EXPECT_FLOAT_EQ(a->position().y, 0);
        menu->removeFromParent();
    }
}

// The counts {2, 1} put the first two items in one column and the third in the next. Items are 40
// x 20, the wide spacing separates items within a column and the narrow one separates columns.
// With 10 and 5 the heights step from 45 to 45 - 30 = 15, and the columns from -25 to -25 + 45 =
// 20.
TEST_F(MenuTest, ColumnsTakeTheirCountsInChildOrderWithSettableSpacings) {
    struct Case {
        float wide, narrow;
        std::vector<Vec2> at;  // item centres, relative to the menu's half height
    };
    // The second case makes the narrow spacing the larger one, so swapping the two setters would
    // show: the step down is 20 + 40 = 60 and the step across 40 + 55 = 95.
    for (const Case& c :
         {Case{10, 5, {{-25, 45}, {-25, 15}, {20, 20}}}, Case{40, 55, {{-40, 95}, {-40, 35}, {55, 20}}}}) {
        std::vector<engine::MenuItem*> items{rect(0), rect(1), rect(2), rect(3)};
        auto* menu = placedMenu({400, 640}, {0.5f, 0.5f}, {480, 320}, items);
        menu->setWideSpacing(c.wide);
        menu->setNarrowSpacing(c.narrow);
        menu->alignItemsInRows({2, 1});
        for (int i = 0; i < 3; ++i) {
            // Expected centres are written from the half height up, so 320, half of 640, is taken
            // off each y.
            EXPECT_EQ(items[i]->position(), c.at[i] - Vec2(0, 320)) << c.wide << " item " << i;
        }
        // The counts add up to three, so the fourth item is not placed and keeps its initial
        // position.
        EXPECT_EQ(items[3]->position(), Vec2(0, 0)) << "an item beyond the counts stays where it was";
        menu->removeFromParent();
    }
}

TEST_F(MenuTest, TheChosenPriorityDecidesWhichOfTwoOverlappingMenusTakesATap) {
    auto* low = rect(1, 100, 100);
    auto* high = rect(2, 100, 100);
    auto* first = GameTouchMenu::create(low, nullptr);
    auto* second = GameTouchMenu::create(high);
    for (auto* menu : {first, second}) {
        menu->setPosition(0, 0);
        scene->addChild(menu);
    }
    // Both items cover the same square and both menus sit at the origin, so the menus' order alone
    // decides who gets the tap.
    low->setPosition(200, 200);
    high->setPosition(200, 200);
    EXPECT_EQ(first->items().size(), 1u) << "a null ends the list";
    tap({200, 200});
    EXPECT_EQ(chooser->chosen, std::vector<engine::MenuItem*>{high}) << "the newer menu first among equals";
    // The lower number is served first, so the older menu now comes before the newer one, which
    // keeps its default priority.
    first->setRegisterWithTouchDispatcher(-130);
    tap({200, 200});
    EXPECT_EQ(chooser->chosen.back(), low);
    EXPECT_EQ(low->getValue(), 1);
}

TEST_F(MenuTest, AListRowKeepsItsHighlightAfterReleaseUntilAnotherRowOfItsMenuIsChosen) {
    auto* a = GameListItemLayer::create(11, {40, 20, 10, 255}, {300, 50}, chooser.get(), &Chooser::onItem);
    auto* b = GameListItemLayer::create(12, {40, 20, 10, 255}, {300, 50}, chooser.get(), &Chooser::onItem);
    auto* other =
        GameListItemLayer::create(13, {40, 20, 10, 255}, {300, 50}, chooser.get(), &Chooser::onItem);
    auto* menu = GameTouchMenu::create(a, b);
    menu->setPosition(0, 0);
    a->setPosition(200, 300);
    b->setPosition(200, 200);
    scene->addChild(menu);
    auto* otherMenu = GameTouchMenu::create(other);
    otherMenu->setPosition(0, 0);
    other->setPosition(700, 300);
    scene->addChild(otherMenu);

    // The row in the other menu is chosen first, so it already has a highlight that the later taps
    // could wrongly remove.
    tap({700, 300});
    tap({200, 300});
    EXPECT_TRUE(a->hasHighlight()) << "the highlight outlasts the touch";
    // The highlight and the pressed state are separate: release ends the second and leaves the
    // first.
    EXPECT_FALSE(a->isSelected());
    engine::Node* mark = a->getChildByTag(GameListItemLayer::kHighlightTag);
    EXPECT_FLOAT_EQ(mark->boundingBox().size.width, 300);
    EXPECT_FLOAT_EQ(mark->boundingBox().size.height, 50);
    EXPECT_EQ(a->background()->contentSize(), (engine::Size{300, 50}));

    tap({200, 200});
    EXPECT_FALSE(a->hasHighlight());
    EXPECT_TRUE(b->hasHighlight());
    EXPECT_TRUE(other->hasHighlight()) << "another menu's rows keep theirs";
    // Choosing the highlighted row again reports it once more but must not add a second highlight.
    tap({200, 200});
    EXPECT_EQ(b->childrenCount(), 2) << "one colour layer, one highlight";
    ASSERT_EQ(chooser->chosen.size(), 4u);
    // The taps went to the other menu's row, a, b and b, so index 1 is the row with id 11.
    EXPECT_EQ(static_cast<GameListItemLayer*>(chooser->chosen[1])->getId(), 11);
}

TEST_F(MenuTest, APortraitWearsTheSelectionFrameWhilePressedAndIsDisabledWithoutACallback) {
    auto* head = GameGeneralHeadMenuItem::create(77, "zhangsan", chooser.get(), &Chooser::onItem);
    // A null callback makes this portrait disabled from the start.
    auto* still = GameGeneralHeadMenuItem::create(78, "", nullptr);
    auto* menu = GameTouchMenu::create(head, still);
    menu->setPosition(0, 0);
    head->setPosition(200, 200);
    still->setPosition(500, 200);
    scene->addChild(menu);
    EXPECT_EQ(head->contentSize(), (engine::Size{100, 100}));
    EXPECT_EQ(head->getId(), 77);

    // The phases are sent by hand because the frame exists only between press and release, where a
    // complete tap would leave nothing to inspect.
    engine::Touch touch(1, {200, 200});
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(&touch);
    ASSERT_NE(head->getChildByTag(GameGeneralHeadMenuItem::kSelectionTag), nullptr);
    // The touch has not left the portrait, so the release still counts as a choice.
    touches.touchMoved(&touch);
    touches.touchEnded(&touch);
    EXPECT_EQ(head->getChildByTag(GameGeneralHeadMenuItem::kSelectionTag), nullptr);
    EXPECT_EQ(chooser->chosen, std::vector<engine::MenuItem*>{head});

    EXPECT_FALSE(still->isEnabled());
    tap({500, 200});
    // A disabled portrait neither keeps a frame nor adds to the choices, which stay at the one
    // made before.
    EXPECT_EQ(still->getChildByTag(GameGeneralHeadMenuItem::kSelectionTag), nullptr);
    EXPECT_EQ(chooser->chosen.size(), 1u);
}

TEST_F(MenuTest, APressedEmoticonShowsAnEnlargedPreviewBesideThePicker) {
    auto* picker = engine::Node::create();
    picker->setContentSize({300, 200});
    picker->setPosition(400, 100);
    scene->addChild(picker);
    auto* smile = GameMenuItemEmoticon::create(7, chooser.get(), &Chooser::onItem);
    auto* menu = GameTouchMenu::create(smile);
    menu->setPosition(0, 0);
    smile->setPosition(100, 100);
    picker->addChild(menu);
    // The emoticon sits at (100, 100) inside the picker, and the touch needs the same point in
    // world coordinates.
    Vec2 onSmile = picker->convertToWorldSpace({100, 100});
    EXPECT_EQ(smile->getNumber(), 7);

    engine::Touch touch(1, onSmile);
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(&touch);
    // The preview is a child of the picker, not of the emoticon or its menu, so it is looked up
    // there and its position is in the picker's coordinates.
    engine::Node* preview = picker->getChildByTag(GameMenuItemEmoticon::kPreviewTag);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->contentSize(), (engine::Size{120, 120}));
    // Its top-right corner ten points left of the picker, level with the picker's top.
    EXPECT_EQ(preview->boundingBox().origin + Vec2(120, 120), Vec2(-10, 200));
    auto sprites = preview->children();
    bool enlarged = false;
    // The enlarged picture is found by its looks: scale 2 and centred at (60, 60), the middle of
    // the 120 x 120 preview. One matching child is enough.
    for (auto& child : sprites) enlarged |= child->scale() == 2 && child->position() == Vec2(60, 60);
    EXPECT_TRUE(enlarged);

    touch.moveTo(onSmile + Vec2(100, 0));  // off the emoticon
    touches.touchMoved(&touch);
    EXPECT_EQ(picker->getChildByTag(GameMenuItemEmoticon::kPreviewTag), nullptr);
    // Coming back with the same touch shows the preview again, and releasing there still chooses
    // the emoticon.
    touch.moveTo(onSmile);
    touches.touchMoved(&touch);
    EXPECT_NE(picker->getChildByTag(GameMenuItemEmoticon::kPreviewTag), nullptr);
    touches.touchEnded(&touch);
    EXPECT_EQ(picker->getChildByTag(GameMenuItemEmoticon::kPreviewTag), nullptr);
    EXPECT_EQ(chooser->chosen, std::vector<engine::MenuItem*>{smile});

    // A cancelled touch clears the preview as a release does, but chooses nothing, so the count
    // stays at 1.
    touches.touchBegan(&touch);
    touches.touchCancelled(&touch);
    EXPECT_EQ(picker->getChildByTag(GameMenuItemEmoticon::kPreviewTag), nullptr);
    EXPECT_EQ(chooser->chosen.size(), 1u);
}

TEST_F(MenuTest, TheMenuButtonCarriesAShadowedCaption) {
    auto* button = GameMenuItemImage::createWithLabel("背包", chooser.get(), &Chooser::onItem);
    EXPECT_EQ(button->contentSize(), (engine::Size{88, 56}));
    EXPECT_EQ(button->getLabelText(), "背包");
    auto* caption = dynamic_cast<engine::Label*>(button->getChildByTag(GameMenuItemImage::kCaptionTag));
    ASSERT_NE(caption, nullptr);
    // Centred across the width of 88, and 4 points above the middle of the height of 56.
    EXPECT_EQ(caption->position(), Vec2(44, 32));
    int shadows = 0;
    for (auto& child : button->children()) {
        auto* label = dynamic_cast<engine::Label*>(child.get());
        // A shadow is another label with the same text, gray, moved 1.5 points right and 1.5 down
        // from (44, 32), and with a lower z order so that it is drawn behind the caption.
        if (label && label != caption && label->string() == "背包" &&
            label->position() == Vec2(45.5f, 30.5f) && label->color() == engine::Color3B{166, 166, 166} &&
            label->zOrder() < caption->zOrder())
            ++shadows;
    }
    // Exactly one, so a caption without a shadow fails, and so does a doubled one.
    EXPECT_EQ(shadows, 1);
}

}  // namespace
}  // namespace views::test
