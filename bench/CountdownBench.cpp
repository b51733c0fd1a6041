// One countdown label ticking ("00:12:34", a second less at every call), drawn alone in a small
// window: what a changed text costs on each side, in one run. Ours: `Label::setString`, then the
// director's frame (from the second tick on, the new text shaped and laid out as pieces of glyphs
// already in the shared pages; a glyph or seam new to them rasterised and uploaded, with no
// picture of the text). SDL_ttf: the text
// rendered again by TTF_RenderUTF8_Blended into a new texture that SDL's renderer draws. SFML 2.5:
// `sf::Text::setString` and a draw, the glyphs already in the font's page. Every call ends its frame with
// glFinish in a 160 × 48 window on the same software Mesa (see LabelPeerBench.cpp for how the sides are kept
// alike); the time is the process's CPU. Each side also draws a frame in which nothing changes after each
// tick, so that "change_us" gives what the tick itself adds to a frame, and "change_heap_allocations" what
// it takes from the heap through `new`; our run reports each peer's time a tick over ours, and the pixels it
// uploaded a tick.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "bench/Allocations.h"
#include "bench/GlStage.h"
#include "bench/Peers.h"
#include "bench/VirtualDisplay.h"
#include "engine/core/Clock.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "engine/text/Glyphs.h"
#include "engine/text/Label.h"
#include "engine/text/TextAtlas.h"
#include "engine/text/TextCache.h"

namespace {

using namespace engine;
using bench::processSeconds;

constexpr int kWidth = 160, kHeight = 48;
constexpr float kFontSize = 16;

// The time left at tick `tick`, a day's worth before it wraps.
std::string countdown(long tick) {
    long left = 86'399 - (45'296 + tick) % 86'400;
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

bench::PeerTimes g_peers;

// An iteration is a frame that ticks and then one in which nothing changes, each timed on its
// own, so that the load of the machine weighs on both alike and their difference is what the tick
// itself costs.
struct Ticks {
    long count = 0;
    double ticking = 0, still = 0;  // seconds, all frames together
    std::size_t tickingAllocations = 0, stillAllocations = 0;

    double tick() const { return ticking / static_cast<double>(std::max<long>(count, 1)); }
    double frame() const { return still / static_cast<double>(std::max<long>(count, 1)); }
};

template <typename Show, typename Draw>
Ticks timeTicks(benchmark::State& state, Show&& show, Draw&& draw) {
    Ticks ticks;
    for (auto _ : state) {
        const std::size_t before = bench::heapAllocations();
        double start = processSeconds();
        show(++ticks.count);
        draw();
        double ticked = processSeconds();
        const std::size_t between = bench::heapAllocations();
        draw();
        ticks.ticking += ticked - start;
        ticks.still += processSeconds() - ticked;
        ticks.tickingAllocations += between - before;
        ticks.stillAllocations += bench::heapAllocations() - between;
    }
    return ticks;
}

void reportTicks(benchmark::State& state, const Ticks& ticks) {
    state.counters["tick_us"] = ticks.tick() * 1e6;
    state.counters["unchanged_frame_us"] = ticks.frame() * 1e6;
    state.counters["change_us"] = (ticks.tick() - ticks.frame()) * 1e6;
    // What the change takes from the heap (C++ only) over a frame in which nothing changes.
    const double count = static_cast<double>(std::max<long>(ticks.count, 1));
    state.counters["change_heap_allocations"] =
        (static_cast<double>(ticks.tickingAllocations) - static_cast<double>(ticks.stillAllocations)) / count;
}

void BM_SdlTtfCountdown(benchmark::State& state) {
    auto gl = OffscreenContext::create(kWidth, kHeight);
    bench::SdlStage sdl(gl ? gl->window() : nullptr, kFontSize);
    if (!sdl.ready(state)) return;
    SDL_Renderer* renderer = sdl.renderer();
    TTF_Font* font = sdl.font();
    bench::reportRenderer(state);
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};
    auto show = [&](long tick) {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, countdown(tick).c_str(), SDL_Color{255, 255, 255, 255});
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        rect = SDL_Rect{(kWidth - surface->w) / 2, (kHeight - surface->h) / 2, surface->w, surface->h};
        SDL_FreeSurface(surface);
    };
    auto draw = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &rect);
        SDL_RenderFlush(renderer);
        glFinish();
    };
    show(0);
    Ticks ticks = timeTicks(state, show, draw);
    g_peers.record(bench::kSdl, 0, ticks.tick());
    reportTicks(state, ticks);
    if (texture) SDL_DestroyTexture(texture);
}

void BM_SfmlCountdown(benchmark::State& state) {
    auto stage = bench::SfmlStage::open(state, kWidth, kHeight);
    if (!stage) return;
    sf::RenderWindow& window = *stage->window;
    const sf::Font& font = stage->font;
    sf::Text text(bench::sfmlString(countdown(0)), font, static_cast<unsigned>(kFontSize));
    auto show = [&](long tick) {
        text.setString(bench::sfmlString(countdown(tick)));
        sf::FloatRect bounds = text.getLocalBounds();
        text.setPosition(std::round((kWidth - bounds.width) / 2), std::round(kHeight / 2.f - kFontSize / 2));
    };
    auto draw = [&] {
        window.clear();
        window.draw(text);
        glFinish();
    };
    show(0);
    draw();  // the digits' glyphs go into the font's page once
    bench::reportRenderer(state);
    Ticks ticks = timeTicks(state, show, draw);
    g_peers.record(bench::kSfml, 0, ticks.tick());
    reportTicks(state, ticks);
}

void BM_EngineCountdown(benchmark::State& state) {
    Director& director = Director::instance();
    const Size design = director.designSize();
    director.setDesignSize({kWidth, kHeight});  // a point a pixel, as in the other benchmarks
    std::unique_ptr<OffscreenContext> gl;
    RefPtr<Scene> scene = startGlStage(state, gl, kWidth, kHeight);
    if (!scene) {
        director.setDesignSize(design);
        return;
    }
    Label* label = Label::create(countdown(0), "Helvetica", kFontSize);
    label->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(label);
    auto draw = [&] {
        director.mainLoop(1.f / 60);
        glFinish();
    };
    draw();
    bench::reportRenderer(state);
    int rasterised = Label::rasterizations();
    std::size_t uploaded = TextAtlas::instance().uploadedPixels();
    std::size_t glyphs = glyphPicturesMade();
    Ticks ticks = timeTicks(
        state, [&](long tick) { label->setString(countdown(tick)); }, draw);
    double count = static_cast<double>(std::max<long>(ticks.count, 1));
    state.counters["rasterised_a_tick"] = (Label::rasterizations() - rasterised) / count;
    state.counters["glyphs_made_a_tick"] = static_cast<double>(glyphPicturesMade() - glyphs) / count;
    state.counters["pixels_uploaded_a_tick"] =
        static_cast<double>(TextAtlas::instance().uploadedPixels() - uploaded) / count;
    reportTicks(state, ticks);
    g_peers.report(state, 0, ticks.tick());
    director.reset();
    TextCache::instance().clear();
    director.setDesignSize(design);
}

// Our tick alone, before GL: the label's new string and the frame that lays it out and builds
// its quads (`changing:1`), beside the same frame with nothing changed (`changing:0`), with no
// rasteriser to share the process's CPU with, so that the difference stands out of the noise of a
// loaded machine. Timed by the thread's own CPU.
void BM_EngineCountdownBeforeGl(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    Clock::instance().setManual(true);
    Director& director = Director::instance();
    // The benchmarks after this one find the director's sizes as they were.
    const Size design = director.designSize(), frame = director.frameSize();
    director.reset();
    director.setDesignSize({kWidth, kHeight});
    director.setFrameSize({kWidth, kHeight});
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    Label* label = Label::create(countdown(0), "Helvetica", kFontSize);
    label->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(label);
    for (long tick = 1; tick <= 2; ++tick) {  // from its second change on it draws from glyphs
        label->setString(countdown(tick));
        director.mainLoop(1.f / 60);
    }
    long tick = 2;
    std::string next;
    const std::size_t allocations = bench::heapAllocations();
    for (auto _ : state) {
        if (changing) {
            state.PauseTiming();
            next = countdown(++tick);
            state.ResumeTiming();
            label->setString(next);
        }
        director.mainLoop(1.f / 60);
    }
    state.counters["heap_allocations_a_frame"] =
        static_cast<double>(bench::heapAllocations() - allocations) / static_cast<double>(state.iterations());
    scene->removeAllChildren();
    director.reset();
    TextCache::instance().clear();
    Clock::instance().setManual(false);
    director.setDesignSize(design);
    director.setFrameSize(frame);
}

}  // namespace

BENCHMARK(BM_EngineCountdownBeforeGl)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlTtfCountdown)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_SfmlCountdown)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_EngineCountdown)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
