// The cost of putting nodes with actions and schedules on the stage and taking them off again,
// and of a screen with such nodes leaving and entering (what the screen stack does on a push and
// a pop). Each should grow with the count of nodes, not with its square: the complexity fit
// reports the cost a node and how well a straight line fits.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

namespace {

using namespace engine;

// A running scene of its own for each benchmark.
Scene* freshScene() {
    Clock::instance().setManual(true);
    Director& director = Director::instance();
    director.reset();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    director.mainLoop(1.f / 60);
    return scene;
}

// A node that turns forever and counts its frames, as a screen's ornaments and timers do.
Node* busyNode(int i) {
    Node* node = Node::create();
    node->setPosition(static_cast<float>(i % 960), static_cast<float>(i % 640));
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    node->schedule(
        "tick", [](float) {}, 0.5f);
    return node;
}

// From a quarter of the 10,000 nodes of a crowded stage to twice as many, fitted to a line.
void nodeCounts(benchmark::internal::Benchmark* b) {
    b->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void AddAndRemoveNodesWithActions(benchmark::State& state) {
    Scene* scene = freshScene();
    Director& director = Director::instance();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Node* holder = Node::create();
        scene->addChild(holder);
        for (int i = 0; i < count; ++i) holder->addChild(busyNode(i));
        director.mainLoop(1.f / 60);  // every node steps once
        holder->removeFromParent(true);
        director.mainLoop(1.f / 60);  // the nodes die, and the ended entries are swept
    }
    state.counters["entries_left"] =
        static_cast<double>(director.actionManager().size() + director.scheduler().size());
    state.SetComplexityN(count);
    director.reset();
}
BENCHMARK(AddAndRemoveNodesWithActions)->Apply(nodeCounts);

void ScreenWithNodesLeavesAndEnters(benchmark::State& state) {
    Scene* scene = freshScene();
    const int count = static_cast<int>(state.range(0));
    Layer* screen = Layer::create();
    scene->addChild(screen);
    for (int i = 0; i < count; ++i) screen->addChild(busyNode(i));
    for (auto _ : state) {
        screen->exit();
        screen->enter();
    }
    state.SetComplexityN(count);
    scene->removeAllChildren();
    Director::instance().reset();
}
BENCHMARK(ScreenWithNodesLeavesAndEnters)->Apply(nodeCounts);

}  // namespace
