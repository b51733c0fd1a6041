#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

std::vector<std::string> g_events;

class Probe : public Node {
public:
    ~Probe() override { g_events.push_back("~" + name()); }
    bool init(std::string_view label) {
        setName(label);
        return true;
    }
    ENGINE_CREATE_FUNC(Probe)
    void tick(float) { g_events.push_back("tick " + name()); }

protected:
    void onEnter() override {
        Node::onEnter();
        g_events.push_back("enter " + name());
    }
    void onExit() override {
        g_events.push_back("exit " + name());
        Node::onExit();
    }
};

using Core = EngineTest;

TEST_F(Core, NodeNeverAddedDiesAtTheEndOfTheFrame) {
    g_events.clear();
    WeakRef<Probe> weak = Probe::create("a");
    EXPECT_TRUE(weak);
    frame();
    EXPECT_FALSE(weak);
    EXPECT_EQ(g_events, std::vector<std::string>{"~a"});
}

TEST_F(Core, RemovedNodeWithNoOtherOwnerDiesAtOnce) {
    g_events.clear();
    Probe* p = Probe::create("a");
    scene->addChild(p);
    frame();
    g_events.clear();
    scene->removeChild(p);
    g_events.push_back("after");
    EXPECT_EQ(g_events, (std::vector<std::string>{"exit a", "~a", "after"}));
}

TEST_F(Core, EnterAndExitReachChildrenAndRepeatHarmlessly) {
    g_events.clear();
    Probe* parent = Probe::create("p");
    parent->addChild(Probe::create("c"));
    RefPtr<Probe> keep(parent);
    frame();  // the pool lets go of both
    scene->addChild(parent);
    parent->enter();
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter c", "enter p"}));
    g_events.clear();
    parent->exit();
    parent->exit();
    scene->removeChild(parent);  // already left: no second exit hook
    keep = nullptr;
    EXPECT_EQ(g_events, (std::vector<std::string>{"exit p", "exit c", "~p", "~c"}));
}

TEST_F(Core, IntervalFiresFirstAfterOneIntervalAndPausesWhileOffScene) {
    g_events.clear();
    Probe* p = Probe::create("p");
    p->schedule(&Probe::tick, 0.5f);
    RefPtr<Probe> keep(p);
    advance(1.0);  // not in the scene yet: waits
    EXPECT_TRUE(g_events.empty());
    scene->addChild(p);
    auto ticks = [] { return std::count(g_events.begin(), g_events.end(), "tick p"); };
    advance(0.45);
    EXPECT_EQ(ticks(), 0);
    advance(0.1);
    EXPECT_EQ(ticks(), 1);
    p->exit();
    advance(2);
    EXPECT_EQ(ticks(), 1);
    p->enter();
    advance(1.01);
    EXPECT_EQ(ticks(), 3);
    p->removeFromParent();
}

TEST_F(Core, ScheduleNeverRunsOnDeadTargetAndCallbackMayRemoveItsNode) {
    g_events.clear();
    Probe* p = Probe::create("p");
    scene->addChild(p);
    frame();
    g_events.clear();
    p->scheduleOnce(
        "bye",
        [p] {
            p->removeFromParent();
            g_events.push_back("still alive " + p->name());
        },
        0.1f);
    advance(0.5);
    EXPECT_EQ(g_events, (std::vector<std::string>{"exit p", "still alive p", "~p"}));
}

TEST_F(Core, TagsDefaultToMinusOneAndLookUpTakesTheFirst) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    EXPECT_EQ(a->tag(), -1);
    parent->addChild(a, 0, -5);
    parent->addChild(b, 0, -5);
    EXPECT_EQ(parent->getChildByTag(-5), a);
    parent->removeChildByTag(-5);
    EXPECT_EQ(parent->getChildByTag(-5), b);
    parent->removeChildByTag(42);  // missing: harmless
    parent->removeAllChildrenByTag(-5);
    EXPECT_EQ(parent->childrenCount(), 0);
}

TEST_F(Core, ChildrenDrawByZThenArrivalWithNegativeBehindParent) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->sortAllChildren();
    ASSERT_EQ(parent->childrenCount(), 3);
    EXPECT_EQ(parent->children()[0].get(), b);
    EXPECT_EQ(parent->children()[1].get(), a);
    EXPECT_EQ(parent->children()[2].get(), c);
}

TEST_F(Core, ConversionWorksThroughScaledAndMovedParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 10);
    parent->addChild(child);
    // Not entered yet: conversion still right.
    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(120, 70));
    EXPECT_EQ(child->convertToNodeSpace(Vec2(122, 74)), Vec2(1, 2));
}

class TouchLayer : public Layer {
public:
    bool init(std::string_view label, int priority, bool swallow, bool claim) {
        if (!Layer::init()) return false;
        m_label = label;
        m_claim = claim;
        setTouchPriority(priority);
        setTouchSwallows(swallow);
        return true;
    }
    ENGINE_CREATE_FUNC(TouchLayer)
    bool onTouchBegan(Touch*) override {
        g_events.push_back("began " + m_label);
        return m_claim;
    }
    void onTouchEnded(Touch*) override { g_events.push_back("ended " + m_label); }

private:
    std::string m_label;
    bool m_claim = true;
};

TEST_F(Core, TouchGoesByPriorityThenNewestAndOnlyClaimedTouchesSwallow) {
    g_events.clear();
    auto* low = TouchLayer::create("low", 0, true, true);
    auto* oldHigh = TouchLayer::create("old", -10, true, false);
    auto* newHigh = TouchLayer::create("new", -10, true, false);
    for (auto* l : {low, oldHigh, newHigh}) {
        l->setTouchEnabled(true);
        l->setTouchEnabled(true);                      // twice: registers once
        scene->addChild(l, 100 - l->touchPriority());  // z does not matter
    }
    tap({10, 10});
    EXPECT_EQ(g_events, (std::vector<std::string>{"began new", "began old", "began low", "ended low"}));
}

TEST_F(Core, ParentLayerRegistersBeforeItsChildren) {
    g_events.clear();
    auto* parent = TouchLayer::create("parent", 0, false, true);
    auto* child = TouchLayer::create("child", 0, false, true);
    parent->setTouchEnabled(true);
    child->setTouchEnabled(true);
    parent->addChild(child);
    scene->addChild(parent);
    tap({1, 1});
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"began child", "began parent", "ended child", "ended parent"}));
}

struct Closer : TouchLayer {
    ENGINE_CREATE_FUNC(Closer)
    bool init() override { return TouchLayer::init("closer", 0, true, true); }
    bool onTouchBegan(Touch*) override {
        removeFromParent();
        g_events.push_back(isRunning() ? "running" : "left");
        return true;
    }
};

TEST_F(Core, LayerRemovedInsideItsTouchLivesUntilTheCallbackReturns) {
    g_events.clear();
    auto* closer = Closer::create();
    closer->setTouchEnabled(true);
    scene->addChild(closer);
    frame();
    WeakRef<Closer> weak(closer);
    tap({1, 1});
    EXPECT_EQ(g_events, std::vector<std::string>{"left"});
    EXPECT_FALSE(weak);
}

}  // namespace
}  // namespace engine::test
