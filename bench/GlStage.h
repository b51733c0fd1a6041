// A hidden GLES window with a fresh scene running in it on the hand-set clock: the stage that the
// drawing benchmarks measure frames through.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"

// Opens the window into `gl` and runs a new scene; without GL the benchmark is marked skipped and
// the scene is null.
inline engine::RefPtr<engine::Scene> startGlStage(benchmark::State& state,
                                                  std::unique_ptr<engine::OffscreenContext>& gl, int width,
                                                  int height) {
    gl = engine::OffscreenContext::create(width, height);
    if (!gl) {
        state.SkipWithError("no GLES context");
        return nullptr;
    }
    gl->attach();
    engine::Clock::instance().setManual(true);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene.get());
    return scene;
}
