// The window: an SDL2 window with a GLES 2 context, and the frame loop that turns its events
// into touches, the back key, text input and moves to and from the background.
#pragma once

#include <optional>
#include <string>

#include <SDL.h>

#include "engine/input/Touch.h"
#include "engine/render/GlBackend.h"

namespace engine {
class Application;
}

namespace host {

class DesktopHost {
public:
    DesktopHost() = default;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost();

    // Opens the window; on failure `error` says why in one line.
    bool open(int width, int height, std::string& error);
    // Runs frames until the window closes or the director ends. Returns the exit code.
    int run(engine::Application& app);

private:
    void handle(const SDL_Event& event, engine::Application& app);
    void handleWindow(const SDL_WindowEvent& event, engine::Application& app);
    void handleKey(const SDL_KeyboardEvent& event);
    void touch(int phase, int x, int y);
    void resized(int width, int height);
    void setBackground(bool background, engine::Application& app);
    void installTextInput();

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_gl = nullptr;
    engine::GlBackend m_backend;
    std::optional<engine::Touch> m_touch;
    bool m_background = false;
    bool m_quit = false;
};

}  // namespace host
