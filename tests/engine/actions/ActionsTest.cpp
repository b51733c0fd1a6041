// What each action does to a node over real frames, and how actions combine and reverse.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

// Expected numbers throughout are counted from the state set here: a plain node at (100, 100),
// turned to 350 degrees, with nothing running on it.
class Actions : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        node->setPosition(100, 100);
        // Just short of a full turn, so that turning to 10 degrees the short way has to cross 360.
        node->setRotation(350);
        scene->addChild(node);
    }
    // The first frame after starting shows progress 0; `seconds` more then pass.
    void runFor(Action* action, float seconds) {
        // The count is rounded, not cut off, because a product such as 0.6f * 60 need not be
        // exactly 36. Half a second gives 30 frames after the starting one.
        node->runAction(action);
        frame();
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) frame();
    }
    Node* node = nullptr;
};

// One row of the table: how to build the action, which property to watch, and its value at half
// time and at the end.
struct Timed {
    const char* name;
    // A factory rather than a ready action, so that each is built only when its own case runs,
    // after the frames of the earlier cases.
    std::function<Action*()> make;  // one second long
    std::function<float(Node&)> read;
    float middle, end;
};

float x(Node& n) {
    return n.positionX();
}
float y(Node& n) {
    return n.positionY();
}

TEST_F(Actions, IntervalActionsPassThroughTheMiddleToTheirEnd) {
    // About 70.7, the share of 100 units reached at half time by both EaseOut with rate 2 (0.5 to
    // the power 1/2) and a sine ease (the sine of 45 degrees).
    const float r = 100 * std::sqrt(0.5f);
    // The middle values follow from the reset in the loop below. RotateTo goes from 350 to 370,
    // not back to 10, and so passes 360: the angle is not wrapped. FadeTo covers 200 steps of
    // opacity from 255 and stands at 155. FadeIn ignores the opaque start and begins at 0, so half
    // time is 127.5, written as 128.
    const std::vector<Timed> cases = {
        {"MoveTo",
         [] {
             return MoveTo::create(1, {300, 100});
         },
         x, 200, 300},
        {"MoveBy",
         [] {
             return MoveBy::create(1, {-50, 0});
         },
         x, 75, 50},
        {"JumpBy height",
         [] {
             // At half time the single hop is at its top: 100 + 10 of the rise + 40 of height =
             // 150. At the end the hop has landed and only the rise of 20 is left.
             return JumpBy::create(1, {0, 20}, 40, 1);
         },
         y, 150, 120},
        {"JumpTo across",
         [] {
             // Height acts on y alone, so x moves evenly from 100 to 200.
             return JumpTo::create(1, {200, 100}, 40, 1);
         },
         x, 150, 200},
        {"ScaleTo", [] { return ScaleTo::create(1, 3); }, [](Node& n) { return n.scaleX(); }, 2, 3},
        {"ScaleBy", [] { return ScaleBy::create(1, 1, 0.5f); }, [](Node& n) { return n.scaleY(); }, 0.75f,
         0.5f},
        {"RotateTo the short way", [] { return RotateTo::create(1, 10); },
         [](Node& n) { return n.rotation(); }, 360, 370},
        {"RotateBy", [] { return RotateBy::create(1, -90); }, [](Node& n) { return n.rotation(); }, 305, 260},
        {"FadeTo", [] { return FadeTo::create(1, 55); }, [](Node& n) { return float(n.opacity()); }, 155, 55},
        {"FadeIn starts transparent", [] { return FadeIn::create(1); },
         [](Node& n) { return float(n.opacity()); }, 128, 255},
        {"FadeOut", [] { return FadeOut::create(1); }, [](Node& n) { return float(n.opacity()); }, 128, 0},
        {"DelayTime", [] { return DelayTime::create(1); }, x, 100, 100},
        {"EaseIn",
         [] {
             // Rate 2 squares the progress: 0.5 becomes 0.25, hence 125.
             return EaseIn::create(MoveBy::create(1, {100, 0}), 2);
         },
         x, 125, 200},
        {"EaseOut",
         [] {
             return EaseOut::create(MoveBy::create(1, {100, 0}), 2);
         },
         x, 100 + r, 200},
        {"EaseInOut",
         [] {
             // The curve is symmetric about its middle, so half time is half way whatever the
             // rate.
             return EaseInOut::create(MoveBy::create(1, {100, 0}), 3);
         },
         x, 150, 200},
        {"EaseSineOut",
         [] {
             return EaseSineOut::create(MoveBy::create(1, {100, 0}));
         },
         x, 100 + r, 200},
        {"EaseSineIn",
         [] {
             // Progress is 1 - cos(45 degrees), about 0.293, so x is near 129.3, which is 200 - r.
             return EaseSineIn::create(MoveBy::create(1, {100, 0}));
         },
         x, 200 - r, 200},
        {"TargetedAction on itself",
         [this] {
             // The node that runs the action is also its target, so the wrapper must not disturb
             // the move inside.
             return TargetedAction::create(node, MoveBy::create(1, {10, 0}));
         },
         x, 105, 110},
    };
    for (const Timed& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one node and leave it changed (FadeOut leaves it transparent), so every
        // property they touch is put back first.
        node->setPosition(100, 100);
        node->setScale(1);
        node->setRotation(350);
        node->setOpacity(255);
        runFor(c.make(), 0.5f);
        // The margin takes in the rounding of opacity to whole numbers. MoveTo covers about 3.3
        // units a frame, so there even one frame too many or too few would fail.
        EXPECT_NEAR(c.read(*node), c.middle, 1.5f);
        // This makes 1.1 s in all, past the end of a one second action. The last step must
        // therefore land on the end value itself and not overshoot, which is why the next check is
        // no longer a loose one.
        advance(0.6);
        EXPECT_FLOAT_EQ(c.read(*node), c.end);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
    }
}

TEST_F(Actions, InstantActionsTakeEffectAtTheirFirstStep) {
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    // `done` looks at the sprite afresh on each call, so it can be asked both before and after the
    // step.
    struct Instant {
        const char* name;
        std::function<Action*()> make;
        std::function<bool()> done;
    };
    // The order matters: each row must find its own result not yet true. Hide leaves the sprite
    // hidden for Show, Show leaves it visible for the toggle, and the toggle leaves it hidden for
    // "Show again". Likewise "FlipX reversed" needs the flip made by the row before it.
    const std::vector<Instant> cases = {
        {"Hide", [] { return Hide::create(); }, [&] { return !sprite->isVisible(); }},
        {"Show", [] { return Show::create(); }, [&] { return sprite->isVisible(); }},
        {"ToggleVisibility", [] { return ToggleVisibility::create(); }, [&] { return !sprite->isVisible(); }},
        {"Show again", [] { return Hide::create()->reverse(); }, [&] { return sprite->isVisible(); }},
        {"Place",
         [] {
             return Place::create({7, -3});
         },
         [&] { return sprite->position() == Vec2(7, -3); }},
        {"FlipX", [] { return FlipX::create(true); }, [&] { return sprite->isFlipX(); }},
        {"FlipX reversed", [] { return FlipX::create(true)->reverse(); }, [&] { return !sprite->isFlipX(); }},
        {"FlipY", [] { return FlipY::create(true); }, [&] { return sprite->isFlipY(); }},
    };
    for (const Instant& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->runAction(c.make());
        // runAction alone changes nothing; the effect waits for the next frame.
        EXPECT_FALSE(c.done());
        frame();
        EXPECT_TRUE(c.done());
        // An instant is also removed in the very frame that carries it out.
        EXPECT_EQ(sprite->numberOfRunningActions(), 0);
    }
    // Mirroring a plain node is harmless.
    node->runAction(FlipX::create(true));
    // Without this frame the flip would never be stepped and nothing would be tried.
    frame();
}

TEST_F(Actions, ReverseUndoesAndComposedActionsReverseTheirParts) {
    struct Undo {
        const char* name;
        // FiniteTimeAction rather than Action, because the loop below needs duration() and passes
        // both halves to a Sequence.
        std::function<FiniteTimeAction*()> make;
    };
    const std::vector<Undo> cases = {
        {"MoveBy",
         [] {
             return MoveBy::create(0.5f, {30, -20});
         }},
        {"JumpBy",
         [] {
             return JumpBy::create(0.5f, {30, 0}, 50, 3);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 2, 4); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 45); }},
        {"Sequence",
         [] {
             // Parts of different kind and length, 0.6 s together, so the reverse has to undo each
             // part over its own time.
             return Sequence::create(MoveBy::create(0.2f, {10, 0}), ScaleBy::create(0.3f, 2),
                                     MoveBy::create(0.1f, {0, 10}));
         }},
        {"Spawn",
         [] {
             // The parts end at different times; the longer one sets the duration of 0.4 s.
             return Spawn::create(MoveBy::create(0.2f, {10, 0}), RotateBy::create(0.4f, 30));
         }},
        {"Repeat",
         [] {
             // Three rounds move the node by (15, 15) in 0.3 s, and the reverse must repeat as
             // often to bring it home.
             return Repeat::create(MoveBy::create(0.1f, {5, 5}), 3);
         }},
        {"EaseIn",
         [] {
             return EaseIn::create(MoveBy::create(0.3f, {40, 0}), 2);
         }},
        {"EaseSineOut",
         [] {
             return EaseSineOut::create(MoveBy::create(0.3f, {40, 0}));
         }},
        {"TargetedAction",
         [this] {
             return TargetedAction::create(node, MoveBy::create(0.3f, {0, 40}));
         }},
    };
    for (const Undo& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition(100, 100);
        node->setScale(1);
        // Zero here, not the 350 of the set-up, so that the angle to come back to is plain.
        node->setRotation(0);
        FiniteTimeAction* action = c.make();
        // Taken before the action has run, so the reverse cannot lean on a start value recorded
        // while running.
        FiniteTimeAction* back = action->reverse();
        // Stops the test here, since a null reverse would be dereferenced on the next line.
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->duration(), action->duration());
        // There and back takes twice the duration; the extra 0.1 s makes sure that the last step
        // is reached. For the MoveBy of 0.5 s that is 1.1 s, or 66 frames.
        runFor(Sequence::create(action, back), action->duration() * 2 + 0.1f);
        // The way back is a sum of many float steps, so the start is met closely rather than
        // exactly.
        EXPECT_NEAR(node->positionX(), 100, 1e-3);
        EXPECT_NEAR(node->positionY(), 100, 1e-3);
        EXPECT_NEAR(node->scaleX(), 1, 1e-5);
        EXPECT_NEAR(node->rotation(), 0, 1e-4);
    }
    // Absolute actions have nothing that undoes them, nor do compositions holding one.
    EXPECT_EQ(MoveTo::create(1, {0, 0})->reverse(), nullptr);
    // MoveBy could be undone but FadeTo cannot, and one such part is enough to leave the whole
    // sequence without a reverse.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 0}), FadeTo::create(1, 0))->reverse(), nullptr);
    // The endless wrapper answers for the action inside it in the same way.
    EXPECT_EQ(RepeatForever::create(ScaleTo::create(1, 2))->reverse(), nullptr);
    // An instant's reverse is itself again; fades turn round.
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    // Show and Hide are each other's reverse; the cast checks the type of action that comes back.
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
}

TEST_F(Actions, SequenceRunsEachInstantOnceAtItsBoundaryHoweverLongTheFrame) {
    // The short frame walks through the sequence; the frame of 10 s jumps over all of its 2 s at
    // once. Both must give the same calls at the same positions.
    for (float frameLength : {1.f / 60, 10.f}) {
        SCOPED_TRACE(frameLength);
        node->setPosition(0, 0);
        std::vector<std::string> calls;
        auto call = [&](const std::string& name) {
            // `name` is copied because the callback runs long after call() has returned, while
            // `calls` outlives the action and can be shared. The position is rounded, since a sum
            // of float steps may stop just short of 10.
            return CallFunc::create([&calls, name, this] {
                calls.push_back(name + "@" +
                                std::to_string(static_cast<int>(std::lround(node->positionX()))));
            });
        };
        // b, an empty wait and c all fall on the boundary at one second, so they must run in the
        // order given, with the first move finished and the second not yet begun.
        node->runAction(Sequence::create(call("a"), MoveBy::create(1, {10, 0}), call("b"),
                                         DelayTime::create(0), call("c"), MoveBy::create(1, {10, 0}),
                                         call("d")));
        // Two seconds need a little over 120 short frames. The limit of 200 leaves room and still
        // ends the loop if the sequence never finishes.
        for (int i = 0; i < 200 && node->numberOfRunningActions() > 0; ++i) {
            Director::instance().mainLoop(frameLength);
        }
        EXPECT_EQ(calls, (std::vector<std::string>{"a@0", "b@10", "c@10", "d@20"}));
    }
}

TEST_F(Actions, CompositionsOfInstantsOrOfNothingFinishInOneFrame) {
    int calls = 0;
    // Builds a new action on each call, so no two places in the compositions share one.
    auto count = [&] { return CallFunc::create([&calls] { ++calls; }); };
    node->runAction(
        Sequence::create(count(), count(), Repeat::create(count(), 3), Spawn::create(count(), count())));
    node->runAction(Sequence::create({}));
    node->runAction(Spawn::create({}));
    // Zero rounds must not call even once, so this adds nothing to the count.
    node->runAction(Repeat::create(count(), 0));
    frame();
    // 1 + 1 from the sequence itself, 3 from the repeat and 2 from the spawn.
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, SpawnRunsItsPartsTogetherAndRelativeMovesAddUp) {
    // Three of the parts move the same node. Each has to add its own change to wherever the node
    // is; if each wrote a position reckoned from its own start, the last one stepped would wipe
    // out the others.
    auto* spawn = Spawn::create(MoveBy::create(1, {100, 0}), JumpBy::create(0.5f, {0, 10}, 30, 2),
                                MoveBy::create(0.25f, {0, 5}), FadeOut::create(1));
    // The longest part decides, not the sum.
    EXPECT_FLOAT_EQ(spawn->duration(), 1);
    runFor(spawn, 0.5f);
    EXPECT_NEAR(node->positionX(), 150, 1);
    EXPECT_NEAR(node->positionY(), 115, 0.5f);  // both vertical parts done, the hops landed
    advance(0.6);
    EXPECT_FLOAT_EQ(node->positionX(), 200);
    // 100 + 10 from the jump + 5 from the short move. The parts that ended early must not be
    // applied again.
    EXPECT_FLOAT_EQ(node->positionY(), 115);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Actions, RepeatRunsItsActionTheGivenTimesAndForeverUntilStopped) {
    int calls = 0;
    auto* repeat = Repeat::create(
        Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] { ++calls; })), 3);
    // Three rounds of 0.25 s; the callback takes no time.
    EXPECT_FLOAT_EQ(repeat->duration(), 0.75f);
    runFor(repeat, 0.6f);
    // Rounds end at 0.25 s and 0.5 s; the third would end at 0.75 s.
    EXPECT_EQ(calls, 2);
    advance(1);
    EXPECT_EQ(calls, 3);
    // 100 + 3 * 10, so each round started from where the last one stopped.
    EXPECT_FLOAT_EQ(node->positionX(), 130);

    calls = 0;
    auto* forever =
        RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    // The tag is the handle by which the action is stopped further down.
    forever->setTag(7);
    runFor(forever, 10);
    // Ten seconds hold 20 rounds of half a second, but the last one ends right on the final frame,
    // where float rounding may push it just out of reach. Hence 19 or 20.
    EXPECT_GE(calls, 19);
    EXPECT_LE(calls, 20);
    node->stopActionByTag(7);
    // A copy to compare with, as the callback would go on counting in `calls` if the stop had
    // failed.
    int stopped = calls;
    advance(1);
    EXPECT_EQ(calls, stopped);
    EXPECT_EQ(node->numberOfRunningActions(), 0);

    // An action that takes no time runs once a frame.
    calls = 0;
    // With no duration to use up, the repeat must give way after one round, or the first frame
    // would never end.
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(calls, 5);
}

// Kept outside Target, because the test reads them after the object is gone. They are not reset in
// between, so the later count builds on the earlier one.
int g_hits = 0;
Node* g_from = nullptr;

struct Target : Ref {
    bool init() { return true; }
    ENGINE_CREATE_FUNC(Target)
    void hit() {
        // Dropping the last owner inside the call must not end the object under it.
        owner = nullptr;
        // Reading `name` touches the object after its last owner was dropped. An empty name makes
        // each hit count 2, so a count of 2 means one call that still found its members whole.
        g_hits += 1 + static_cast<int>(name.empty());
    }
    void hitNode(Node* n) { g_from = n; }
    std::string name;
    // The test points this at the object itself, a cycle that only hit() breaks.
    RefPtr<Target> owner;
};

// Adds nothing of its own; it is there so that the object's type differs from the class its
// methods belong to.
struct DerivedTarget : Target {
    ENGINE_CREATE_FUNC(DerivedTarget)
};

TEST_F(Actions, CallFormsReachTheirNodeAndNeverADeadTarget) {
    Node* seen = nullptr;
    node->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    frame();
    EXPECT_EQ(seen, node);

    RefPtr<Target> target(Target::create());
    frame();  // the pool lets go: the target is owned by itself alone below
    target->owner = target;
    WeakRef<Target> weak(target.get());
    // The actions do not keep the target alive: the weak reference is empty after the frame
    // although the sequence named the target twice.
    node->runAction(Sequence::create(CallFunc::create(target.get(), &Target::hit),
                                     CallFuncN::create(target.get(), &Target::hitNode)));
    target = nullptr;
    frame();  // hit runs and drops the last owner; hitNode then finds its target gone
    EXPECT_FALSE(weak);
    EXPECT_EQ(g_hits, 2);
    EXPECT_EQ(g_from, nullptr);

    // A method of a base class, bound to the derived object.
    RefPtr<DerivedTarget> alive(DerivedTarget::create());
    // The pointer is a DerivedTarget but the method belongs to Target, so the call forms must
    // accept two different types.
    node->runAction(CallFuncN::create(alive.get(), &Target::hitNode));
    node->runAction(CallFunc::create(alive.get(), &Target::hit));
    frame();
    EXPECT_EQ(g_from, node);
    // The 2 from before plus 2 for this hit.
    EXPECT_EQ(g_hits, 4);
}

TEST_F(Actions, TargetedActionMovesAnotherNodeAndKeepsItAlive) {
    Node* other = Node::create();
    scene->addChild(other);
    WeakRef<Node> weak(other);
    // The targeted move runs from 0.1 s to 0.3 s. The long wait at the end keeps the sequence, and
    // through it the other node, alive when the test looks at 0.5 s.
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     TargetedAction::create(other, MoveTo::create(0.2f, {50, 60})),
                                     DelayTime::create(1)));
    // From here on no parent holds the node, and the move has not even started.
    other->removeFromParent();
    advance(0.5);
    ASSERT_TRUE(weak);
    EXPECT_EQ(weak->position(), Vec2(50, 60));
    EXPECT_EQ(node->position(), Vec2(100, 100));
    advance(1);  // the finished action was let go, and with it the other node
    EXPECT_FALSE(weak);
}

// Adds a strip cut into four frames, walk0 to walk3, and a sprite that shows a different texture,
// so that no walk frame is displayed until an animation puts one there.
class Animations : public Actions {
protected:
    void SetUp() override {
        Actions::SetUp();
        // The loader yields no picture. The tests ask which frame is set, never what it looks
        // like.
        sheet = Texture2D::create(64, 16, [] { return std::optional<Image>(); });
        for (int i = 0; i < 4; ++i) {
            SpriteFrame* f = SpriteFrame::create(sheet.get(), Rect(16.f * i, 0, 16, 16));
            SpriteFrameCache::instance().addSpriteFrame(f, "walk" + std::to_string(i));
            frames.emplace_back(f);
        }
        sprite = Sprite::create(Texture2D::create(8, 8, [] { return std::optional<Image>(); }));
        scene->addChild(sprite);
    }
    void TearDown() override {
        // The cache is one for the whole process and would carry these frames into later tests.
        SpriteFrameCache::instance().removeAll();
        Actions::TearDown();
    }
    // The index of the walk frame on the sprite, or -1 for anything else, such as its own texture.
    int shown() const {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (sprite->isFrameDisplayed(frames[i].get())) return static_cast<int>(i);
        }
        return -1;
    }
    // Starts `action` and steps it off the frame boundaries (to 0.025 s), so that float sums
    // never land exactly on a frame change.
    void start(Action* action) {
        sprite->runAction(action);
        Director::instance().mainLoop(0.05f);
        Director::instance().mainLoop(0.025f);
    }
    // The frame shown at each of `count` frames of 0.05 s.
    std::vector<int> film(int count) {
        // After start() the samples fall at 0.075 s, 0.125 s, 0.175 s and so on, each half way
        // between two possible frame changes.
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            Director::instance().mainLoop(0.05f);
            out.push_back(shown());
        }
        return out;
    }
    Animation* walk(float delay, unsigned loops = 1) { return Animation::create(frames, delay, loops); }

    RefPtr<Texture2D> sheet;
    std::vector<RefPtr<SpriteFrame>> frames;
    Sprite* sprite = nullptr;
};

TEST_F(Animations, FramesFollowTheirDelayLoopAndRestoreTheOriginal) {
    Animation* twice = walk(0.1f, 2);
    twice->setRestoreOriginalFrame(true);
    // Read before the animation starts, since that is the state it must return to.
    Rect original = sprite->textureRect();
    auto* animate = Animate::create(twice);
    EXPECT_FLOAT_EQ(animate->duration(), 0.8f);
    start(animate);
    EXPECT_EQ(shown(), 0);
    // At 0.1 s a frame the first sample, 0.075 s, still shows 0 and the next two show 1. The
    // fifteenth, at 0.775 s, shows the last 3; the sixteenth, at 0.825 s, is past the end and
    // finds the original back.
    EXPECT_EQ(film(16), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3, -1}));
    EXPECT_EQ(sprite->textureRect(), original);

    // Without restoring, the last frame stays.
    sprite->runAction(Animate::create(walk(0.1f)));
    film(10);
    EXPECT_EQ(shown(), 3);
}

TEST_F(Animations, PingPongPlaysForwardThenBackwardForever) {
    auto* animate = Animate::create(walk(0.05f));
    start(RepeatForever::create(Sequence::create(animate, animate->reverse())));
    // Eight samples make one round of 0.4 s. The end frames appear twice in a row because the
    // reverse begins with the frame on which the forward run ended.
    EXPECT_EQ(film(16), (std::vector<int>{1, 2, 3, 3, 2, 1, 0, 0, 1, 2, 3, 3, 2, 1, 0, 0}));
}

TEST_F(Animations, RunningAnimationOutlivesItsSheet) {
    std::vector<WeakRef<SpriteFrame>> weak;
    for (auto& f : frames) weak.emplace_back(f.get());
    WeakRef<Texture2D> weakSheet(sheet.get());
    // Only the first and last frames go into the animation, leaving walk1 and walk2 without an
    // owner later.
    std::vector<RefPtr<SpriteFrame>> two{SpriteFrameCache::instance().spriteFrameByName("walk0"),
                                         SpriteFrameCache::instance().spriteFrameByName("walk3")};
    sprite->runAction(Animate::create(Animation::create(two, 0.1f)));
    // From here to removeAll() every owner the test knows of lets go: the local list, the
    // fixture's list, the sheet and the cache.
    two.clear();
    frames.clear();
    sheet = nullptr;
    SpriteFrameCache::instance().removeAll();
    film(10);
    ASSERT_TRUE(weak[3]);
    // The animation lasted 0.2 s and is long over, but its last frame is still on the sprite.
    EXPECT_TRUE(sprite->isFrameDisplayed(weak[3].get()));
    EXPECT_TRUE(weakSheet);
    EXPECT_FALSE(weak[1]);  // frames no animation holds went with the sheet
}

TEST_F(Animations, NothingToAnimateIsHarmless) {
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    node->runAction(Animate::create(walk(0.1f)));             // not a sprite
    // An animation without frames must leave the sprite's own texture in place, which the -1 below
    // confirms.
    sprite->runAction(Animate::create(Animation::create()));  // no frames
    advance(1);
    EXPECT_EQ(shown(), -1);
}

TEST_F(Animations, SpriteDestroyedWhileRestoringAnimationRunsLeaksNothing) {
    // Held here so that it lives through both counts and does not upset the comparison.
    RefPtr<Animation> loop(walk(0.1f));
    loop->setRestoreOriginalFrame(true);
    // Lets the pool drop what the set-up left in it, or those objects would be counted now and
    // missing later.
    frame();
    int before = Ref::liveObjects();
    // A sprite from a texture: restoring would make it a frame of its own, which must not leak.
    Sprite* doomed = Sprite::create(Texture2D::create(8, 8, [] { return std::optional<Image>(); }));
    scene->addChild(doomed);
    doomed->runAction(Animate::create(loop.get()));
    // One frame, so that the animation has really started and has an original to restore.
    frame();
    doomed->removeFromParent(false);  // dies with its animation still on
    frame();
    EXPECT_EQ(Ref::liveObjects(), before);
}

}  // namespace
}  // namespace engine::test
