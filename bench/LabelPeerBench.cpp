// The same 200 Chinese labels drawn by our engine, by SDL2's renderer with SDL_ttf textures and
// by SFML 2.5's text, in one run: first unchanged, then with 20 of them changing every frame.
// Each peer runs first; our benchmark of the same case then reports the peer's time over ours
// ("SDL_over_ours", "SFML_over_ours": above 1 means we are cheaper) beside its draw calls and the
// pixels of text uploaded a frame. What keeps it fair:
// - one font file at 16 pixels an em, the same strings at the same places in a 960 × 640 window,
//   tinted the same, over a cleared black frame;
// - the same software Mesa (llvmpipe): ours and SDL's through a hidden GLES 2 window (EGL), SFML,
//   which opens its windows through X only, in a window of its own on a virtual X display that
//   the benchmark starts (Xvfb); each side's GL renderer is printed as the benchmark's label;
// - a frame is the same on every side: change the 20 texts (the changing case), clear, draw the
//   200 labels, glFinish, so that the rasteriser's work is counted too; nobody swaps or waits for
//   a vertical blank;
// - ours: `Label::setString`, then the director's frame (each unchanged label drawn by the inked
//   parts of its picture in the shared page, each changing one, from its second change on, by
//   pieces of glyphs in the same page, a glyph new to it rasterised and uploaded; a text that
//   glyphs cannot draw exactly makes its picture); SDL: each changed text
//   rendered by TTF_RenderUTF8_Blended into a new texture, then one SDL_RenderCopy a label;
//   SFML: `sf::Text::setString` (and centring it again), then one draw a label, the glyphs coming
//   from the font's own page;
// - the time is the process's CPU, the rasteriser's threads included.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/GlStage.h"
#include "bench/Peers.h"
#include "bench/VirtualDisplay.h"
#include "engine/core/Clock.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "engine/text/Glyphs.h"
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

// A frame's text changes: labels 0, 10, 20 ... show a new number in every frame.
bool changes(int index) {
    return index % (kLabels / kChanging) == 0;
}

bench::PeerTimes g_peers;

void BM_SdlRendererLabels(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    auto gl = OffscreenContext::create(kWidth, kHeight);
    if (!gl || !FontLibrary::instance().available()) {
        state.SkipWithError("no GLES context or no font");
        return;
    }
    bench::SdlStage sdl(gl->window(), kFontSize);
    if (!sdl.ready(state)) return;
    SDL_Renderer* renderer = sdl.renderer();
    TTF_Font* font = sdl.font();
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
    bench::reportRenderer(state);
    g_peers.record(bench::kSdl, changing, bench::timeFrames(state, [&](long frame) {
                       for (int i = 0; changing && i < kLabels; ++i) {
                           if (!changes(i)) continue;
                           SDL_DestroyTexture(texts[i].texture);
                           texts[i] = make(i, frame);
                       }
                       SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                       SDL_RenderClear(renderer);
                       for (const Text& text : texts)
                           SDL_RenderCopy(renderer, text.texture, nullptr, &text.rect);
                       SDL_RenderFlush(renderer);
                       glFinish();
                   }));
    for (Text& text : texts) SDL_DestroyTexture(text.texture);
}

// Centres a text on its place as our labels are centred: the middle of its advance and line.
void placeSfmlText(sf::Text& text, const sf::Font& font, int index) {
    float width = text.getLocalBounds().width;
    float line = font.getLineSpacing(text.getCharacterSize());
    text.setOrigin(std::round(width / 2), std::round(line / 2));
    text.setPosition(columnX(index), static_cast<float>(kHeight) - rowY(index));
}

void BM_SfmlTextLabels(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    auto stage = bench::SfmlStage::open(state, kWidth, kHeight);
    if (!stage) return;
    sf::RenderWindow& window = *stage->window;
    const sf::Font& font = stage->font;
    std::vector<sf::Text> texts;
    texts.reserve(kLabels);
    for (int i = 0; i < kLabels; ++i) {
        texts.emplace_back(bench::sfmlString(labelText(i, 0)), font, static_cast<unsigned>(kFontSize));
        texts.back().setFillColor(sf::Color(255, 230, 180));
        placeSfmlText(texts.back(), font, i);
    }
    auto draw = [&] {
        window.clear();
        for (const sf::Text& text : texts) window.draw(text);
        glFinish();
    };
    draw();  // the first frame puts every glyph into the font's page, as ours makes every picture
    bench::reportRenderer(state);
    g_peers.record(bench::kSfml, changing, bench::timeFrames(state, [&](long frame) {
                       for (int i = 0; changing && i < kLabels; ++i) {
                           if (!changes(i)) continue;
                           texts[i].setString(bench::sfmlString(labelText(i, frame)));
                           placeSfmlText(texts[i], font, i);
                       }
                       draw();
                   }));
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
    bench::reportRenderer(state);
    int rasterised = Label::rasterizations();
    std::size_t uploaded = TextAtlas::instance().uploadedPixels();
    std::size_t glyphs = glyphPicturesMade();
    long frames = 0;
    double ours = bench::timeFrames(state, [&](long frame) {
        for (int i = 0; changing && i < kLabels; ++i) {
            if (changes(i)) labels[i]->setString(labelText(i, frame));
        }
        director.mainLoop(1.f / 60);
        glFinish();
        frames = frame;
    });
    const double frameCount = static_cast<double>(std::max<long>(frames, 1));
    state.counters["draw_calls"] = gl->backend().lastDrawCalls();
    state.counters["text_pages"] = static_cast<double>(TextAtlas::instance().pageCount());
    // The texts' memory on the heap: each text keeps its picture, or its glyphs' places where glyphs
    // draw it, and each page keeps a copy of what it holds for uploading (again, after a change of
    // context).
    constexpr double kMiB = 1 << 20;
    state.counters["text_picture_MiB"] = static_cast<double>(TextCache::instance().bytes()) / kMiB;
    state.counters["text_page_MiB"] = static_cast<double>(TextAtlas::instance().pageCount()) *
                                      TextAtlas::kPageSize * TextAtlas::kPageSize * 4 / kMiB;
    state.counters["labels_rasterised_a_frame"] = (Label::rasterizations() - rasterised) / frameCount;
    state.counters["glyphs_made_a_frame"] = static_cast<double>(glyphPicturesMade() - glyphs) / frameCount;
    state.counters["text_pixels_uploaded_a_frame"] =
        static_cast<double>(TextAtlas::instance().uploadedPixels() - uploaded) / frameCount;
    g_peers.report(state, changing, ours);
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
BENCHMARK(BM_SfmlTextLabels)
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
