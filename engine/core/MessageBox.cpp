/*
 * Logs the notice first, then shows it if video is up and a GL window is current.
 */
#include "engine/core/MessageBox.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

void messageBox(std::string_view text, std::string_view title) {
    log("{}: {}", title, text);
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
    if (!window) return;
    // SDL wants null-terminated strings, which a string_view does not guarantee.
    std::string titleText(title);
    std::string bodyText(text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, titleText.c_str(), bodyText.c_str(), window) !=
        0) {
        log("message box could not be shown: {}", SDL_GetError());
    }
}

}  // namespace engine
