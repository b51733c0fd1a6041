/*
 * Drives the game inside an SDL2 window. open() must succeed before run() is called: it creates
 * the window and the GL context, then hooks the renderer, the text input and the clipboard up to
 * SDL. run() then loops: SDL events go through handle(), which passes them to the engine
 * singletons, and the director draws one frame. The mouse plays a single finger, held in m_touch
 * from press to release. m_background and m_quit carry what the events decided back to the loop,
 * and the destructor undoes the hooks before SDL goes away.
 */
#include "DesktopHost.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/input/Clipboard.h"
#include "engine/input/TextInput.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"

namespace host {

namespace {
// Steps of one touch, passed to touch() as a plain int so that the header need not know the enum.
enum Phase { kBegan, kMoved, kEnded };
// Set once as the director's design size; resizing the window changes only the frame size, never
// this.
constexpr engine::Size kDesignSize{960, 640};
}  // namespace

// Also cleans up after an open() that stopped halfway: the window and the context are released
// only if they were made.
DesktopHost::~DesktopHost() {
    // The observer captures this object and the renderer points at m_backend. The singletons
    // holding them are not owned here, so both are detached before the members die.
    engine::TextInput::instance().setActiveObserver({});
    engine::Clipboard::instance().setBackend({}, {});
    engine::Director::instance().renderer().setBackend(nullptr);
    engine::gl::setAvailable(false);
    // The context belongs to the window, so it goes first; SDL_Quit comes last because it shuts
    // down what both were made with.
    if (m_gl) SDL_GL_DeleteContext(m_gl);
    if (m_window) SDL_DestroyWindow(m_window);
    engine::AudioEngine::instance().shutdown();
    SDL_Quit();
}

bool DesktopHost::open(int width, int height, std::string& error) {
    // SDL falls back on an invisible offscreen window when there is no display; that is right
    // only when asked for (headless runs), never for a player who would see nothing.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    bool chosen = driver && *driver;
    // A variable that is set but empty counts as not set, just as for the driver above.
    auto hasEnv = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && *value;
    };
    if (!chosen && !hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) {
        error = "no display (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one)";
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("cannot open a window (no display?): {}", SDL_GetError());
        return false;
    }
    // SDL may still have ended up on an invisible driver although DISPLAY was set, for example
    // when that display cannot be reached, so the driver actually in use is checked as well.
    std::string_view current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!chosen && (current == "offscreen" || current == "dummy")) {
        error = "no display (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one)";
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    engine::gl::requestContextAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    m_window = SDL_CreateWindow("武侠", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return false;
    }
    m_gl = SDL_GL_CreateContext(m_window);
    if (!m_gl) {
        error = fmt::format("cannot start OpenGL ES 2.0: {}", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_gl);
    // Vertical sync paces the frames where the display offers it; the loop paces them otherwise.
    SDL_GL_SetSwapInterval(1);
    engine::gl::setAvailable(true);
    // Compiling shaders needs a current context, hence the place after SDL_GL_MakeCurrent.
    if (!m_backend.init()) {
        error = "cannot compile the drawing shaders";
        return false;
    }
    m_backend.setClearColor({0.08f, 0.06f, 0.05f, 1});
    engine::Director::instance().renderer().setBackend(&m_backend);

    auto& director = engine::Director::instance();
    director.setDesignSize(kDesignSize);
    director.setAnimationInterval(1.0 / 60);
    int w = 0, h = 0;
    // The window manager may not grant the size that was asked for, so the real one is read back.
    SDL_GetWindowSize(m_window, &w, &h);
    resized(w, h);
    installTextInput();
    engine::Clipboard::instance().setBackend(
        [](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); },
        [] {
            // SDL hands over a buffer that the caller must free, so the text is copied out first;
            // a null becomes an empty string.
            char* text = SDL_GetClipboardText();
            std::string copy = text ? text : "";
            SDL_free(text);
            return copy;
        });
    return true;
}

void DesktopHost::installTextInput() {
    // The IME window opens only while an edit box has the keyboard, near the bottom of the window.
    SDL_StopTextInput();
    engine::TextInput::instance().setActiveObserver([this](bool active) {
        if (!active) {
            SDL_StopTextInput();
            return;
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window, &w, &h);
        // The area sits three quarters of the way down and spans the middle half: in a 960x640
        // window it starts at 240, 480 and is 480 wide.
        SDL_Rect area{w / 4, h * 3 / 4, w / 2, 32};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    });
}

void DesktopHost::resized(int width, int height) {
    // An empty size is ignored, so the last usable viewport and frame size stay in force.
    if (width <= 0 || height <= 0) return;
    int pw = width, ph = height;
    // On a high-density display the two sizes differ: a 960x640 window may have 1920x1280 pixels.
    // The viewport needs pixels, while the frame size stays in window units because mouse
    // positions arrive in those.
    SDL_GL_GetDrawableSize(m_window, &pw, &ph);
    m_backend.setViewport(pw, ph);
    engine::Director::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

// Each pass handles all waiting events, then draws at most one frame. A quit request only sets
// m_quit, so the pass in progress still finishes.
int DesktopHost::run(engine::Application& app) {
    auto& director = engine::Director::instance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    while (!m_quit && !director.isEnding()) {
        SDL_Event event;
        // In the background nothing is drawn: sleep until the window comes back.
        if (!director.isAnimating() && SDL_WaitEventTimeout(&event, 100)) handle(event, app);
        while (SDL_PollEvent(&event)) handle(event, app);
        uint64_t now = SDL_GetPerformanceCounter();
        double dt = (now - last) / frequency;
        // Updated in the background too, so the time spent there is not handed to the game as one
        // large step on return.
        last = now;
        if (!director.isAnimating()) continue;
        // A long stall (a debugger, a dragged window) must not fast-forward every timer at once.
        director.mainLoop(static_cast<float>(std::min(dt, 0.25)));
        SDL_GL_SwapWindow(m_window);
        // The time spent includes the buffer swap. Where vertical sync blocks in the swap, little
        // or nothing is left to wait. Otherwise, at 1/60 second a frame that took 4 ms leaves
        // about 12.7 ms, and the loop sleeps 12. Rests of 2 ms or less are not slept, since a
        // sleep can overrun.
        double spent = (SDL_GetPerformanceCounter() - now) / frequency;
        double rest = director.animationInterval() - spent;
        if (rest > 0.002) SDL_Delay(static_cast<uint32_t>(rest * 1000));
    }
    return 0;
}

void DesktopHost::handle(const SDL_Event& event, engine::Application& app) {
    auto& text = engine::TextInput::instance();
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window, app);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setBackground(true, app);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setBackground(false, app);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Only the left button acts as the finger, and mouse events that SDL makes up from a
            // touch device are left out.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                touch(kBegan, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
                touch(kMoved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                touch(kEnded, event.button.x, event.button.y);
            break;
        case SDL_TEXTINPUT:
            // Typed text and unfinished IME text matter only while an edit box is active;
            // otherwise they are dropped.
            if (text.isActive()) text.insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (text.isActive()) text.setComposition(event.edit.text);
            break;
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        default:
            break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event, engine::Application& app) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized(event.data1, event.data2);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            setBackground(true, app);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // Maximizing a window that was already visible also lands here; setBackground() ignores it
        // because nothing changes.
        case SDL_WINDOWEVENT_MAXIMIZED:
            setBackground(false, app);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // A drag that leaves the window ends there rather than staying down forever.
            if (m_touch && !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
                // The dispatcher gets a pointer into m_touch, so the reset has to come after the
                // call.
                engine::Director::instance().touchDispatcher().touchCancelled(&*m_touch);
                m_touch.reset();
            }
            break;
        default:
            break;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    auto& text = engine::TextInput::instance();
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Key repeat is ignored, so holding the key goes back one step, not many. Backspace
            // below does accept repeats, so holding it keeps deleting.
            if (!event.repeat) engine::Director::instance().keypadDispatcher().backClicked();
            break;
        case SDLK_BACKSPACE:
            if (text.isActive()) text.deleteBackward();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (text.isActive() && !event.repeat) text.submit();
            break;
        case SDLK_v:
            if (text.isActive() && (event.keysym.mod & KMOD_CTRL))
                text.insertText(engine::Clipboard::instance().text());
            break;
        default:
            break;
    }
}

// Keeps one touch at a time: each one that began is later ended or cancelled before another
// begins. Moves and releases without a press, such as a button pressed outside the window, find
// m_touch empty and do nothing.
void DesktopHost::touch(int phase, int x, int y) {
    auto& director = engine::Director::instance();
    auto& touches = director.touchDispatcher();
    engine::Vec2 at = director.convertToGL({static_cast<float>(x), static_cast<float>(y)});
    if (phase == kBegan) {
        // A press while a touch is still down means its release was missed; the old touch is
        // cancelled before emplace() destroys it.
        if (m_touch) touches.touchCancelled(&*m_touch);
        m_touch.emplace(0, at);
        touches.touchBegan(&*m_touch);
    } else if (m_touch) {
        m_touch->moveTo(at);
        if (phase == kMoved) {
            touches.touchMoved(&*m_touch);
        } else {
            touches.touchEnded(&*m_touch);
            m_touch.reset();
        }
    }
}

void DesktopHost::setBackground(bool background, engine::Application& app) {
    // Several window and system events can report the same change, so the application hears only
    // of real transitions.
    if (background == m_background) return;
    m_background = background;
    auto& director = engine::Director::instance();
    if (background) {
        // The application is told first in both directions: before the animation stops, and before
        // it starts again.
        app.applicationDidEnterBackground();
        director.stopAnimation();
    } else {
        app.applicationWillEnterForeground();
        director.startAnimation();
    }
}

}  // namespace host
