/*
 * Checks the family of on/off controls: the plain switch, the check box, the radio and the
 * selection picture, along with the group that makes radios exclude each other. Touches go through
 * the real dispatcher, so a control changes on touch down, and a touch it declines reaches the
 * floor beneath. The recorder collects the events sent to the target, and many cases rely on its
 * list being empty when the program, not a finger, made the change. Radios hold references to
 * their group while the group does not keep them alive, so the lifetime tests drain the pool or
 * advance time before they look at counts.
 */
#include <functional>

#include "game/ui/UiTest.h"
#include "ui/UICheckBox.h"
#include "ui/UIControlSwitch.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"
#include "ui/UISelectSprite.h"

namespace ui::test {
namespace {

using engine::Control;
using engine::Vec2;

// Listening to all of these shows up a stray event as well as a missing one.
constexpr uint32_t kEveryEvent = Control::kTouchDown | Control::kTouchUpInside | Control::kTouchUpOutside |
                                 Control::kTouchCancel | Control::kValueChanged;

class Switches : public UiTest {
protected:
    template <class T>
    T* place(T* control, Vec2 at) {
        control->setPosition(at);
        scene->addChild(control);
        return control;
    }
    // The value also serves as the caption, so every radio made here has a label beside its box.
    UIRadio* radio(std::string_view value, Vec2 at) {
        return place(UIRadio::create(value, recorder.get(), &Recorder::onEvent, 0, value), at);
    }
    // The box's centre on the screen, whatever side the caption is on.
    static Vec2 boxOf(UIControlSwitch* control) { return centreOf(control->getSwitchSprite()); }
};

TEST_F(Switches, ActOnTouchDownAndReportOnlyValueChanged) {
    struct Case {
        const char* name;
        // Takes the recorder as an argument because the table only describes the control; each one
        // is built inside the loop.
        std::function<UIControlSwitch*(Recorder*)> make;
        std::vector<uint32_t> firstTap;
        bool secondTapSwitchesOff;
    };
    const std::vector<Case> cases = {
        {"switch",
         [](Recorder*) { return UIControlSwitch::create(uiFrame("UI_07.png"), uiFrame("UI_27.png")); },
         {},
         true},
        {"check box",
         [](Recorder* r) { return UICheckBox::createDefault("a", r, &Recorder::onEvent, 0, "自动战斗"); },
         {Control::kValueChanged},
         true},
        {"radio",
         [](Recorder* r) { return UIRadio::create("a", r, &Recorder::onEvent, 0, "全部"); },
         {Control::kValueChanged},
         false},
        {"selection picture",
         [](Recorder* r) { return UISelectSprite::create(uiFrame("head/1.png"), r, &Recorder::onEvent, 5); },
         {Control::kValueChanged},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIControlSwitch* control = place(c.make(recorder.get()), {400, 300});
        // A second listener beside the control's own target. Adding 1000 keeps the two apart in
        // the one list: a check box tap must give kValueChanged and then kValueChanged + 1000,
        // with the control's own target first.
        control->addTargetWithActionForControlEvents(
            recorder.get(), [this](engine::Ref*, uint32_t e) { recorder->events.push_back(e + 1000); },
            kEveryEvent);
        // The recorder and the floor are shared by the rows, so each row starts from an empty list
        // and a zero count.
        recorder->events.clear();
        floor->touches = 0;
        EXPECT_FALSE(control->isOn());

        // The touch is split into down and up so that the state can be read while the finger still
        // rests on the control.
        down(boxOf(control));
        EXPECT_TRUE(control->isOn()) << "on before the finger lifts";
        up(boxOf(control));
        std::vector<uint32_t> expected;
        // For the plain switch firstTap is empty, so nothing is expected even from the listener
        // for every event.
        for (uint32_t e : c.firstTap) expected.insert(expected.end(), {e, e + 1000});
        EXPECT_EQ(recorder->events, expected);
        EXPECT_EQ(floor->touches, 0);

        recorder->events.clear();
        tap(boxOf(control));
        EXPECT_EQ(control->isOn(), !c.secondTapSwitchesOff);
        // A check box reports switching off just as it reports switching on. A radio that is on
        // stays on, reports nothing and does not claim the touch, which is why the floor hears it.
        if (c.secondTapSwitchesOff) {
            EXPECT_EQ(recorder->events, expected);
        } else {
            EXPECT_TRUE(recorder->events.empty());
            EXPECT_EQ(floor->touches, 1) << "a radio that is on lets the tap through";
        }

        // Only taps report; the program's changes do not.
        recorder->events.clear();
        // The program can switch off even a radio, which a tap cannot do.
        control->setOn(false);
        control->setOn(true);
        EXPECT_TRUE(recorder->events.empty());
        control->removeFromParent();
    }
}

TEST_F(Switches, ACheckBoxWithoutTargetTellsNoOne) {
    UICheckBox* box =
        place(UICheckBox::createDefault("a", recorder.get(), &Recorder::onEvent, 3, ""), {400, 300});
    EXPECT_EQ(box->getGroup(), 3);
    EXPECT_EQ(box->getValue(), "a");
    // Without a target the box still switches; only the report is dropped.
    box->setTarget(nullptr, UIControl::Selector());
    tap(boxOf(box));
    EXPECT_TRUE(box->isOn());
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(Switches, RadiosOfAGroupSwitchEachOtherOff) {
    // The test keeps its own reference, so the group does not depend on the radios here.
    engine::RefPtr<UIRadioGroup> group(UIRadioGroup::create());
    std::vector<UIRadio*> radios;
    for (int i = 0; i < 3; ++i) {
        radios.push_back(radio(std::to_string(i), {200.f + 200 * i, 300}));
        radios.back()->setGroup(group.get());
    }
    UIRadio* loner = radio("x", {400, 100});
    loner->setOn(true);
    auto onStates = [&] {
        std::vector<bool> on;
        for (auto* r : radios) on.push_back(r->isOn());
        return on;
    };
    tap(boxOf(radios[1]));
    EXPECT_EQ(onStates(), (std::vector<bool>{false, true, false}));
    tap(boxOf(radios[2]));
    EXPECT_EQ(onStates(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(loner->isOn()) << "a radio without a group is left alone";
    radios[0]->setOn(true);  // the program may switch on two; the next tap leaves one
    // Before this tap the first and third radios are on. The tapped one switches off every other
    // member, not just the one that was on last.
    tap(boxOf(radios[1]));
    EXPECT_EQ(onStates(), (std::vector<bool>{false, true, false}));
    // Three taps, three events: neither the setOn above nor the radios the group switched off add
    // one.
    EXPECT_EQ(recorder->events.size(), 3u);
    ASSERT_EQ(recorder->senders.size(), 3u);
    EXPECT_EQ(recorder->senders[1], radios[2]);
}

TEST_F(Switches, AGroupKeepsOneMembershipAndOneReferenceARadio) {
    engine::RefPtr<UIRadioGroup> first(UIRadioGroup::create());
    engine::RefPtr<UIRadioGroup> second(UIRadioGroup::create());
    engine::RefPtr<UIRadio> a(radio("a", {200, 300}));
    // Objects fresh from create may still have references waiting in the pool. Draining it first
    // makes the baseline count only the references that last.
    engine::AutoreleasePool::current().drain();
    const int alone = first->referenceCount();

    // Adding twice and then setting the same group must end as one entry in the list and one extra
    // reference, whichever way the radio joins.
    first->addRadio(a.get());
    first->addRadio(a.get());
    a->setGroup(first.get());
    EXPECT_EQ(first->radios().size(), 1u);
    EXPECT_EQ(first->referenceCount(), alone + 1);
    EXPECT_EQ(a->getGroup(), first.get());

    // Moving to another group leaves the old one first: its list empties and its count falls back
    // to the baseline while the new group gains one.
    a->setGroup(second.get());
    EXPECT_TRUE(first->radios().empty());
    EXPECT_EQ(first->referenceCount(), alone);
    EXPECT_EQ(second->referenceCount(), alone + 1);
    EXPECT_EQ(a->getGroup(), second.get());

    first->removeRadio(a.get());  // not a member: nothing
    EXPECT_EQ(a->getGroup(), second.get());
    a->setGroup(nullptr);
    EXPECT_EQ(a->getGroup(), nullptr);
    EXPECT_EQ(second->referenceCount(), alone);
}

TEST_F(Switches, RadiosThatDieLeaveTheirGroupAndTheLastTakesTheGroupAlong) {
    // Watches the group without keeping it alive, so the last check can see it die.
    engine::WeakRef<UIRadioGroup> group;
    UIRadio* survivor = radio("b", {400, 300});
    {
        UIRadioGroup* made = UIRadioGroup::create();
        group = made;
        UIRadio* doomed = radio("a", {200, 300});
        doomed->setGroup(made);
        survivor->setGroup(made);
        doomed->setOn(true);
        // Time has to pass for the reference left from create to go. The two radios then account
        // for the whole count of 2.
        advance(0.1);  // only the radios hold the group now
        ASSERT_TRUE(group);
        EXPECT_EQ(group->referenceCount(), 2);
        // The group lists its radios as plain pointers, so a dying radio must take itself off the
        // list, or the next tap would reach a dead object.
        doomed->removeFromParent();
        advance(0.1);
    }
    ASSERT_TRUE(group) << "the surviving radio still holds it";
    EXPECT_EQ(group->radios(), std::vector<UIRadio*>{survivor});
    EXPECT_EQ(group->referenceCount(), 1);
    tap(boxOf(survivor));  // switches off nobody that died
    EXPECT_TRUE(survivor->isOn());

    // The last member gives up the last reference, and the group goes with it.
    survivor->removeFromParent();
    advance(0.1);
    EXPECT_FALSE(group);
}

TEST_F(Switches, DisabledSwitchesShowItAndIgnoreTaps) {
    for (bool withFrame : {false, true}) {
        SCOPED_TRACE(withFrame ? "with a disabled frame" : "without a disabled frame");
        UICheckBox* box =
            place(UICheckBox::createDefault("a", recorder.get(), &Recorder::onEvent, 0, ""), {400, 300});
        if (withFrame) box->setDisSpriteFrame(uiFrame("UI_40.png"));
        // Switched on first, so that a disabled box without its own picture can be seen to keep
        // the frame for on.
        box->setOn(true);
        box->setEnabled(false);
        engine::Sprite* sprite = box->getSwitchSprite();
        EXPECT_TRUE(sprite->isFrameDisplayed(withFrame ? uiFrame("UI_40.png") : uiFrame("UI_27.png")));
        // A box with a disabled picture shows it at full opacity; one without is dimmed to 128
        // instead.
        EXPECT_EQ(sprite->opacity(), withFrame ? 255 : 128);
        floor->touches = 0;
        tap(boxOf(box));
        EXPECT_TRUE(box->isOn());
        EXPECT_EQ(floor->touches, 1);
        EXPECT_TRUE(recorder->events.empty());

        // Enabling has to undo both looks: the frame for on comes back, and so does full opacity.
        box->setEnabled(true);
        EXPECT_TRUE(sprite->isFrameDisplayed(uiFrame("UI_27.png")));
        EXPECT_EQ(sprite->opacity(), 255);
        box->removeFromParent();
    }
}

TEST_F(Switches, CaptionsSitBesideOrOnTheBox) {
    struct Case {
        const char* name;
        bool radio;
        eUIControlSwitchLabel alignment;
        float padding;
        Vec2 labelAnchor;
        // Check box rows carry a value here too, but it is compared only when the row is a radio.
        engine::TextAlign textAlign;  // radios only
    };
    const std::vector<Case> cases = {
        {"box, caption left", false, kSwitchLabelLeft, 1.5f, {1, 0.5f}, engine::TextAlign::Center},
        {"box, caption right", false, kSwitchLabelRight, 1.5f, {0, 0.5f}, engine::TextAlign::Center},
        {"radio, caption left", true, kSwitchLabelLeft, 3, {1, 0.5f}, engine::TextAlign::Right},
        {"radio, caption right", true, kSwitchLabelRight, 3, {0, 0.5f}, engine::TextAlign::Left},
        {"radio, caption on it", true, kSwitchLabelCenter, 3, {0.5f, 0.5f}, engine::TextAlign::Center},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches a common type. Radios and boxes alike are made with a
        // caption already, so setLabel below replaces it and the layout must follow the new text.
        UILabelSwitch* control =
            c.radio ? static_cast<UILabelSwitch*>(
                          UIRadio::create("v", recorder.get(), &Recorder::onEvent, 0, "全部"))
                    : UICheckBox::createDefault("v", recorder.get(), &Recorder::onEvent, 0, "全部");
        control->setLabel("自动战斗", c.alignment);
        engine::Label* label = control->getLabel();
        ASSERT_NE(label, nullptr);
        engine::Size box = control->getSwitchSprite()->contentSize();
        float b = box.width, lw = label->contentSize().width;
        engine::Size size = control->contentSize();
        float h = box.height / 2;
        EXPECT_FLOAT_EQ(control->getLabelPadding(), c.padding);
        EXPECT_FLOAT_EQ(size.height, box.height);
        EXPECT_EQ(label->anchorPoint(), c.labelAnchor);
        switch (c.alignment) {
            case kSwitchLabelLeft:
                // With a box 40 wide, a caption of 100 and a gap of 3 the control is 143 wide: the
                // caption ends at 100 and the box is centred at 123.
                EXPECT_FLOAT_EQ(size.width, b + c.padding + lw);
                EXPECT_EQ(control->getSwitchSprite()->position(), Vec2(size.width - b / 2, h));
                EXPECT_EQ(label->position(), Vec2(size.width - b - c.padding, h));
                break;
            case kSwitchLabelRight:
                // The mirror of the left case: with the same sizes the box is centred at 20 and
                // the caption starts at 43.
                EXPECT_FLOAT_EQ(size.width, b + c.padding + lw);
                EXPECT_EQ(control->getSwitchSprite()->position(), Vec2(b / 2, h));
                EXPECT_EQ(label->position(), Vec2(b + c.padding, h));
                break;
            case kSwitchLabelCenter:
                // A caption on the box adds neither its width nor the gap, so the control stays as
                // large as the box.
                EXPECT_EQ(size, box);
                EXPECT_EQ(control->getSwitchSprite()->position(), Vec2(b / 2, h));
                EXPECT_EQ(label->position(), Vec2(b / 2, h));
                break;
        }
        if (c.radio) {
            EXPECT_EQ(label->horizontalAlignment(), c.textAlign);
            EXPECT_EQ(label->verticalAlignment(), engine::VerticalAlign::Center);
        }
        // A wider gap moves the caption and widens the control by the difference.
        if (c.alignment == kSwitchLabelCenter) continue;
        control->setLabelPadding(c.padding + 10);
        EXPECT_FLOAT_EQ(control->contentSize().width, size.width + 10);
        // On the left the caption's x does not change, because the box moves away from it by 10;
        // on the right the caption itself moves by 10.
        EXPECT_FLOAT_EQ(label->positionX(), c.alignment == kSwitchLabelLeft
                                                ? size.width + 10 - b - c.padding - 10
                                                : b + c.padding + 10);
    }
}

TEST_F(Switches, ABoxMadeWithoutCaptionIsTheSizeOfTheBoxUntilGivenOne) {
    UICheckBox* box = UICheckBox::createDefault("a", recorder.get(), &Recorder::onEvent, 0, "");
    engine::Size picture = uiFrame("UI_07.png")->originalSize();
    EXPECT_EQ(box->contentSize(), picture);
    EXPECT_EQ(box->getLabel(), nullptr);
    // An empty text makes no label when there is none yet. Once a label exists, an empty text only
    // blanks it, so getLabel stays non-null.
    box->setLabel("", kSwitchLabelRight);
    EXPECT_EQ(box->getLabel(), nullptr);

    box->setLabel("记住密码", kSwitchLabelRight);
    ASSERT_NE(box->getLabel(), nullptr);
    EXPECT_EQ(box->getLabel()->fontName(), "Helvetica");
    EXPECT_FLOAT_EQ(box->getLabel()->fontSize(), 35.8f);
    EXPECT_FLOAT_EQ(box->contentSize().width, picture.width + 1.5f + box->getLabel()->contentSize().width);
    box->setLabel("", kSwitchLabelRight);
    EXPECT_EQ(box->getLabel()->string(), "");
}

TEST_F(Switches, ASelectionPictureWearsAtMostOneFrame) {
    auto frames = [](UISelectSprite* s) {
        int n = 0;
        for (const auto& child : s->children()) n += child->tag() == UISelectSprite::kSelectionTag ? 1 : 0;
        return n;
    };
    engine::RefPtr<UIRadioGroup> group(UIRadioGroup::create());
    UISelectSprite* first = place(
        UISelectSprite::create(uiFrame("head/1.png"), recorder.get(), &Recorder::onEvent, 11), {200, 300});
    UISelectSprite* second = place(
        UISelectSprite::create(uiFrame("head/2.png"), recorder.get(), &Recorder::onEvent, 12), {400, 300});
    first->setGroup(group.get());
    second->setGroup(group.get());
    EXPECT_EQ(first->getValue(), 11);
    // The picture is the switch sprite itself, and the selection frame is a separate child drawn
    // with it.
    EXPECT_EQ(first->getChildByTag(UISelectSprite::kPictureTag), first->getSwitchSprite());

    // Switching on twice must not stack a second frame, since switching off is expected to leave
    // none.
    first->setOn(true);
    first->setOn(true);
    EXPECT_EQ(frames(first), 1);
    auto* selection = dynamic_cast<engine::Sprite*>(first->getChildByTag(UISelectSprite::kSelectionTag));
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(selection->isFrameDisplayed(uiFrame("r_c.png")));
    EXPECT_EQ(selection->position(), Vec2(first->contentSize().width / 2, first->contentSize().height / 2));
    first->setOn(false);
    EXPECT_EQ(frames(first), 0);

    tap(centreOf(second));
    EXPECT_EQ(frames(second), 1);
    ASSERT_NE(second->lastTouch(), nullptr);
    EXPECT_EQ(second->lastTouch()->location(), centreOf(second));
    tap(centreOf(first));
    EXPECT_EQ(frames(first), 1);
    EXPECT_EQ(frames(second), 0) << "the group took the other frame away";
    tap(centreOf(first));
    EXPECT_EQ(frames(first), 1);
    // Three taps but two events: the last one fell on a picture that was already on.
    EXPECT_EQ(recorder->events.size(), 2u);
    EXPECT_TRUE(first->getSwitchSprite()->isFrameDisplayed(uiFrame("head/1.png")));
}

}  // namespace
}  // namespace ui::test
