// A hidden window with a current GLES 2 context, for pixel tests and screenshots: the director
// draws into it through a GL backend and the frame is read back as an Image.
//
// With no display it uses SDL's offscreen video driver (EGL), unless SDL_VIDEODRIVER says
// otherwise. Textures uploaded while it lives upload again in any later context.
#pragma once

#include <memory>
#include <string>

#include "engine/render/GlBackend.h"
#include "engine/resources/Image.h"

struct SDL_Window;

namespace engine {

class OffscreenContext {
public:
    // Null, with a log line, when no context can be had.
    static std::unique_ptr<OffscreenContext> create(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes the director draw here: its frame size becomes the context's and its renderer's
    // backend this one. The destructor undoes both.
    void attach();
    GlBackend& backend() { return m_backend; }
    int width() const { return m_width; }
    // The hidden window, for a peer that draws through the same context (benchmarks).
    SDL_Window* window() const { return m_window; }
    int height() const { return m_height; }

    // What the last frame drew, as the window shows it: rows from the top, opaque.
    Image readFrame() const;
    // Writes pixels as a PNG file; false with a log line when it cannot.
    static bool savePng(const Image& image, const std::string& path);
    // The last frame as a PNG file.
    bool saveScreenshot(const std::string& path) const { return savePng(readFrame(), path); }

private:
    OffscreenContext() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_ownsVideo = false;
    bool m_attached = false;
    int m_width = 0, m_height = 0;
    GlBackend m_backend;
};

}  // namespace engine
