// The drop-down box by real taps: opening below and above, picking, the arrow, outside taps.
#include "engine/render/SpriteFrameCache.h"
#include "game/panels/PanelsTest.h"
#include "ui/UIButtonObject.h"
#include "ui/UISelectBox.h"

namespace panels::test {
namespace {

using engine::Color3B;
using engine::Rect;
using engine::Vec2;

// Works the drop-down through its whole cycle: a tap on the box opens the panel, and a tap on an
// option records the choice, copies its text and colour to the caption, tells the target and
// closes the panel. The same choice can be made by code, which changes the caption but calls
// nobody. makeBox() keeps the options in a list, so tests can compare the chosen option by pointer
// as well as by index. An index of -1 goes with a null chosen option and means that nothing is
// chosen.
class SelectBox : public PanelsTest {
protected:
    // A box in the middle of the window with three short options, the second one green.
    UISelectBox* makeBox() {
        auto* box = UISelectBox::create(engine::Sprite::create("ui/UI_16.png"),
                                        engine::SpriteFrameCache::instance().spriteFrameByName("UI_10.png"),
                                        listener.get(), &Listener::onSender);
        box->setPosition(480, 320);
        scene->addChild(box);
        options = {UIOption::create("1", "青龙", "Helvetica", 20),
                   UIOption::create("2", "白虎", "Helvetica", 20),
                   UIOption::create("3", "朱雀", "Helvetica", 20)};
        // A colour of its own lets a test see that the caption takes over the option's colour and
        // not just its text.
        options[1]->setColor({0, 255, 0});
        for (auto* option : options) box->addOption(option);
        return box;
    }
    static float arrowRotation(UISelectBox* box) { return box->getSwitchSprite()->rotation(); }
    // Open means that the box is switched on and its panel is visible; either one being off counts
    // as closed.
    static bool isOpen(UISelectBox* box) { return box->isOn() && box->getPanel()->isVisible(); }

    std::vector<UIOption*> options;
};

TEST_F(SelectBox, NewBoxPromptsWithItsPanelClosed) {
    auto* box = makeBox();
    EXPECT_EQ(box->getCaption()->string(), "请选择");
    EXPECT_EQ(box->getIndex(), -1);
    EXPECT_EQ(box->getSelectLabel(), nullptr);
    EXPECT_FALSE(box->isOn());
    EXPECT_FALSE(box->getPanel()->isVisible());
    EXPECT_EQ(arrowRotation(box), 0);
    // Caption at the left margin, arrow against the right one, both on the middle line.
    Rect frame = worldRect(box);
    EXPECT_FLOAT_EQ(worldRect(box->getCaption()).minX(), frame.minX() + 10);
    EXPECT_FLOAT_EQ(worldRect(box->getSwitchSprite()).maxX(), frame.maxX() - 10);
    EXPECT_FLOAT_EQ(worldRect(box->getCaption()).midY(), frame.midY());
    // Tapping an option of a closed panel does nothing.
    tap(centreOf(options[0]));
    EXPECT_TRUE(listener->senders.empty());
    EXPECT_EQ(box->getIndex(), -1);
}

TEST_F(SelectBox, OpensBelowAndPickingShowsTheOptionAndTellsTheTarget) {
    auto* box = makeBox();
    tap(centreOf(box));
    ASSERT_TRUE(isOpen(box));
    EXPECT_EQ(arrowRotation(box), 180);

    Rect frame = worldRect(box), panel = worldRect(box->getPanel());
    // The panel hangs directly from the box, its top edge on the box's bottom edge.
    EXPECT_FLOAT_EQ(panel.maxY(), frame.minY());
    EXPECT_FLOAT_EQ(panel.minX(), frame.minX());
    float widest = 0, heights = 0;
    for (auto* option : options) {
        widest = std::max(widest, option->contentSize().width);
        heights += option->contentSize().height;
    }
    // This guards the next check: the options must be narrow enough that the panel's width can
    // only come from the box.
    ASSERT_LT(widest + 10, frame.size.width);
    EXPECT_FLOAT_EQ(panel.size.width, frame.size.width) << "never narrower than the box";
    EXPECT_FLOAT_EQ(panel.size.height, heights + 40);

    tap(centreOf(options[1]));
    EXPECT_EQ(box->getIndex(), 1);
    EXPECT_EQ(box->getSelectLabel(), options[1]);
    EXPECT_EQ(box->getCaption()->string(), "白虎");
    EXPECT_EQ(box->getCaption()->color(), (Color3B{0, 255, 0}));
    EXPECT_FALSE(isOpen(box));
    EXPECT_EQ(arrowRotation(box), 0);
    ASSERT_EQ(listener->senders.size(), 1u);
    // The sender is the option picked, not the box.
    EXPECT_EQ(listener->senders[0], options[1]);
    // Neither the opening tap nor the picking tap gets through to the floor.
    EXPECT_EQ(floor->touches, 0);
}

TEST_F(SelectBox, AnOpenOptionComesBeforeAControlBeneathIt) {
    auto* box = makeBox();
    tap(centreOf(box));
    // A button of the window, registered after the box, right under the first option.
    auto* button = UIButtonObject::createDefault(listener.get(), &Listener::onEvent);
    button->setPosition(centreOf(options[0]));
    scene->addChild(button);
    // Both controls lie under this point, and the button came later; the open option must still
    // win, and alone.
    tap(centreOf(options[0]));
    ASSERT_EQ(listener->senders.size(), 1u);
    EXPECT_EQ(listener->senders[0], options[0]);
    EXPECT_EQ(box->getIndex(), 0);
    // Closed, the option is gone and the button gets the tap.
    tap(centreOf(options[0]));
    ASSERT_EQ(listener->senders.size(), 2u);
    // The listener gathers both kinds of callback in one list, so the button's call is simply the
    // second entry.
    EXPECT_EQ(listener->senders[1], button);
}

TEST_F(SelectBox, OpensAboveAndWidensForWideOptions) {
    auto* box = makeBox();
    auto* wide = UIOption::create("4", "这一项比盒子本身宽得多了", "Helvetica", 20);
    box->addOption(wide);
    box->setPanelAlign(UISelectBox::kPanelAbove);
    // The earlier setting must survive, so the panel still opens above.
    box->setPanelAlign(7);  // not an alignment: nothing changes
    tap(centreOf(box));
    ASSERT_TRUE(isOpen(box));
    Rect frame = worldRect(box), panel = worldRect(box->getPanel());
    EXPECT_FLOAT_EQ(panel.minY(), frame.maxY());
    EXPECT_FLOAT_EQ(panel.minX(), frame.minX());
    // With 10 points of margin added, the option must be wider than the box, or the width check
    // below would prove nothing.
    ASSERT_GT(wide->contentSize().width + 10, frame.size.width);
    EXPECT_FLOAT_EQ(panel.size.width, wide->contentSize().width + 10);

    tap(centreOf(wide));
    // The option was added after the three from makeBox(), so its index is 3.
    EXPECT_EQ(box->getIndex(), 3);
    EXPECT_EQ(box->getCaption()->string(), "这一项比盒子本身宽得多了");
}

TEST_F(SelectBox, OutsideTapsLeaveItOpenAndOnlyTheBoxClosesIt) {
    auto* box = makeBox();
    tap(centreOf(box));
    tap({50, 600});
    // Three points above the panel's lower edge there is only margin. Unlike the pop-up menu's
    // margin, it lets the tap through, which makes this the second touch on the floor.
    tap({worldRect(box->getPanel()).midX(), worldRect(box->getPanel()).minY() + 3});  // the panel's margin
    EXPECT_TRUE(isOpen(box));
    EXPECT_EQ(floor->touches, 2) << "the taps go on to what lies beneath";
    tap(centreOf(box));
    EXPECT_FALSE(isOpen(box));
    EXPECT_EQ(arrowRotation(box), 0);
    // Closing by the box is not a pick: no callback is made and the index stays -1.
    EXPECT_TRUE(listener->senders.empty());
    EXPECT_EQ(box->getIndex(), -1);

    // Disabled while closed, the box must ignore the tap that would otherwise open it.
    box->setEnabled(false);
    tap(centreOf(box));
    EXPECT_FALSE(isOpen(box));
}

TEST_F(SelectBox, ChoosingByCodeTellsNobody) {
    auto* box = makeBox();
    // With three options the valid indexes are 0 to 2, so 5 changes nothing, and the prompt stays.
    box->setIndex(5);
    box->setIndex(-1);
    EXPECT_EQ(box->getIndex(), -1);
    EXPECT_EQ(box->getCaption()->string(), "请选择");

    box->setIndex(2);
    EXPECT_EQ(box->getCaption()->string(), "朱雀");
    // The value is text and is matched against the options' values, not their positions: "2"
    // belongs to the option at index 1.
    box->setOptionByValue("2");
    EXPECT_EQ(box->getIndex(), 1);
    // An unknown value keeps the earlier choice rather than clearing it.
    box->setOptionByValue("none");
    EXPECT_EQ(box->getIndex(), 1);

    // Free text belongs to no option, so setting it drops the choice while the caption takes the
    // given text and colour.
    box->setLabelText("任意", {255, 127, 0});
    EXPECT_EQ(box->getIndex(), -1);
    EXPECT_EQ(box->getSelectLabel(), nullptr);
    EXPECT_EQ(box->getCaption()->string(), "任意");
    EXPECT_EQ(box->getCaption()->color(), (Color3B{255, 127, 0}));
    EXPECT_TRUE(listener->senders.empty());
}

TEST_F(SelectBox, RemovingAnOptionKeepsTheChoiceOnTheSameOption) {
    auto* box = makeBox();
    box->setIndex(2);
    // The chosen option stood at index 2 and moves down by one when the first goes. The choice is
    // checked by pointer, since it must follow the option and not the number.
    box->removeOptionByValue("1");
    EXPECT_EQ(box->optionCount(), 2);
    EXPECT_EQ(box->getSelectLabel(), options[2]);
    // Removing the chosen option itself clears the choice; it does not pass to a neighbour.
    box->removeOptionByValue("3");
    EXPECT_EQ(box->getIndex(), -1);
    EXPECT_EQ(box->getSelectLabel(), nullptr);
    // One option is left, so the panel shrinks to that option's height plus the 40 points of
    // margin.
    EXPECT_FLOAT_EQ(box->getPanel()->contentSize().height, options[1]->contentSize().height + 40);
}

TEST_F(SelectBox, CaptionAlignmentsAndMargins) {
    auto* box = makeBox();
    box->setLabelText("甲乙", {255, 255, 255});
    Rect frame = worldRect(box);
    float arrow = box->getSwitchSprite()->contentSize().width;
    // One alignment and margin, with the place where the caption's anchor must end up: 0 is left,
    // 1 centre and 2 right. Left and right keep the margin from the box's edge and from the arrow.
    // Centre uses the room left of the arrow: in a box 200 wide with an arrow of 20, (200 - 10 -
    // 20) / 2 puts it 85 from the left edge.
    struct Case {
        int align;
        float margin;
        float expectX;  // of the caption's anchor
        float anchorX;
    };
    const Case cases[] = {
        {0, 10, frame.minX() + 10, 0},
        {1, 10, frame.minX() + (frame.size.width - 10 - arrow) / 2, 0.5f},
        {2, 10, frame.maxX() - arrow - 10, 1},
        {0, 25, frame.minX() + 25, 0},
        {2, 25, frame.maxX() - arrow - 25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        box->setLabelAlign(c.align);
        // The margin is set after the alignment, so this call must lay the caption out again by
        // itself.
        box->setMaggin(c.margin);
        box->setLabelAlign(9);  // not an alignment: the caption stays
        Rect caption = worldRect(box->getCaption());
        // The anchor's x is recovered from the rectangle: 0 gives the left edge, 0.5 the middle
        // and 1 the right edge.
        EXPECT_FLOAT_EQ(caption.minX() + caption.size.width * c.anchorX, c.expectX);
        EXPECT_FLOAT_EQ(caption.midY(), frame.midY());
    }

    box->setFlagMagginRight(30);
    // This margin is measured to the arrow's middle, whereas in a new box the 10 points are
    // measured to its right edge.
    EXPECT_FLOAT_EQ(worldRect(box->getSwitchSprite()).midX(), frame.maxX() - 30);
    box->setLabelFont("Helvetica-Bold", 30);
    EXPECT_EQ(box->getCaption()->fontName(), "Helvetica-Bold");
    EXPECT_EQ(box->getCaption()->fontSize(), 30);
}

TEST_F(SelectBox, AnOptionCarriesItsValueAndSetsTheDefaultFont) {
    auto* option = UIOption::create("v7", "第七", "Helvetica-Bold", 30);
    EXPECT_EQ(option->getValue(), "v7");
    EXPECT_EQ(option->itemFontName(), "Helvetica-Bold");
    // Creating an option also changes the font that later menu items start with. That setting is
    // shared by the whole program, which is why the fixture saves it in SetUp() and puts it back
    // in TearDown().
    EXPECT_EQ(engine::MenuItemFont::fontName(), "Helvetica-Bold");
    EXPECT_EQ(engine::MenuItemFont::fontSize(), 30);
    // An item created without a font of its own picks up the size left behind by the option.
    EXPECT_EQ(engine::MenuItemFont::create("later")->itemFontSize(), 30);
}

}  // namespace
}  // namespace panels::test
