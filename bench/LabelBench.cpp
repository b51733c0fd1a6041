// Frames of a screen full of labels through real GLES: a label whose text does not change is
// drawn from its cached picture and never rasterised again, so the frame cost stays flat. The
// counter "rasterised" reports the pictures made during the timed frames (it should read 0).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>

#include "bench/GlStage.h"
#include "engine/core/Clock.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

using namespace engine;

void BM_UnchangedLabels(benchmark::State& state) {
    std::unique_ptr<OffscreenContext> gl;
    RefPtr<Scene> scene = startGlStage(state, gl, 960, 640);
    if (!scene) return;
    Director& director = Director::instance();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Label* label = Label::create(fmt::format("第{}行 江湖路远 {}", i, i * 7), "Helvetica", 19.8f);
        label->setPosition(static_cast<float>(40 + (i % 8) * 110),
                           static_cast<float>(20 + (i / 8) * 24 % 600));
        scene->addChild(label);
    }
    director.mainLoop(1.f / 60);  // the first frame makes every picture
    int before = Label::rasterizations();
    for (auto _ : state) director.mainLoop(1.f / 60);
    state.counters["rasterised"] = Label::rasterizations() - before;
    director.reset();
}
BENCHMARK(BM_UnchangedLabels)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
