// The plain countdown text on a stepped clock: it shows N first and ends N seconds later.
#include "common/TimeLeft.h"
#include "game/panels/PanelsTest.h"
#include "ui/UITimeLabel.h"

namespace panels::test {
namespace {

// The tests drive the label through three ways of starting a count: creation with a listener
// method, creation with a plain function, and setTimeValue on a label already running.
class TimeLabel : public PanelsTest {};

TEST_F(TimeLabel, ShowsTheSecondsLeftThenItsOverTextInWhiteOnce) {
    auto* label = UITimeLabel::create(3, "已到达", listener.get(), &Listener::onOver);
    // The colour is set away from white so that the change at the end can be seen.
    label->setColor({255, 0, 0});
    scene->addChild(label);
    EXPECT_EQ(label->string(), "00:00:03");
    EXPECT_EQ(label->fontSize(), 31.8f);
    // The checks fall at 0.5, 1.5, 2.5 and 3.5 seconds, halfway between ticks, so 3, 2, 1 and the
    // over text are read well clear of each change.
    advance(0.5);
    EXPECT_EQ(label->string(), "00:00:03");
    advance(1);
    EXPECT_EQ(label->string(), "00:00:02");
    advance(1);
    EXPECT_EQ(label->string(), "00:00:01");
    EXPECT_EQ(listener->overs, 0);
    EXPECT_EQ(label->color(), (engine::Color3B{255, 0, 0}));
    advance(1);
    EXPECT_EQ(label->string(), "已到达");
    EXPECT_EQ(label->color(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(listener->overs, 1);
    advance(3);
    EXPECT_EQ(listener->overs, 1);
}

TEST_F(TimeLabel, StartOfZeroOrLessEndsInsideTheCreatingCall) {
    for (long long start : {0LL, -4LL}) {
        SCOPED_TRACE(start);
        int overs = 0;
        // The function holds a reference to overs, which lives for one pass of the loop, so the
        // label is taken out of the scene before the pass ends.
        auto* label = UITimeLabel::create(start, "无", [&overs] { ++overs; });
        EXPECT_EQ(overs, 1);
        EXPECT_EQ(label->string(), "无");
        scene->addChild(label);
        // Joining the scene after the count is over must not start it again or repeat the call.
        advance(2);
        EXPECT_EQ(overs, 1);
        label->removeFromParent();
    }
}

TEST_F(TimeLabel, HoursAndMinutesAreShownAndSetTimeValueCountsAgain) {
    auto* label = UITimeLabel::create(3725, "");
    scene->addChild(label);
    // 3725 seconds is 1 × 3600 + 2 × 60 + 5.
    EXPECT_EQ(label->string(), "01:02:05");
    advance(1.5);
    EXPECT_EQ(label->string(), "01:02:04");

    // Mid-second: the new count starts from this moment, not from the old tick's phase.
    label->setTimeValue(2);
    EXPECT_EQ(label->string(), "00:00:02");
    // The old phase would have ticked 0.5 seconds after the restart, so an unchanged text at 0.8
    // shows it is gone.
    advance(0.8);
    EXPECT_EQ(label->string(), "00:00:02");
    advance(0.4);
    EXPECT_EQ(label->string(), "00:00:01");
}

TEST_F(TimeLabel, OwnerGoneMeansNoCall) {
    auto* label = UITimeLabel::create(1, "", listener.get(), &Listener::onOver);
    scene->addChild(label);
    engine::WeakRef<Listener> weak(listener.get());
    listener = nullptr;
    engine::AutoreleasePool::current().drain();
    // The listener is really destroyed, which also proves that the label keeps no strong reference
    // to it. The count must then run out at 1 second without calling into it.
    ASSERT_EQ(weak.get(), nullptr);
    advance(1.5);
    EXPECT_EQ(label->string(), "");
}

}  // namespace
}  // namespace panels::test

namespace panels::test {
namespace {

TEST(TimeLeftTest, CountsFromTheMomentTheReplyWasReadAndStopsAtZero) {
    auto& clock = engine::Clock::instance();
    clock.setNowMillis(1'000'000);
    TimeLeft left = TimeLeft::received(5'500);
    // Part seconds are dropped: 5,500 ms gives 5, and 3,500 ms gives 3.
    EXPECT_EQ(left.secondsLeft(), 5);
    clock.advance(2.0);
    EXPECT_EQ(left.millisLeft(), 3'500);
    EXPECT_EQ(left.secondsLeft(), 3);
    EXPECT_FALSE(left.isOver());
    clock.advance(10.0);
    // Twelve seconds have passed against 5.5, and the rest is held at zero instead of going
    // negative.
    EXPECT_EQ(left.millisLeft(), 0);
    EXPECT_TRUE(left.isOver());
}

}  // namespace
}  // namespace panels::test
