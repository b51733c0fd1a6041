// The same 200 Chinese labels drawn by our engine and by SDL2's renderer with SDL_ttf textures,
// through one hidden GLES window, in one run: first unchanged, then with 20 of them changing
// every frame. Each frame ends with glFinish, so the software rasteriser's work is counted too,
// and the time is the process's CPU. Each peer runs first; our benchmark of the same case then
// reports the peer's time over ours ("SDL_over_ours" above 1 means we are cheaper) beside its
// draw calls and the pixels of text uploaded a frame.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/GlStage.h"
#include "engine/core/Clock.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextAtlas.h"
#include "engine/text/TextCache.h"

namespace {

using namespace engine;

constexpr int kLabels = 200;
constexpr int kChanging = 20;
constexpr float kFontSize = 16;
constexpr int kWidth = 960, kHeight = 640;

std::string labelText(int index, long frame) {
    return fmt::format("第{}行 江湖{}", index, (static_cast<long>(index) * 7 + frame) % 1000);
}

// Where label `index` sits: eight columns, 25 rows, side by side without overlapping.
float columnX(int index) {
    return static_cast<float>(60 + (index % 8) * 120);
}
float rowY(int index) {
    return static_cast<float>(13 + (index / 8) * 25.5f);
}

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The peer's CPU a frame of each case, kept for our run of the same case.
double g_sdlFrame[2] = {0, 0};

// A frame's text changes: labels 0, 10, 20 ... show a new number in every frame.
bool changes(int index) {
    return index % (kLabels / kChanging) == 0;
}

void BM_SdlRendererLabels(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    auto gl = OffscreenContext::create(kWidth, kHeight);
    if (!gl || !FontLibrary::instance().available()) {
        state.SkipWithError("no GLES context or no font");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Renderer* renderer = SDL_CreateRenderer(gl->window(), -1, SDL_RENDERER_ACCELERATED);
    // The same face our labels use: the font file at the size in quarter points.
    TTF_Font* font = TTF_OpenFontDPI(FontLibrary::instance().path().c_str(),
                                     static_cast<int>(std::lround(kFontSize * 4)), 18, 18);
    if (!renderer || !font) {
        state.SkipWithError("no SDL renderer or font");
        if (renderer) SDL_DestroyRenderer(renderer);
        return;
    }
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    struct Text {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
    };
    auto make = [&](int index, long frame) {
        Text text;
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, labelText(index, frame).c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return text;
        text.texture = SDL_CreateTextureFromSurface(renderer, surface);
        text.rect =
            SDL_Rect{static_cast<int>(columnX(index)) - surface->w / 2,
                     kHeight - static_cast<int>(rowY(index)) - surface->h / 2, surface->w, surface->h};
        SDL_SetTextureColorMod(text.texture, 255, 230, 180);
        SDL_FreeSurface(surface);
        return text;
    };
    std::vector<Text> texts;
    for (int i = 0; i < kLabels; ++i) texts.push_back(make(i, 0));
    long frame = 0;
    double start = processSeconds();
    for (auto _ : state) {
        ++frame;
        if (changing) {
            for (int i = 0; i < kLabels; ++i) {
                if (!changes(i)) continue;
                SDL_DestroyTexture(texts[i].texture);
                texts[i] = make(i, frame);
            }
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Text& text : texts) SDL_RenderCopy(renderer, text.texture, nullptr, &text.rect);
        SDL_RenderFlush(renderer);
        glFinish();
    }
    g_sdlFrame[changing] = (processSeconds() - start) / static_cast<double>(std::max<long>(frame, 1));
    for (Text& text : texts) SDL_DestroyTexture(text.texture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
}

void BM_EngineLabels(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    std::unique_ptr<OffscreenContext> gl;
    RefPtr<Scene> scene = startGlStage(state, gl, kWidth, kHeight);
    if (!scene) return;
    Director& director = Director::instance();
    std::vector<Label*> labels;
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::create(labelText(i, 0), "Helvetica", kFontSize);
        label->setPosition(columnX(i), rowY(i));
        label->setColor({255, 230, 180});
        scene->addChild(label);
        labels.push_back(label);
    }
    director.mainLoop(1.f / 60);  // the first frame makes every picture
    glFinish();
    int rasterised = Label::rasterizations();
    std::size_t uploaded = TextAtlas::instance().uploadedPixels();
    long frame = 0;
    double start = processSeconds();
    for (auto _ : state) {
        ++frame;
        if (changing) {
            for (int i = 0; i < kLabels; ++i) {
                if (changes(i)) labels[i]->setString(labelText(i, frame));
            }
        }
        director.mainLoop(1.f / 60);
        glFinish();
    }
    double ours = (processSeconds() - start) / static_cast<double>(std::max<long>(frame, 1));
    double frames = static_cast<double>(std::max<long>(frame, 1));
    state.counters["draw_calls"] = gl->backend().lastDrawCalls();
    state.counters["text_pages"] = static_cast<double>(TextAtlas::instance().pageCount());
    state.counters["labels_rasterised_a_frame"] = (Label::rasterizations() - rasterised) / frames;
    state.counters["text_pixels_uploaded_a_frame"] =
        static_cast<double>(TextAtlas::instance().uploadedPixels() - uploaded) / frames;
    if (g_sdlFrame[changing] > 0 && ours > 0) state.counters["SDL_over_ours"] = g_sdlFrame[changing] / ours;
    director.reset();
    TextCache::instance().clear();
}

}  // namespace

BENCHMARK(BM_SdlRendererLabels)
    ->ArgName("changing")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_EngineLabels)
    ->ArgName("changing")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
