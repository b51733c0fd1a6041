// The CPU cost of a frame before GL: schedules, actions, visiting the tree and building the draw
// list, for thousands of moving sprites of one sheet. Reports draw calls and heap allocations a
// frame beside the time. The sheet is drawn from a texture of its own and, side by side, from its
// place in the shared pages, as the caches' small pictures are (`shared:1`). Then the whole frame
// through GLES, the rasteriser's work included, with the sprites turned and unturned.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "bench/GlStage.h"
#include "engine/actions/Action.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"

namespace {

using namespace engine;

// Drifts its node across the window forever, bouncing off the edges.
class Drift : public Action {
public:
    bool init(Vec2 velocity) {
        m_velocity = velocity;
        return true;
    }
    ENGINE_CREATE_FUNC(Drift)
    bool isDone() const override { return false; }
    void step(float dt) override {
        Vec2 p = m_target->position() + m_velocity * dt;
        if (p.x < 0 || p.x > 960) m_velocity.x = -m_velocity.x;
        if (p.y < 0 || p.y > 640) m_velocity.y = -m_velocity.y;
        m_target->setPosition(p);
    }
    Drift* clone() const override { return Drift::create(m_velocity); }

private:
    Vec2 m_velocity{0, 0};
};

Image sheetPixels() {
    Image image;
    image.width = image.height = 256;
    image.rgba.assign(std::size_t{256} * 256 * 4, 200);
    return image;
}

// Sixteen frames of one 256 × 256 sheet, some of them rotated in it, on `count` drifting sprites,
// turned (each its own angle) or not.
void addSpritesOfOneSheet(Scene* scene, int count, bool shared, bool turned) {
    Texture2D* sheet = Texture2D::create(sheetPixels());
    sheet->setShared(shared);
    std::vector<RefPtr<SpriteFrame>> frames;
    for (int i = 0; i < 16; ++i) {
        frames.emplace_back(SpriteFrame::create(sheet, Rect(float(i % 4) * 64, float(i / 4) * 64, 60, 40),
                                                i % 3 == 0, Vec2(1, -1), Size{64, 48}));
    }
    Random::instance().seed(7);
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::create(frames[static_cast<std::size_t>(i % 16)].get());
        sprite->setPosition(Random::instance().unit() * 960, Random::instance().unit() * 640);
        if (turned) sprite->setRotation(static_cast<float>(i % 360));
        sprite->setFlipX(i % 2 == 0);
        sprite->runAction(Drift::create(
            Vec2(Random::instance().unit() * 200 - 100, Random::instance().unit() * 200 - 100)));
        scene->addChild(sprite);
    }
}

void MovingSpritesOfOneSheet(benchmark::State& state) {
    Clock::instance().setManual(true);
    Director& director = Director::instance();
    director.reset();
    director.setDesignSize({960, 640});
    director.setFrameSize({960, 640});
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    auto count = static_cast<int>(state.range(0));
    addSpritesOfOneSheet(scene, count, state.range(1) != 0, true);
    director.mainLoop(1.f / 60);  // the draw list reaches its size once

    std::size_t allocations = bench::heapAllocations();
    for (auto _ : state) director.mainLoop(1.f / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::heapAllocations() - allocations) / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = director.renderer().drawCalls();
    state.counters["quads"] = director.renderer().quadCount();
    state.SetComplexityN(count);

    scene->removeAllChildren();
    director.reset();
}

// The same sprites drawn through a hidden GLES window, each frame finished: the process's CPU,
// the software rasteriser's threads included.
void MovingSpritesOfOneSheetThroughGl(benchmark::State& state) {
    std::unique_ptr<OffscreenContext> gl;
    RefPtr<Scene> scene = startGlStage(state, gl, 960, 640);
    if (!scene) return;
    Director& director = Director::instance();
    addSpritesOfOneSheet(scene.get(), static_cast<int>(state.range(0)), true, state.range(1) != 0);
    director.mainLoop(1.f / 60);
    glFinish();
    for (auto _ : state) {
        director.mainLoop(1.f / 60);
        glFinish();
    }
    state.counters["draw_calls"] = gl->backend().lastDrawCalls();
    state.counters["quads_per_run"] = gl->backend().quadsPerRun();

    scene->removeAllChildren();
    director.reset();
}

BENCHMARK(MovingSpritesOfOneSheet)
    ->ArgsProduct({{2000, 5000, 10000, 20000}, {0, 1}})
    ->ArgNames({"sprites", "shared"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(MovingSpritesOfOneSheetThroughGl)
    ->ArgsProduct({{2000, 10000}, {0, 1}})
    ->ArgNames({"sprites", "turned"})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace
