// How running actions meet the tree: hidden nodes, removal, re-parenting, stopping and restarting
// from inside a step, and nodes that die meanwhile.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

// Calls back at every step, forever.
class EveryStep : public Action {
public:
    bool init(std::function<void()> call) {
        m_call = std::move(call);
        return true;
    }
    ENGINE_CREATE_FUNC(EveryStep)
    bool isDone() const override { return false; }
    // Ignores the elapsed time, so it counts frames rather than seconds. As `isDone` stays false,
    // it goes on until something stops it or its node dies.
    void step(float) override { m_call(); }
    // The clone gets a copy of the callback; whatever the callback captured by pointer is shared
    // with the original.
    EveryStep* clone() const override { return create(m_call); }

private:
    std::function<void()> m_call;
};

// Gives each test a node already in the scene and a log, `events`, whose order shows which steps
// ran and when. `node` is a plain pointer: a test that takes it out of the scene must hold a
// reference if it wants to use it afterwards.
class ActionBehaviour : public EngineTest {
protected:
    // The base set-up goes first, as `scene` is used right after it.
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    // An instant action that logs `text`. The text is moved into the callback, so it outlives this
    // call.
    CallFunc* note(std::string text) {
        return CallFunc::create([this, text = std::move(text)] { events.push_back(text); });
    }
    // Logs `text` once per frame in which the action is stepped, which makes both pauses and step
    // order visible.
    EveryStep* noteEveryStep(std::string text) {
        return EveryStep::create([this, text = std::move(text)] { events.push_back(text); });
    }
    Node* node = nullptr;
    std::vector<std::string> events;
};

TEST_F(ActionBehaviour, ActionsRunOnHiddenNodesAndUnderHiddenParents) {
    Node* child = Node::create();
    node->addChild(child);
    node->setVisible(false);
    node->runAction(MoveBy::create(0.1f, {10, 0}));
    child->runAction(Blink::create(0.1f, 2));
    child->runAction(MoveBy::create(0.1f, {0, 5}));
    // Twice the length of the actions, so all of them have ended when the checks run.
    advance(0.2);
    EXPECT_EQ(node->position(), Vec2(10, 0));
    EXPECT_EQ(child->position(), Vec2(0, 5));
    EXPECT_TRUE(child->isVisible());  // blinking gives back the visibility it found
}

TEST_F(ActionBehaviour, StepsAfterRemoveSelfInTheSameFrameStillRun) {
    // Both ways of removal must behave alike here, as the node dies in either case.
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup);
        events.clear();
        Node* n = Node::create();
        n->setName("n");
        scene->addChild(n);
        // The weak reference watches the node without keeping it alive; the scene is its one
        // owner.
        WeakRef<Node> weak(n);
        // The steps after `RemoveSelf` take no time and so belong to the frame in which the move
        // ends. `DelayTime` needs a later frame, which the node does not live to see, so "later"
        // must not show up. " out" shows that the removal had already taken effect when the
        // callback ran.
        n->runAction(Sequence::create(MoveBy::create(0.1f, {5, 0}), RemoveSelf::create(cleanup),
                                      CallFuncN::create([this](Node* self) {
                                          events.push_back(self->name() + (self->parent() ? " in" : " out"));
                                      }),
                                      note("same frame"), DelayTime::create(0.1f), note("later")));
        advance(0.5);
        EXPECT_EQ(events, (std::vector<std::string>{"n out", "same frame"}));
        EXPECT_FALSE(weak);  // no other owner: it died once the step returned
    }
}

TEST_F(ActionBehaviour, RemovedAndRetainedNodeResumesItsSequenceOnlyWithoutCleanUp) {
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup);
        events.clear();
        // This reference keeps the node alive outside the scene, so its actions can be looked at
        // and resumed.
        RefPtr<Node> kept(Node::create());
        scene->addChild(kept.get());
        kept->runAction(
            Sequence::create(RemoveSelf::create(cleanup), DelayTime::create(0.1f), note("later")));
        advance(0.5);
        EXPECT_TRUE(events.empty());
        // Without clean-up the sequence is paused but still counted; with clean-up it is gone.
        EXPECT_EQ(kept->numberOfRunningActions(), cleanup ? 0 : 1);
        scene->addChild(kept.get());
        advance(0.5);
        // The pause came before the 0.1 s delay had run, so the half second back in the scene is
        // enough to finish it.
        EXPECT_EQ(events, cleanup ? std::vector<std::string>{} : std::vector<std::string>{"later"});
        // Leaves the scene without this node before the next round.
        kept->removeFromParent();
    }
}

TEST_F(ActionBehaviour, CallStepMayStopItsNodesActions) {
    // A move of 100 units per second: it stands near 20 when the sequence stops everything at 0.2
    // s. The loose bound of 10 below leaves room for frame lengths.
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(Sequence::create(DelayTime::create(0.2f),
                                     CallFunc::create([this] { node->stopAllActions(); }), note("same frame"),
                                     DelayTime::create(0.1f), note("later")));
    advance(0.3);
    float stoppedAt = node->positionX();
    EXPECT_GT(stoppedAt, 10);
    // Long enough for the move to reach 100 if it were still running.
    advance(1);
    EXPECT_EQ(node->positionX(), stoppedAt);
    // Stopping takes effect between frames for the sequence that asked for it: the instant step
    // behind the call still runs, the one behind the delay does not.
    EXPECT_EQ(events, std::vector<std::string>{"same frame"});
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionBehaviour, CallStepMayStartNewActionsEvenRunItsOwnSequenceAgain) {
    int rounds = 0;
    // Declared ahead of its value, so that the callback can name the sequence it is part of. It is
    // captured by reference and read only once the sequence runs.
    Sequence* again = nullptr;
    again = Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] {
                                 if (++rounds < 3) {
                                     // Stopping must come first: running an action that is still
                                     // running changes nothing.
                                     node->stopAction(again);
                                     node->runAction(again);
                                 }
                                 node->runAction(MoveBy::create(0.1f, {0, 1}));
                             }),
                             note("tail"));
    // Keeps the sequence alive between being stopped and being run again.
    RefPtr<Sequence> keep(again);
    node->runAction(again);
    advance(1);
    EXPECT_EQ(rounds, 3);
    // Three rounds of 10 units each make 30. Every round also starts one upward move of 1 unit,
    // which makes 3.
    EXPECT_FLOAT_EQ(node->positionX(), 30);
    EXPECT_FLOAT_EQ(node->positionY(), 3);
    // Stopped rounds still finished the frame they were in.
    EXPECT_EQ(events, (std::vector<std::string>{"tail", "tail", "tail"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionBehaviour, CallStepMayReparentItsNode) {
    Node* other = Node::create();
    other->setPosition(500, 0);
    scene->addChild(other);
    node->runAction(Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFuncN::create([other](Node* self) {
                                         // The old parent's reference goes with the removal, so
                                         // this one carries the node over to its new parent.
                                         RefPtr<Node> keep(self);
                                         // Without clean-up, or the rest of the sequence would be
                                         // ended here.
                                         self->removeFromParent(false);
                                         other->addChild(self);
                                     }),
                                     MoveBy::create(0.1f, {10, 0}), note("done")));
    advance(0.5);
    EXPECT_EQ(node->parent(), other);
    EXPECT_TRUE(node->isRunning());
    // The position is relative to the parent and is kept across the move: 10 before and 10 after
    // make 20, which is 520 in the world under a parent at 500.
    EXPECT_FLOAT_EQ(node->positionX(), 20);
    EXPECT_EQ(node->convertToWorldSpace({0, 0}), Vec2(520, 0));
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(ActionBehaviour, StoppingANodesActionsLeavesItsChildrensAndOpacityDoesNotCascade) {
    Sprite* child = Sprite::create();
    node->addChild(child);
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(FadeOut::create(0.2f));
    child->runAction(MoveBy::create(1, {0, 100}));
    // Half of the two long moves, and well past the 0.2 s fade.
    advance(0.5);
    node->stopAllActions();
    advance(1);
    // The node had come about 50 of its 100 units when it was stopped. The child's move went on to
    // its end.
    EXPECT_LT(node->positionX(), 60);
    EXPECT_FLOAT_EQ(child->positionY(), 100);
    EXPECT_EQ(node->opacity(), 0);
    // The parent's fade to 0 leaves the child's own opacity value alone.
    EXPECT_EQ(child->opacity(), 255);
}

TEST_F(ActionBehaviour, ActionsSetBeforeEnteringWaitAndExitPausesThem) {
    RefPtr<Node> outside(Node::create());
    outside->runAction(MoveBy::create(0.5f, {50, 0}));
    Node* child = Node::create();
    outside->addChild(child);
    child->runAction(MoveBy::create(0.5f, {0, 50}));
    // Twice the length of both moves: they stay at 0 because the nodes are not in the scene yet,
    // not for lack of time.
    advance(1);
    EXPECT_EQ(outside->position(), Vec2(0, 0));
    EXPECT_EQ(child->position(), Vec2(0, 0));
    scene->addChild(outside.get());
    advance(0.25);
    // Called directly, so the node stays a child of the scene and only the pause is tested. About
    // half of the move is done by now.
    outside->exit();
    float x = outside->positionX();
    advance(1);
    EXPECT_EQ(outside->positionX(), x);
    outside->enter();
    // Enough for the remaining quarter second. The child's move resumes along with its parent's.
    advance(1);
    EXPECT_EQ(outside->position(), Vec2(50, 0));
    EXPECT_EQ(child->position(), Vec2(0, 50));
}

TEST_F(ActionBehaviour, StepThatDestroysAnotherNodeEndsThatNodesActions) {
    // The victim's action comes later in the same frame than the step that destroys it.
    Node* victim = Node::create();
    scene->addChild(victim);
    WeakRef<Node> weak(victim);
    // The removal does not ask for clean-up. The victim's actions end because the scene was its
    // one owner, so it dies with the removal.
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     CallFunc::create([victim] { victim->removeFromParent(false); })));
    victim->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.05f), note("victim"))));
    advance(0.5);
    EXPECT_FALSE(weak);
    std::size_t before = events.size();
    advance(0.5);
    // The log had been growing every 0.05 s, so an unchanged size over half a second means the
    // repeat has ended.
    EXPECT_EQ(events.size(), before);
    // The sequence that did the removal is finished as well, so nothing is left in the manager.
    EXPECT_EQ(Director::instance().actionManager().size(), 0u);
}

// Each node's entries are indexed apart from the frame's list; these check that the two agree.
TEST_F(ActionBehaviour, NodesStepInTheOrderTheirActionsCameThroughLeavingEnteringAndCleanUp) {
    // These references keep "b" alive through its removal with clean-up.
    std::vector<RefPtr<Node>> nodes;
    for (std::string name : {"a", "b", "c"}) {
        nodes.emplace_back(Node::create());
        scene->addChild(nodes.back().get());
        nodes.back()->runAction(noteEveryStep(name));
    }
    Node* b = nodes[1].get();
    // Clears the log first, so the result holds the steps of exactly one frame, in order.
    auto nextFrame = [this] {
        events.clear();
        frame();
        return events;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(nextFrame(), (Names{"a", "b", "c"}));
    // Leaving by `exit` keeps the action's place: after `enter` "b" steps between "a" and "c"
    // again, not at the end.
    b->exit();
    EXPECT_EQ(nextFrame(), (Names{"a", "c"}));
    b->enter();
    EXPECT_EQ(nextFrame(), (Names{"a", "b", "c"}));
    // Cleaned up and back: its new action comes last, the old one is gone for good.
    b->removeFromParent(true);
    scene->addChild(b);
    EXPECT_EQ(b->numberOfRunningActions(), 0);
    b->runAction(noteEveryStep("b2"));
    EXPECT_EQ(nextFrame(), (Names{"a", "c", "b2"}));
    EXPECT_EQ(b->numberOfRunningActions(), 1);
    // The running actions of "a" and "c" and the new one of "b".
    EXPECT_EQ(Director::instance().actionManager().size(), 3u);
}

TEST_F(ActionBehaviour, NodeCleanedUpInItsOwnStepAndAddedBackRunsOnlyItsNewActions) {
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(noteEveryStep("other"));
    WeakRef<Node> weak(node);
    // Held here so that the action can still be asked about, and run again, after its node has
    // dropped it.
    RefPtr<DelayTime> tagged(DelayTime::create(10));
    tagged->setTag(7);
    // The node is cleaned up, put back and given a new action, all within its own step, while two
    // of its older actions still wait for their turn in the same frame.
    node->runAction(Sequence::create(CallFuncN::create([this](Node* self) {
                                         RefPtr<Node> keep(self);
                                         self->removeFromParent(true);
                                         scene->addChild(self);
                                         self->runAction(
                                             Sequence::create(DelayTime::create(0.01f), note("new")));
                                     }),
                                     note("rest of the step")));
    node->runAction(tagged.get());
    node->runAction(noteEveryStep("old"));
    frame();
    // The step that cleaned up finishes; the node's later actions were ended before their turn.
    EXPECT_EQ(events, (std::vector<std::string>{"other", "rest of the step"}));
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_FALSE(tagged->isRunning());
    // The one left is the new sequence; the old one, the tagged delay and "old" are gone.
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    events.clear();
    advance(0.1);
    // Exactly once: the new sequence was neither lost with the clean-up nor entered twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), "new"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "old"), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    // Running the ended action on another node works, and stopping it there leaves this one be.
    node->runAction(DelayTime::create(10));
    other->runAction(tagged.get());
    EXPECT_EQ(other->getActionByTag(7), tagged.get());
    other->stopAction(tagged.get());
    // What remains is the logging action of `other`, and the fresh delay on `node` was not
    // touched.
    EXPECT_EQ(other->numberOfRunningActions(), 1);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    // The scene held the last reference, so the node dies here and the manager keeps just the
    // action of `other`.
    node->removeFromParent(true);
    EXPECT_FALSE(weak);
    EXPECT_EQ(Director::instance().actionManager().size(), 1u);
}

TEST_F(ActionBehaviour, TagsFindTheFirstAndRunningTwiceRunsOnce) {
    auto* first = DelayTime::create(1);
    auto* second = DelayTime::create(1);
    // Both share a tag, and a negative one, so a search by tag has to choose: it gives the action
    // that was run first.
    first->setTag(-4);
    second->setTag(-4);
    node->runAction(first);
    node->runAction(second);
    node->runAction(first);  // already running: left as it is
    EXPECT_EQ(node->numberOfRunningActions(), 2);
    EXPECT_EQ(node->getActionByTag(-4), first);
    // Stops one action, not all that carry the tag, so the second is found next.
    node->stopActionByTag(-4);
    EXPECT_EQ(node->getActionByTag(-4), second);
    node->stopActionByTag(99);  // missing: harmless
    EXPECT_EQ(node->getActionByTag(99), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    // A stopped action may be run again.
    node->runAction(first);
    EXPECT_EQ(node->numberOfRunningActions(), 2);
}

}  // namespace
}  // namespace engine::test
