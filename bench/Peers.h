// What the label benchmarks share with their peers (SDL2's renderer with SDL_ttf textures, and
// SFML 2.5's text): the clock they are timed by and the way each peer opens the font our labels
// use, so that every side draws the same glyphs at the same size.
#pragma once

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "bench/VirtualDisplay.h"
#include "engine/text/Font.h"

namespace bench {

// The process's CPU, the software rasteriser's threads included.
inline double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Our font file at `pixels` pixels an em, opened as our labels open it: the size in quarter
// points at 18 dots an inch, no kerning, light hinting. Null without a font.
inline TTF_Font* openSdlFont(float pixels) {
    if (!engine::FontLibrary::instance().available()) return nullptr;
    TTF_Font* font = TTF_OpenFontDPI(engine::FontLibrary::instance().path().c_str(),
                                     static_cast<int>(std::lround(pixels * 4)), 18, 18);
    if (!font) return nullptr;
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

// SDL's side of a benchmark: its GLES renderer on the window and our font at `pixels` pixels an
// em, closed together when the benchmark ends.
class SdlStage {
public:
    SdlStage(SDL_Window* window, float pixels) : m_font(openSdlFont(pixels)) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        if (window) m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    ~SdlStage() {
        if (m_font) TTF_CloseFont(m_font);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
    }
    SdlStage(const SdlStage&) = delete;
    SdlStage& operator=(const SdlStage&) = delete;

    // False, with the benchmark skipped and the reason given, when either could not be had.
    bool ready(benchmark::State& state) const {
        if (m_renderer && m_font) return true;
        state.SkipWithError("no GLES context, SDL renderer or font");
        return false;
    }
    SDL_Renderer* renderer() const { return m_renderer; }
    TTF_Font* font() const { return m_font; }

private:
    SDL_Renderer* m_renderer = nullptr;
    TTF_Font* m_font = nullptr;
};

inline sf::String sfmlString(const std::string& utf8) {
    return sf::String::fromUtf8(utf8.begin(), utf8.end());
}

// SFML's side of a benchmark: our font file at `pixels` pixels an em (SFML's character size is
// the em in pixels too), and a window of the given size on the benchmarks' X display, which DISPLAY
// names while the stage lives.
class SfmlStage {
public:
    // Null, with the benchmark skipped and the reason given, when there is no X display or font.
    static std::unique_ptr<SfmlStage> open(benchmark::State& state, int width, int height) {
        std::string why;
        const std::string& display = virtualDisplay(why);
        if (display.empty()) {
            state.SkipWithError(("SFML's cases are skipped: no X display (" + why + ")").c_str());
            return nullptr;
        }
        auto stage = std::make_unique<SfmlStage>(display);
        if (!engine::FontLibrary::instance().available() ||
            !stage->font.loadFromFile(engine::FontLibrary::instance().path())) {
            state.SkipWithError("SFML cannot open the font");
            return nullptr;
        }
        stage->window.emplace(sf::VideoMode(width, height), "labels", sf::Style::None);
        return stage;
    }
    explicit SfmlStage(const std::string& name) : display(name) {}
    ~SfmlStage() {
        if (window) window->setActive(false);
    }
    SfmlStage(const SfmlStage&) = delete;
    SfmlStage& operator=(const SfmlStage&) = delete;

    DisplayScope display;  // first in, last out: the window and the font go while DISPLAY holds
    sf::Font font;
    std::optional<sf::RenderWindow> window;
};

// Runs the benchmark's frames, numbered from 1; the process's CPU a frame.
template <typename Frame>
double timeFrames(benchmark::State& state, Frame&& frame) {
    long frames = 0;
    double start = processSeconds();
    for (auto _ : state) frame(++frames);
    return (processSeconds() - start) / static_cast<double>(std::max<long>(frames, 1));
}

// Names the GL renderer the benchmark drew through, so that a run shows every side on one Mesa.
inline void reportRenderer(benchmark::State& state) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    state.SetLabel(renderer ? renderer : "unknown GL renderer");
}

// The peers' CPU a frame in each case of a benchmark, kept for our run of the same case, which
// reports each peer's time over ours.
enum Peer { kSdl, kSfml };
class PeerTimes {
public:
    void record(Peer peer, int caseIndex, double seconds) { m_seconds[peer][caseIndex] = seconds; }
    void report(benchmark::State& state, int caseIndex, double ours) const {
        const char* names[2] = {"SDL_over_ours", "SFML_over_ours"};
        for (Peer peer : {kSdl, kSfml}) {
            if (m_seconds[peer][caseIndex] > 0 && ours > 0)
                state.counters[names[peer]] = m_seconds[peer][caseIndex] / ours;
        }
    }

private:
    double m_seconds[2][2] = {{0, 0}, {0, 0}};
};

}  // namespace bench
