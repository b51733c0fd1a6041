/*
 * Runs three controls in a live scene: a page box, an area pager with a banner and title, and a
 * number box with a minus and a plus button. Each fixture's add method creates a control that
 * reports to the inherited recorder, places it and adds it to the scene. The tests then set its
 * state, tap the centres of its buttons and compare texts, geometry and what the recorder heard.
 * The pagers step their own page and report the new one, while the number box passes on the
 * button's event and leaves the value to the caller. Nothing here clears the recorder, so expected
 * page lists grow through a test.
 */
#include "game/ui/UiTest.h"
#include "ui/GameAreaPageControl.h"
#include "ui/UINumBox.h"
#include "ui/UIPageBox.h"

namespace ui::test {
namespace {

using engine::Control;
using engine::Vec2;

class Pagers : public UiTest {
protected:
    // The pointer returned is borrowed from the scene. A test that reads the control after
    // removeFromParent needs a reference of its own.
    UIPageBox* addPager(int current, int total) {
        UIPageBox* pager = UIPageBox::create(current, total, recorder.get(), &Recorder::onPage);
        pager->setPosition(300, 300);
        scene->addChild(pager);
        return pager;
    }
    static std::string count(UIPageBox* pager) { return pager->getCountLabel()->string(); }
};

TEST_F(Pagers, ShowsThePageAndEnablesTheButtonsByPosition) {
    struct Case {
        int current, total;
        const char* shown;
        bool previous, next;
    };
    // A total of 0 counts as one page: current 1 of 0 shows "1/1" with both buttons off, exactly
    // like 1 of 1.
    const Case cases[] = {
        {1, 1, "1/1", false, false}, {1, 0, "1/1", false, false}, {1, 5, "1/5", false, true},
        {3, 5, "3/5", true, true},   {5, 5, "5/5", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Starts at 2 of 3, where both buttons are enabled, so a row that expects a disabled
        // button proves that setInitData changed it.
        UIPageBox* pager = addPager(2, 3);
        pager->setInitData(c.current, c.total);
        EXPECT_EQ(count(pager), c.shown);
        EXPECT_EQ(pager->getPreviousButton()->isEnabled(), c.previous);
        EXPECT_EQ(pager->getNextButton()->isEnabled(), c.next);
        // A disabled end shows its disabled look.
        EXPECT_EQ(pager->getNextButton()->getButtonSprite()->isFrameDisplayed(
                      UIButtonObject::standardFrame("UI_39.png")),
                  !c.next);
        pager->removeFromParent();
    }
}

TEST_F(Pagers, ButtonsStepThePageAndTellTheTarget) {
    UIPageBox* pager = addPager(1, 10);
    pager->setInitData(9, 10);
    // Taken after setInitData, because a longer count can widen the box and move the buttons.
    Vec2 next = centreOf(pager->getNextButton());
    Vec2 previous = centreOf(pager->getPreviousButton());
    tap(next);
    EXPECT_EQ(count(pager), "10/10");
    EXPECT_EQ(pager->getCurrent(), 10);
    EXPECT_FALSE(pager->getNextButton()->isEnabled());
    EXPECT_EQ(recorder->pages, std::vector<int>{10});
    ASSERT_EQ(recorder->senders.size(), 1u);
    EXPECT_EQ(recorder->senders[0], pager);
    // At 10/10 the next button is disabled: the list stays {10} and no second report is made.
    tap(next);
    EXPECT_EQ(recorder->pages, std::vector<int>{10});
    EXPECT_EQ(floor->touches, 1) << "the disabled end lets the tap through";

    // From 10 the two taps tell 9 and then 8; leaving the last page enables the next button again.
    tap(previous);
    tap(previous);
    EXPECT_EQ(count(pager), "8/10");
    EXPECT_EQ(recorder->pages, (std::vector<int>{10, 9, 8}));
    EXPECT_TRUE(pager->getNextButton()->isEnabled());
}

TEST_F(Pagers, TheBoxLaysOutAroundTheCountAndWidensButNeverNarrows) {
    UIPageBox* pager = addPager(1, 2);
    engine::Size button = pager->getPreviousButton()->contentSize();
    engine::Size size = pager->contentSize();
    // One unit of margin at each end plus 60 for the count. With buttons 40 wide the box would be
    // 2 * 40 + 2 + 60 = 142 wide.
    EXPECT_EQ(size, (engine::Size{2 * button.width + 2 + 60, button.height + 2}));
    EXPECT_TRUE(pager->getPreviousButton()->getButtonSprite()->isFlipX());
    EXPECT_FALSE(pager->getNextButton()->getButtonSprite()->isFlipX());
    EXPECT_EQ(count(pager), "1/2");
    EXPECT_EQ(pager->getCountLabel()->fontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(pager->getCountLabel()->fontSize(), 31.8f);

    pager->setInitData(1000, 1000);
    float label = pager->getCountLabel()->contentSize().width;
    // The box grows once the label needs more than its 60 allows: label + 2 * button + 12 exceeds
    // 2 * button + 62 when the label is wider than 50. A narrower font would leave the widening
    // below untested, so the test stops here.
    ASSERT_GT(label + 2 * button.width + 12, size.width) << "the count must outgrow the box for this test";
    engine::Size wide = pager->contentSize();
    EXPECT_FLOAT_EQ(wide.width, label + 2 * button.width + 12);
    EXPECT_FLOAT_EQ(wide.height, size.height);
    // After widening, the buttons must again sit one unit inside the new edges and the count in
    // the new middle.
    EXPECT_EQ(pager->getPreviousButton()->position(), Vec2(button.width / 2 + 1, size.height / 2));
    EXPECT_EQ(pager->getNextButton()->position(), Vec2(wide.width - button.width / 2 - 1, size.height / 2));
    EXPECT_EQ(pager->getCountLabel()->position(), Vec2(wide.width / 2, size.height / 2));
    // The background has to be the first child, and it must be stretched along with the box.
    auto* background = dynamic_cast<engine::Scale9Sprite*>(pager->children().front().get());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->contentSize(), wide);
    EXPECT_EQ(background->position(), Vec2(wide.width / 2, wide.height / 2));

    // A short count after a long one keeps the wide box.
    pager->setInitData(1, 2);
    EXPECT_EQ(pager->contentSize(), wide);
}

class AreaPagers : public UiTest {
protected:
    GameAreaPageControl* addAreaPager(GameAreaPageType kind) {
        GameAreaPageControl* pager = GameAreaPageControl::create(kind, recorder.get(), &Recorder::onPage);
        pager->setPosition(100, 300);
        scene->addChild(pager);
        return pager;
    }
};

TEST_F(AreaPagers, TitleAndCaptionsNameTheKind) {
    struct Case {
        GameAreaPageType kind;
        const char* title;
        const char* previous;
        const char* next;
    };
    // The kind picks the noun that ends the title and the captions. Areas and mines share one pair
    // of captions; tea houses use the pair that speaks of pages.
    const Case cases[] = {
        {kGameAreaPageArea, "襄阳3号区域", "上一区", "下一区"},
        {kGameAreaPageMine, "襄阳3号矿产", "上一区", "下一区"},
        {kGameAreaPageTeaHouse, "襄阳3号茶馆", "上一页", "下一页"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        GameAreaPageControl* pager = addAreaPager(c.kind);
        // Until setInitData is called the pager shows "0/0" and an empty title.
        EXPECT_EQ(pager->getCountLabel()->string(), "0/0");
        EXPECT_EQ(pager->getTitleLabel()->string(), "");
        pager->setInitData("襄阳", 3, 7);
        EXPECT_EQ(pager->getTitleLabel()->string(), c.title);
        EXPECT_EQ(pager->getCountLabel()->string(), "3/7");
        EXPECT_EQ(pager->getPreviousButton()->getButtonLabelText(), c.previous);
        EXPECT_EQ(pager->getNextButton()->getButtonLabelText(), c.next);
        EXPECT_FLOAT_EQ(pager->getNextButton()->getButtonLabel()->fontSize(), 31.8f);
        // The flip is the reverse of the page box, where the previous button is the mirrored one.
        EXPECT_TRUE(pager->getNextButton()->getButtonSprite()->isFlipX());
        pager->removeFromParent();
    }
}

TEST_F(AreaPagers, LaysOutOnItsBanner) {
    GameAreaPageControl* pager = addAreaPager(kGameAreaPageArea);
    // The banner is one picture drawn twice, so the control is two frames wide and one frame high.
    engine::Size half = uiFrame("GUI_001.png")->originalSize();
    engine::Size size = pager->contentSize();
    EXPECT_EQ(size, (engine::Size{2 * half.width, half.height}));
    engine::Size button = pager->getPreviousButton()->contentSize();
    float y = button.height / 2 + 4;
    EXPECT_EQ(pager->getPreviousButton()->position(), Vec2(button.width / 2 + 2, y));
    EXPECT_EQ(pager->getNextButton()->position(), Vec2(size.width - button.width / 2 - 2, y));
    EXPECT_EQ(pager->getCountLabel()->position(), Vec2(size.width / 2, y));
    EXPECT_EQ(pager->getTitleLabel()->position(), Vec2(size.width / 2, size.height - 20));
    int halves = 0;
    for (const auto& child : pager->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (!sprite || !sprite->isFrameDisplayed(uiFrame("GUI_001.png"))) continue;
        ++halves;
        EXPECT_EQ(sprite->position(), Vec2(size.width / 2, size.height / 2));
        // Both halves stand at the centre and meet there: the plain one is anchored at its right
        // edge and fills the left side, the mirrored one at its left edge and fills the right.
        EXPECT_EQ(sprite->anchorPoint(), Vec2(sprite->isFlipX() ? 0.f : 1.f, 0.5f));
    }
    EXPECT_EQ(halves, 2);
}

TEST_F(AreaPagers, StepsRefreshesAndShrinksALargeCount) {
    GameAreaPageControl* pager = addAreaPager(kGameAreaPageMine);
    // An empty name leaves the title starting with the number. A total of 1500 also brings the
    // smaller count font, 23.8 instead of 31.8.
    pager->setInitData("", 1, 1500);
    EXPECT_FLOAT_EQ(pager->getCountLabel()->fontSize(), 23.8f);
    EXPECT_FALSE(pager->getPreviousButton()->isEnabled());
    engine::Size size = pager->contentSize();

    tap(centreOf(pager->getNextButton()));
    // The page number is part of the title, so a step has to rewrite the title as well as the
    // count.
    EXPECT_EQ(pager->getTitleLabel()->string(), "2号矿产");
    EXPECT_EQ(pager->getCountLabel()->string(), "2/1500");
    EXPECT_EQ(recorder->pages, std::vector<int>{2});
    EXPECT_TRUE(pager->getPreviousButton()->isEnabled());
    EXPECT_EQ(pager->contentSize(), size) << "the area pager never widens";

    // The result tells whether the numbers differ from those held. The tap already moved the pager
    // to 2 of 1500, so the same pair gives false; 2 of 20 gives true and brings back the large
    // font.
    EXPECT_FALSE(pager->setPageData(2, 1500, false));
    EXPECT_TRUE(pager->setPageData(2, 20, false));
    EXPECT_FLOAT_EQ(pager->getCountLabel()->fontSize(), 31.8f);
    EXPECT_EQ(pager->getCountLabel()->string(), "2/20");
    tap(centreOf(pager->getPreviousButton()));
    EXPECT_EQ(pager->getTitleLabel()->string(), "1号矿产");
    EXPECT_EQ(recorder->pages, (std::vector<int>{2, 1}));
}

TEST_F(AreaPagers, LeavingTheSceneEmptiesIt) {
    GameAreaPageControl* pager = addAreaPager(kGameAreaPageArea);
    // The test goes on reading the pager after it has left the scene, so it holds a reference of
    // its own.
    engine::RefPtr<GameAreaPageControl> keep(pager);
    pager->setInitData("", 1, 3);
    pager->removeFromParent();
    EXPECT_EQ(pager->childrenCount(), 0);
    // The numbers outlive the children: 1 of 3 is still held and counts as no change, while 2 of 3
    // is one.
    EXPECT_FALSE(pager->setPageData(1, 3, false));
    EXPECT_TRUE(pager->setPageData(2, 3, false));  // harmless on an emptied pager
    tap({400, 330});
    EXPECT_TRUE(recorder->pages.empty());
}

class NumBoxes : public UiTest {
protected:
    UINumBox* addBox(int value) {
        UINumBox* box = UINumBox::create(value, recorder.get(), &Recorder::onEvent);
        box->setPosition(480, 320);
        scene->addChild(box);
        return box;
    }
};

TEST_F(NumBoxes, ButtonsAreEnabledWhileAStepStaysInBounds) {
    struct Case {
        const char* name;
        int value, maximum, minimum;
        bool minus, plus;
    };
    // Minus needs a value above the minimum; plus needs one below the maximum, or a maximum of -1,
    // which means no upper bound. So 99 with -1 and 1 enables both, and 1 with -1 and 1 only plus.
    const Case cases[] = {
        {"new box", 0, 0, 0, false, false},        {"in between", 5, 10, 1, true, true},
        {"at the top", 10, 10, 1, true, false},    {"at the bottom", 1, 10, 1, false, true},
        {"no upper bound", 99, -1, 1, true, true}, {"no upper bound, at the bottom", 1, -1, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UINumBox* box = addBox(c.value);
        // The first row skips this call to check the bounds a box has straight from create: at 0
        // neither button is enabled.
        if (std::string_view(c.name) != "new box") box->setInitData(c.value, c.maximum, c.minimum);
        EXPECT_EQ(box->getMinusButton()->isEnabled(), c.minus);
        EXPECT_EQ(box->getPlusButton()->isEnabled(), c.plus);
        EXPECT_EQ(box->getValueLabel()->string(), std::to_string(c.value));
        box->removeFromParent();
    }
    // A new box with no bounds yet: the top is open until the caller sets one.
    UINumBox* open = addBox(3);
    // The maximum comes first: -1 opens the top, and 3 lies above the minimum 0.
    open->setManAndMin(-1, 0);
    EXPECT_TRUE(open->getPlusButton()->isEnabled());
    EXPECT_TRUE(open->getMinusButton()->isEnabled());
}

TEST_F(NumBoxes, TapsGoToTheCallerAndOnlyItChangesTheValue) {
    UINumBox* box = addBox(5);
    box->setInitData(5, 10, 0);
    engine::Label* before = box->getValueLabel();
    tap(centreOf(box->getMinusButton()));
    tap(centreOf(box->getPlusButton()));
    EXPECT_EQ(recorder->events, (std::vector<uint32_t>{Control::kTouchUpInside, Control::kTouchUpInside}));
    ASSERT_EQ(recorder->senders.size(), 2u);
    // The sender is the button itself, not the box, so the caller tells minus from plus by its
    // tag.
    EXPECT_EQ(static_cast<engine::Node*>(recorder->senders[0])->tag(), UINumBox::kMinusTag);
    EXPECT_EQ(static_cast<engine::Node*>(recorder->senders[1])->tag(), UINumBox::kPlusTag);
    EXPECT_EQ(box->getValue(), 5);
    EXPECT_EQ(box->getValueLabel(), before);

    box->setInitData(6);
    EXPECT_EQ(box->getValueLabel()->string(), "6");
    // Setting a value puts a new label in place of the old one, so a pointer from getValueLabel
    // must not be kept across setInitData.
    EXPECT_NE(box->getValueLabel(), before);
    // Counting by tag shows that the replaced label was really removed and not left beneath the
    // new one.
    int labels = 0;
    for (const auto& child : box->children()) labels += child->tag() == UINumBox::kValueTag ? 1 : 0;
    EXPECT_EQ(labels, 1);
}

TEST_F(NumBoxes, ButtonsSitAtTheEndsWithTheBackgroundBetween) {
    UINumBox* box = addBox(1);
    EXPECT_EQ(box->contentSize(), (engine::Size{189, 27}));
    EXPECT_EQ(box->anchorPoint(), Vec2(0.5f, 0.5f));
    box->setContentSize({300, 40});
    float mw = box->getMinusButton()->contentSize().width;
    float pw = box->getPlusButton()->contentSize().width;
    EXPECT_EQ(box->getMinusButton()->position(), Vec2(mw / 2, 20));
    EXPECT_EQ(box->getPlusButton()->position(), Vec2(300 - pw / 2, 20));
    engine::Node* background = box->getChildByTag(UINumBox::kBackgroundTag);
    // The background is stretched by scale, so its drawn width is its content width times scaleX.
    // With buttons 30 wide it would fill 300 - 30 - 30 = 240.
    EXPECT_FLOAT_EQ(background->contentSize().width * background->scaleX(), 300 - mw - pw);
    EXPECT_EQ(background->position(), Vec2(150, 20));
    EXPECT_EQ(box->getValueLabel()->position(), Vec2(150, 20));
}

}  // namespace
}  // namespace ui::test
