// What the label benchmarks share with their peers (SDL2's renderer with SDL_ttf textures, and
// SFML 2.5's text): the clock they are timed by and the way each peer opens the font our labels
// use, so that every side draws the same glyphs at the same size.
#pragma once

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>
#include <ctime>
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

// The same file for SFML, whose character size is the em in pixels too.
inline bool openSfmlFont(sf::Font& font) {
    return engine::FontLibrary::instance().available() &&
           font.loadFromFile(engine::FontLibrary::instance().path());
}

inline sf::String sfmlString(const std::string& utf8) {
    return sf::String::fromUtf8(utf8.begin(), utf8.end());
}

// The X display SFML's cases open their window on; null, with the benchmark skipped and the
// reason given, when none can be had.
inline const std::string* sfmlDisplay(benchmark::State& state) {
    std::string why;
    const std::string& display = virtualDisplay(why);
    if (!display.empty()) return &display;
    state.SkipWithError(("SFML's cases are skipped: no X display (" + why + ")").c_str());
    return nullptr;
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
