// The details panel: where it opens, tall tips that scroll, outside taps that tell the owner and
// go on, and a panel added as a plain child.
#include <gtest/gtest.h>

#include "base/GameLabelTTF.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "engine/widgets/ScrollView.h"
#include "game/shell/ShellFixture.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// Creates details panels at chosen points and checks which corner they hang from, how tall they
// grow, and what they tell their owner. The owner is the callback given to create(): recorder()
// supplies one that adds the sender and event of each call to `told`. Placement is settled in
// create(), so those tests read it without showing the panel. The tap tests first put the panel
// into the scene, the layer manager or a plain node, and then look at `told`.
class DetailsPanel : public ShellTest {
protected:
    // Each handler made here writes to the same list. The senders are kept as bare pointers, for
    // comparison only.
    GameDetailsInfoLayer::CloseHandler recorder() {
        return [this](engine::Ref* sender, uint32_t event) { told.emplace_back(sender, event); };
    }
    // Each round adds one line, so the count sets the height: 17 lines outgrow the room on either
    // side of a point, and 40 outgrow the window.
    std::string tallText(int lines) const {
        std::string text;
        for (int i = 0; i < lines; ++i) text += "攻击+10<br>";
        return text;
    }
    std::vector<std::pair<engine::Ref*, uint32_t>> told;
};

TEST_F(DetailsPanel, ItOpensBesideThePointAndStaysInsideTheWindow) {
    struct Case {
        engine::Vec2 point;
        engine::Vec2 anchor;
    };
    // Made only to learn the height. The cases below use the same text and width, so `h` holds for
    // them all.
    GameDetailsInfoLayer* probe = GameDetailsInfoLayer::create(nullptr, {0, 0}, "青锋剑<br>攻击+10", 310, 23);
    float h = probe->contentSize().height;
    ASSERT_EQ(h, probe->label()->contentSize().height + 32);
    // The panel is 310 wide and the window 960. From x 650 it ends exactly at 960 and still opens
    // to the right; from 651 it would end at 961, so it turns to the left.
    const Case cases[] = {
        {{100, 600}, {0, 1}},  // near the top: hangs below the point
        {{100, 10}, {0, 0}},   // near the bottom: stands above it
        {{800, 600}, {1, 1}},  // near the right edge: opens to the left
        {{650, 300}, {0, 1}},  // exactly room enough to the right
        {{651, 300}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x);
        GameDetailsInfoLayer* tip =
            GameDetailsInfoLayer::create(nullptr, c.point, "青锋剑<br>攻击+10", 310, 23);
        EXPECT_EQ(tip->anchorPoint(), c.anchor);
        EXPECT_EQ(tip->position(), c.point);
        EXPECT_EQ(tip->contentSize(), (engine::Size{310, h}));
        EXPECT_EQ(tip->closeButton(), nullptr) << "no owner, no close button";
    }
    // A tip taller than the room both above and below the point opens around it.
    std::string text = tallText(17);
    GameDetailsInfoLayer* mid = GameDetailsInfoLayer::create(nullptr, {100, 200}, text, 310, 23);
    float height = mid->contentSize().height;
    ASSERT_GT(height, 200);
    ASSERT_GT(height, 640 - 200);
    // This anchor puts the lower edge at y 0, on the bottom of the window. A height of 500, for
    // example, gives 0.4, and 0.4 of 500 is the 200 below the point.
    EXPECT_FLOAT_EQ(mid->anchorPoint().y, 200 / height);
}

TEST_F(DetailsPanel, TheAreaFormKeepsInsideItsArea) {
    engine::Size area{400, 300};
    // The area takes the place of the window: 100 + 310 is 410, beyond 400, so the panel opens to
    // the left. From 90 it ends exactly at 400 and opens to the right.
    GameDetailsInfoLayer* right = GameDetailsInfoLayer::create(recorder(), {100, 250}, "宝石", area, 23);
    EXPECT_EQ(right->anchorPoint(), (engine::Vec2{1, 1}));
    EXPECT_FLOAT_EQ(right->contentSize().width, 310);
    ASSERT_NE(right->closeButton(), nullptr);
    // In this form the button sits right on the upper corner. The form without an area sets it 10
    // in and 10 down.
    EXPECT_EQ(right->closeButton()->position(), (engine::Vec2{310, right->contentSize().height}));
    GameDetailsInfoLayer* left = GameDetailsInfoLayer::create(recorder(), {90, 20}, "宝石", area, 23);
    EXPECT_EQ(left->anchorPoint(), (engine::Vec2{0, 0}));
}

TEST_F(DetailsPanel, AnOutsideTapTellsTheOwnerOnceAndReachesWhatIsBeneath) {
    auto* beneath = TapCounter::create(5);
    // Drawn under the tip, so a tap gets here only if the tip lets it go.
    scene()->addChild(beneath, -1);
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(recorder(), {100, 600}, "青锋剑", 310, 23);
    scene()->addChild(tip, 10);
    ASSERT_NE(tip->closeButton(), nullptr);
    EXPECT_EQ(tip->getChildByTag(GameDetailsInfoLayer::kCloseButtonTag), tip->closeButton());
    EXPECT_EQ(tip->closeButton()->position(), (engine::Vec2{300, tip->contentSize().height - 10}));

    // The tip hangs from (100, 600) and reaches x 410, so this point lies inside it, 10 below the
    // top.
    tap({150, 590});
    EXPECT_TRUE(told.empty()) << "a tap on the tip";
    EXPECT_EQ(beneath->touches, 0) << "is kept by the tip";

    tap({800, 100});
    ASSERT_EQ(told.size(), 1u);
    // The close button is named as the sender although it was not tapped. An owner tells an
    // outside tap from a real press by the event alone.
    EXPECT_EQ(told[0].first, tip->closeButton());
    EXPECT_EQ(told[0].second, GameDetailsInfoLayer::kOutsideTapEvent);
    EXPECT_EQ(beneath->touches, 1);

    tip->setVisible(false);
    tap({800, 100});
    EXPECT_EQ(told.size(), 1u) << "a hidden tip reports nothing";
}

TEST_F(DetailsPanel, TheCloseButtonTellsTheOwner) {
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(recorder(), {100, 600}, "青锋剑", 310, 23);
    GameLayerManager::addLayer(tip, false);
    engine::Node* close = tip->closeButton();
    // The middle of the button is given in its own space and must be turned into a window point
    // for the tap.
    tap(close->convertToWorldSpace({close->contentSize().width / 2, close->contentSize().height / 2}));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0], (std::pair<engine::Ref*, uint32_t>{close, engine::Control::kTouchUpInside}));
}

TEST_F(DetailsPanel, ATipTallerThanTheWindowScrollsAndReportsNoOutsideTaps) {
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(recorder(), {100, 600}, tallText(40), 310, 23);
    scene()->addChild(tip, 10);
    EXPECT_TRUE(tip->scrolls());
    // The height stops at 590, which is 50 less than the window, and the scrolling part inside is
    // 24 shorter, 566.
    EXPECT_FLOAT_EQ(tip->contentSize().height, 640 - 50);
    // The label sits in the view's inner container, so the view is two parents up.
    auto* view = dynamic_cast<engine::ScrollView*>(tip->label()->parent()->parent());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewSize(), (engine::Size{310, 590 - 24}));
    // A negative offset that shows the first line: a label of height 900 would give 566 - 900 =
    // -334, which lines its top up with the top of the view.
    EXPECT_FLOAT_EQ(view->contentOffset().y, view->viewSize().height - tip->label()->contentSize().height);
    // The same point counts as an outside tap for a short tip; a scrolling one stays silent.
    tap({800, 100});
    EXPECT_TRUE(told.empty());
}

TEST_F(DetailsPanel, APanelAddedAsAChildIsPlacedInItsParentsSpace) {
    auto* screen = engine::Layer::create();
    scene()->addChild(screen, 5);
    auto* box = engine::Node::create();
    box->setPosition(200, 100);
    screen->addChild(box);
    // 700 + 310 passes 960, so the tip opens to the left. That is settled from the point as given,
    // before the tip has a parent.
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(recorder(), {700, 300}, "青锋剑", 310, 23);
    box->addChild(tip);
    EXPECT_EQ(tip->anchorPoint(), (engine::Vec2{1, 1}));
    // Spans 390..700 across in the box, that is 590..900 in the world, and hangs below y 400.
    tap({600, 390});
    EXPECT_TRUE(told.empty());
    // 580 is 10 beyond the left edge at 590, while the tap before was 10 inside it. Without the
    // box's offset of (200, 100) the tip's top would be at y 300, and the first tap would wrongly
    // count as outside.
    tap({580, 390});
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace game::test
