// How running actions meet the tree: hidden nodes, removal, re-parenting, stopping and restarting
// from inside a step, and nodes that die meanwhile.
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

class ActionBehaviour : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    CallFunc* note(std::string text) {
        return CallFunc::create([this, text = std::move(text)] { events.push_back(text); });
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
    advance(0.2);
    EXPECT_EQ(node->position(), Vec2(10, 0));
    EXPECT_EQ(child->position(), Vec2(0, 5));
    EXPECT_TRUE(child->isVisible());  // blinking gives back the visibility it found
}

TEST_F(ActionBehaviour, StepsAfterRemoveSelfInTheSameFrameStillRun) {
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup);
        events.clear();
        Node* n = Node::create();
        n->setName("n");
        scene->addChild(n);
        WeakRef<Node> weak(n);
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
        RefPtr<Node> kept(Node::create());
        scene->addChild(kept.get());
        kept->runAction(
            Sequence::create(RemoveSelf::create(cleanup), DelayTime::create(0.1f), note("later")));
        advance(0.5);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(kept->numberOfRunningActions(), cleanup ? 0 : 1);
        scene->addChild(kept.get());
        advance(0.5);
        EXPECT_EQ(events, cleanup ? std::vector<std::string>{} : std::vector<std::string>{"later"});
        kept->removeFromParent();
    }
}

TEST_F(ActionBehaviour, CallStepMayStopItsNodesActions) {
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(Sequence::create(DelayTime::create(0.2f),
                                     CallFunc::create([this] { node->stopAllActions(); }), note("same frame"),
                                     DelayTime::create(0.1f), note("later")));
    advance(0.3);
    float stoppedAt = node->positionX();
    EXPECT_GT(stoppedAt, 10);
    advance(1);
    EXPECT_EQ(node->positionX(), stoppedAt);
    EXPECT_EQ(events, std::vector<std::string>{"same frame"});
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionBehaviour, CallStepMayStartNewActionsEvenRunItsOwnSequenceAgain) {
    int rounds = 0;
    Sequence* again = nullptr;
    again = Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] {
                                 if (++rounds < 3) {
                                     node->stopAction(again);
                                     node->runAction(again);
                                 }
                                 node->runAction(MoveBy::create(0.1f, {0, 1}));
                             }),
                             note("tail"));
    RefPtr<Sequence> keep(again);
    node->runAction(again);
    advance(1);
    EXPECT_EQ(rounds, 3);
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
                                         RefPtr<Node> keep(self);
                                         self->removeFromParent(false);
                                         other->addChild(self);
                                     }),
                                     MoveBy::create(0.1f, {10, 0}), note("done")));
    advance(0.5);
    EXPECT_EQ(node->parent(), other);
    EXPECT_TRUE(node->isRunning());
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
    advance(0.5);
    node->stopAllActions();
    advance(1);
    EXPECT_LT(node->positionX(), 60);
    EXPECT_FLOAT_EQ(child->positionY(), 100);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(child->opacity(), 255);
}

TEST_F(ActionBehaviour, ActionsSetBeforeEnteringWaitAndExitPausesThem) {
    RefPtr<Node> outside(Node::create());
    outside->runAction(MoveBy::create(0.5f, {50, 0}));
    Node* child = Node::create();
    outside->addChild(child);
    child->runAction(MoveBy::create(0.5f, {0, 50}));
    advance(1);
    EXPECT_EQ(outside->position(), Vec2(0, 0));
    EXPECT_EQ(child->position(), Vec2(0, 0));
    scene->addChild(outside.get());
    advance(0.25);
    outside->exit();
    float x = outside->positionX();
    advance(1);
    EXPECT_EQ(outside->positionX(), x);
    outside->enter();
    advance(1);
    EXPECT_EQ(outside->position(), Vec2(50, 0));
    EXPECT_EQ(child->position(), Vec2(0, 50));
}

TEST_F(ActionBehaviour, StepThatDestroysAnotherNodeEndsThatNodesActions) {
    // The victim's action comes later in the same frame than the step that destroys it.
    Node* victim = Node::create();
    scene->addChild(victim);
    WeakRef<Node> weak(victim);
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     CallFunc::create([victim] { victim->removeFromParent(false); })));
    victim->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.05f), note("victim"))));
    advance(0.5);
    EXPECT_FALSE(weak);
    std::size_t before = events.size();
    advance(0.5);
    EXPECT_EQ(events.size(), before);
    EXPECT_EQ(Director::instance().actionManager().size(), 0u);
}

TEST_F(ActionBehaviour, TagsFindTheFirstAndRunningTwiceRunsOnce) {
    auto* first = DelayTime::create(1);
    auto* second = DelayTime::create(1);
    first->setTag(-4);
    second->setTag(-4);
    node->runAction(first);
    node->runAction(second);
    node->runAction(first);  // already running: left as it is
    EXPECT_EQ(node->numberOfRunningActions(), 2);
    EXPECT_EQ(node->getActionByTag(-4), first);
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
