#include "engine/render/OffscreenContext.h"

#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Keeps the GL driver's libraries loaded once a context has used them. Closing the video system
// would unload them, and the next context load them again; what they keep for the whole process
// would then also lie in unmapped code, where the leak check can no longer tell it is theirs.
void keepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<OffscreenContext> self(new OffscreenContext());
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log("offscreen GL: no video ({})", SDL_GetError());
            return nullptr;
        }
        self->m_ownsVideo = true;
    }
    gl::requestContextAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    self->m_window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                      height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!self->m_window) {
        log("offscreen GL: no window ({})", SDL_GetError());
        return nullptr;
    }
    self->m_context = SDL_GL_CreateContext(self->m_window);
    if (!self->m_context) {
        log("offscreen GL: no GLES 2 context ({})", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(self->m_window, self->m_context);
    keepGlDriverLoaded();
    SDL_GL_GetDrawableSize(self->m_window, &self->m_width, &self->m_height);
    gl::setAvailable(true);
    if (!self->m_backend.init()) return nullptr;
    self->m_backend.setViewport(self->m_width, self->m_height);
    return self;
}

OffscreenContext::~OffscreenContext() {
    if (m_attached) {
        Renderer& renderer = Director::instance().renderer();
        if (renderer.backend() == &m_backend) renderer.setBackend(nullptr);
    }
    // The backend's programs and every texture name go with the context.
    gl::setAvailable(false);
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::attach() {
    Director& director = Director::instance();
    director.setFrameSize({static_cast<float>(m_width), static_cast<float>(m_height)});
    director.renderer().setBackend(&m_backend);
    m_attached = true;
}

Image OffscreenContext::readFrame() const {
    Image image = gl::readPixels(0, m_width, m_height);
    // A window is opaque whatever the blending left in its alpha channel.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool OffscreenContext::savePng(const Image& image, const std::string& path) {
    if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        log("screenshot: {}", SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log("screenshot: cannot write {} ({})", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
