// The cool-down box on a stepped clock: it shows N - 1 first, ends N seconds after its start,
// and its clear button works only while time remains.
#include "game/panels/PanelsTest.h"
#include "ui/UITimeController.h"

namespace panels::test {
namespace {

using engine::Color3B;

// Red is the label's colour from creation and during a count; white shows once a count has ended.
// Seeing white therefore proves that the end was reached.
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kWhite{255, 255, 255};

class TimeController : public PanelsTest {
protected:
    // Taps on the text or the clear button land in listener->senders and each end of a count
    // raises listener->overs, which is what the tests read. The box joins the scene before it is
    // returned, so the scene holds it and the raw pointer can be used for the rest of the test.
    UITimeController* makeBox() {
        auto* box = UITimeController::create("冷却中", listener.get(), &Listener::onSender,
                                             &Listener::onEvent, "unused");
        box->setTimeOverCallback(listener.get(), &Listener::onOver);
        box->setPosition(300, 300);
        scene->addChild(box);
        return box;
    }
    // A label of another type gives an empty string, so the comparison in the test fails with a
    // readable message instead of crashing on a null pointer.
    static std::string shown(UITimeController* box) {
        auto* label = dynamic_cast<engine::Label*>(box->getTimeItem()->label());
        return label ? label->string() : std::string();
    }
    static Color3B shownColour(UITimeController* box) { return box->getTimeItem()->label()->color(); }
};

TEST_F(TimeController, IdleBoxShowsItsTitleBesideADisabledClearButton) {
    auto* box = makeBox();
    EXPECT_EQ(shown(box), "冷却中");
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->getClearButton()->isEnabled());
    EXPECT_TRUE(box->isTimeOver());

    auto* background = box->getBackground();
    auto* button = box->getClearButton();
    EXPECT_EQ(background->contentSize(), (engine::Size{141, 27}));
    // The box is as wide as frame and button together, but its height stays that of the frame.
    EXPECT_EQ(box->contentSize(), (engine::Size{141 + button->contentSize().width, 27}));
    // The button sits right of the frame; the shorter of the two is raised to the other's middle.
    engine::Rect frame = worldRect(background), clear = worldRect(button);
    EXPECT_FLOAT_EQ(clear.minX(), frame.maxX());
    EXPECT_FLOAT_EQ(clear.midY(), frame.midY());
    // The taller of the two stands on the box's own bottom edge, so 300 here is the y that makeBox
    // passes to setPosition.
    EXPECT_FLOAT_EQ(std::min(clear.minY(), frame.minY()), 300);
    EXPECT_FLOAT_EQ(worldRect(box->getTimeItem()).midX(), frame.midX());
    EXPECT_FLOAT_EQ(worldRect(box->getTimeItem()).midY(), frame.midY());

    tap(centreOf(button));
    EXPECT_TRUE(listener->senders.empty()) << "nothing to clear";
}

TEST_F(TimeController, CountsDownFromOneLessAndEndsOnTimeOnce) {
    auto* box = makeBox();
    box->instanceTimeController(3);
    EXPECT_EQ(shown(box), "00:00:02");
    EXPECT_EQ(shownColour(box), kRed);
    EXPECT_TRUE(box->getClearButton()->isEnabled());
    EXPECT_EQ(box->getTimeValue(), 2);
    // The checks fall at 1.5, 2.5, 2.9 and 3.1 seconds after the start. Ticks at 1 and 2 seconds
    // bring 2 down to 1 and then 0, and the tick at 3 seconds ends the count, so zero stays on
    // show for a full second.
    advance(1.5);
    EXPECT_EQ(shown(box), "00:00:01");
    advance(1);
    EXPECT_EQ(shown(box), "00:00:00");
    EXPECT_EQ(box->getTimeValue(), 0);
    EXPECT_TRUE(box->getClearButton()->isEnabled()) << "the last second can still be cleared";
    advance(0.4);
    EXPECT_EQ(listener->overs, 0);
    advance(0.2);
    EXPECT_EQ(listener->overs, 1);
    EXPECT_EQ(shown(box), "冷却中");
    EXPECT_EQ(shownColour(box), kWhite);
    EXPECT_FALSE(box->getClearButton()->isEnabled());
    // Another three seconds would reveal a tick left running after the end, since it would report
    // a second time.
    advance(3);
    EXPECT_EQ(listener->overs, 1);
}

TEST_F(TimeController, StartOfZeroEndsInsideTheCallAndNegativeChangesNothing) {
    auto* box = makeBox();
    box->instanceTimeController(-5);
    EXPECT_EQ(shown(box), "冷却中");
    EXPECT_EQ(listener->overs, 0);
    EXPECT_EQ(shownColour(box), kRed) << "still the colour it was made with";

    // The end callback has already run when this call returns, so a caller must have its callback
    // and state ready before starting a count of zero.
    box->instanceTimeController(0);
    EXPECT_EQ(listener->overs, 1);
    EXPECT_EQ(shown(box), "冷却中");
    EXPECT_EQ(shownColour(box), kWhite);
    EXPECT_FALSE(box->getClearButton()->isEnabled());
    advance(3);
    EXPECT_EQ(listener->overs, 1);

    box->instanceTimeController(10);
    advance(1.5);
    // After one tick the box has gone from 9 to 8. A negative start neither stops the running
    // count nor overwrites the stored initial value of 10.
    box->instanceTimeController(-1);
    EXPECT_EQ(shown(box), "00:00:08");
    EXPECT_EQ(box->getInitialValue(), 10);
}

TEST_F(TimeController, RestartWhileCountingCountsFromTheRestart) {
    auto* box = makeBox();
    box->instanceTimeController(5);
    // Two ticks have passed, 4 to 3 to 2. The old count would tick next at 3 seconds, which is 0.5
    // seconds after the restart below.
    advance(2.5);
    EXPECT_EQ(shown(box), "00:00:02");
    box->instanceTimeController(2);
    EXPECT_EQ(shown(box), "00:00:01");
    // The old count ticked on whole seconds; the new one ticks one second after the restart.
    advance(0.8);
    EXPECT_EQ(shown(box), "00:00:01");
    advance(0.4);
    EXPECT_EQ(shown(box), "00:00:00");
    // This reaches 1.8 seconds after the restart, still short of the 2 that were asked for; the
    // next step reaches 2.2 and crosses the end.
    advance(0.6);
    EXPECT_EQ(listener->overs, 0);
    advance(0.4);
    EXPECT_EQ(listener->overs, 1);
    // The first count would have ended 5 seconds after its start, a moment that lies within this
    // step.
    advance(4);
    EXPECT_EQ(listener->overs, 1) << "the first count does not end as well";
}

TEST_F(TimeController, ClearingEndsAtTheNextTick) {
    auto* box = makeBox();
    box->instanceTimeController(100);
    advance(1.5);
    // An answer of false must leave the count as it was: 99 at the start, 98 after one tick.
    box->callThisInstance(false);
    EXPECT_EQ(box->getTimeValue(), 98);
    box->callThisInstance(true);
    EXPECT_TRUE(box->isTimeOver());
    EXPECT_EQ(listener->overs, 0);
    // Clearing makes isTimeOver true at once, but the callback waits for the tick at 2 seconds.
    // The clock goes from 1.5 to 2.1 here to cross it.
    advance(0.6);
    EXPECT_EQ(listener->overs, 1);
    EXPECT_EQ(shown(box), "冷却中");
}

TEST_F(TimeController, ClearButtonAndTimeTextReportToTheirSelectors) {
    auto* box = makeBox();
    box->instanceTimeController(60);
    tap(centreOf(box->getClearButton()));
    ASSERT_EQ(listener->senders.size(), 1u);
    EXPECT_EQ(listener->senders[0], box->getClearButton());
    // A selector receives the button as its sender, and can get from there to the box through the
    // parent.
    EXPECT_EQ(box->getClearButton()->parent(), box);

    tap(centreOf(box->getTimeItem()));
    ASSERT_EQ(listener->senders.size(), 2u);
    EXPECT_EQ(listener->senders[1], box->getTimeItem());
    // Both taps were taken by the box, so nothing beneath it was touched. The next test shows the
    // opposite case.
    EXPECT_EQ(floor->touches, 0);
}

TEST_F(TimeController, WithoutATextSelectorTheTextCannotBeTapped) {
    auto* box = UITimeController::create("冷却中", listener.get(), nullptr, &Listener::onEvent);
    scene->addChild(box);
    tap(centreOf(box->getTimeItem()));
    EXPECT_TRUE(listener->senders.empty());
    // With a null selector the text does not take the touch either; it passes through to what lies
    // below.
    EXPECT_EQ(floor->touches, 1);
}

TEST_F(TimeController, StateColoursApplyFromTheNextChange) {
    auto* box = makeBox();
    box->setTimeLabelColorByState(true, {0, 0, 255});
    box->setTimeLabelColorByState(false, {0, 255, 0});
    // Setting a state colour does not repaint the text. The new colours come into use when a count
    // starts and when it ends.
    EXPECT_EQ(shownColour(box), kRed);
    box->instanceTimeController(1);
    EXPECT_EQ(shownColour(box), (Color3B{0, 0, 255}));
    advance(1.1);
    EXPECT_EQ(shownColour(box), (Color3B{0, 255, 0}));

    // These two setters, unlike the state colours, change the text and its colour immediately.
    box->setTimeLabel("自定");
    box->setTimeLabelColor({1, 2, 3});
    EXPECT_EQ(shown(box), "自定");
    EXPECT_EQ(shownColour(box), (Color3B{1, 2, 3}));
}

}  // namespace
}  // namespace panels::test
