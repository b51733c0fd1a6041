// Per-frame, interval and one-shot schedules over real frames, including the callbacks that
// change the schedules or the tree under the scheduler.
#include <numeric>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

class Ticker : public Node {
public:
    ENGINE_CREATE_FUNC(Ticker)
    void update(float dt) override { frames.push_back(dt); }
    void tick(float dt) { ticks.push_back(dt); }
    std::vector<float> frames, ticks;
};

using Schedules = EngineTest;

TEST_F(Schedules, UpdateGetsTheFrameTimeAndAnIntervalTheTimeSinceItLastRan) {
    Ticker* t = Ticker::create();
    scene->addChild(t);
    t->scheduleUpdate();
    t->schedule(&Ticker::tick, 0.1f);
    advance(1);
    ASSERT_EQ(t->frames.size(), 60u);
    EXPECT_FLOAT_EQ(t->frames[0], 1.f / 60);
    ASSERT_GE(t->ticks.size(), 9u);
    for (float dt : t->ticks) EXPECT_NEAR(dt, 0.1f, 0.02f);
    // The times add up to the time that passed, so a callback can count time by them.
    EXPECT_NEAR(std::accumulate(t->ticks.begin(), t->ticks.end(), 0.f), 0.1f * t->ticks.size(), 1e-4);
}

TEST_F(Schedules, OneShotsRunOnceAfterTheirDelayAndAtTheNextFrameWithNone) {
    Ticker* t = Ticker::create();
    scene->addChild(t);
    std::vector<std::string> calls;
    t->scheduleOnce(
        "now", [&] { calls.push_back("now"); }, 0);
    t->scheduleOnce(
        "soon", [&] { calls.push_back("soon"); }, 0.5f);
    t->scheduleOnce(&Ticker::tick, 0);
    frame();
    EXPECT_EQ(calls, std::vector<std::string>{"now"});
    EXPECT_EQ(t->ticks.size(), 1u);
    advance(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "soon"}));
    EXPECT_EQ(t->ticks.size(), 1u);
    EXPECT_FALSE(t->isScheduled("now"));
    EXPECT_FALSE(t->isScheduled(&Ticker::tick));
}

TEST_F(Schedules, CallbackMayRemoveAndAddItsOwnScheduleAgain) {
    Ticker* t = Ticker::create();
    scene->addChild(t);
    int runs = 0;
    std::function<void(float)> again = [&](float) {
        ++runs;
        t->unschedule("again");
        t->schedule("again", again, 0.25f);
    };
    t->schedule("again", again, 0.25f);
    // A one-shot that schedules itself again under the same name chains.
    int chained = 0;
    std::function<void()> chain = [&] {
        if (++chained < 3) t->scheduleOnce("chain", chain, 0.1f);
    };
    t->scheduleOnce("chain", chain, 0.1f);
    advance(1.05);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(chained, 3);
    EXPECT_TRUE(t->isScheduled("again"));
    EXPECT_EQ(Director::instance().scheduler().size(), 1u);
}

TEST_F(Schedules, CallbackThatDestroysAnotherTargetEndsItsSchedules) {
    Ticker* killer = Ticker::create();
    Ticker* victim = Ticker::create();
    scene->addChild(killer);
    scene->addChild(victim);
    WeakRef<Ticker> weak(victim);
    killer->scheduleOnce(
        "kill", [victim] { victim->removeFromParent(false); }, 0.1f);
    victim->scheduleUpdate();
    victim->schedule(&Ticker::tick, 0.1f);
    advance(0.5);
    EXPECT_FALSE(weak);
    EXPECT_EQ(Director::instance().scheduler().size(), 0u);
}

TEST_F(Schedules, LettingGoOfACallbackThatOwnsANodeIsSafe) {
    // The callback holds the last reference to a node that has schedules and actions of its own:
    // ending the callback destroys the node, whose destructor unschedules under the scheduler.
    for (bool insideUpdate : {false, true}) {
        SCOPED_TRACE(insideUpdate);
        Ticker* holder = Ticker::create();
        scene->addChild(holder);
        RefPtr<Ticker> owned(Ticker::create());
        frame();
        owned->schedule(&Ticker::tick, 0.1f);
        owned->runAction(DelayTime::create(5));
        WeakRef<Ticker> weak(owned.get());
        holder->scheduleOnce(
            "hold", [keep = owned] {}, insideUpdate ? 0.1f : 10.f);
        owned = nullptr;
        if (!insideUpdate) holder->unschedule("hold");
        advance(0.5);
        EXPECT_FALSE(weak);
        holder->removeFromParent();
    }
    EXPECT_EQ(Director::instance().scheduler().size(), 0u);
}

TEST_F(Schedules, SchedulesWaitForEnteringAndRetainedNodeWorksAfterCleanUp) {
    RefPtr<Ticker> t(Ticker::create());
    t->scheduleUpdate();
    advance(0.5);
    EXPECT_TRUE(t->frames.empty());
    scene->addChild(t.get());
    frame();
    EXPECT_EQ(t->frames.size(), 1u);

    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup);
        t->frames.clear();
        t->ticks.clear();
        t->removeFromParent(cleanup);
        advance(0.5);
        EXPECT_TRUE(t->frames.empty());
        EXPECT_EQ(t->isScheduled("update"), !cleanup);
        scene->addChild(t.get());
        // Re-scheduling after a clean-up works; without one the old schedules resume.
        t->scheduleUpdate();
        t->schedule(&Ticker::tick, 0.1f);
        t->runAction(MoveBy::create(0.1f, {1, 0}));
        advance(0.5);
        EXPECT_EQ(t->frames.size(), 30u);
        EXPECT_GE(t->ticks.size(), 4u);
        t->unschedule(&Ticker::tick);
    }
    EXPECT_FLOAT_EQ(t->positionX(), 2);
    t->removeFromParent();
}

// Each target's timers are indexed apart from the frame's list; these check that the two agree.
TEST_F(Schedules, TargetsRunInTheOrderTheyWereScheduledThroughLeavingEnteringAndCleanUp) {
    std::vector<std::string> calls;
    std::vector<Ticker*> t;
    for (std::string name : {"a", "b", "c"}) {
        t.push_back(Ticker::create());
        scene->addChild(t.back());
        t.back()->schedule(
            "say", [&calls, name](float) { calls.push_back(name); }, 0);
    }
    auto nextFrame = [&] {
        calls.clear();
        frame();
        return calls;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(nextFrame(), (Names{"a", "b", "c"}));
    t[1]->exit();
    EXPECT_EQ(nextFrame(), (Names{"a", "c"}));
    t[1]->enter();
    EXPECT_EQ(nextFrame(), (Names{"a", "b", "c"}));
    // In its own callback, b is cleaned up and put back with a new schedule under the same name:
    // the new one runs from the next frame, after the others.
    Ticker* b = t[1];
    b->schedule(
        "again",
        [&calls, b, this](float) {
            calls.push_back("b again");
            RefPtr<Ticker> keep(b);
            b->removeFromParent(true);
            scene->addChild(b);
            b->schedule(
                "say", [&calls](float) { calls.push_back("b2"); }, 0);
        },
        0);
    EXPECT_EQ(nextFrame(), (Names{"a", "b", "c", "b again"}));
    EXPECT_EQ(nextFrame(), (Names{"a", "c", "b2"}));
    EXPECT_FALSE(b->isScheduled("again"));
    EXPECT_TRUE(b->isScheduled("say"));
    EXPECT_EQ(Director::instance().scheduler().size(), 3u);
}

}  // namespace
}  // namespace engine::test
