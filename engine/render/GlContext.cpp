#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>

#include <vector>

namespace engine::gl {

namespace {
bool g_available = false;
}

bool available() {
    return g_available;
}
void setAvailable(bool value) {
    g_available = value;
}

uint32_t uploadTexture(const Image& image, bool repeat, bool linear) {
    if (!g_available || image.empty()) return 0;
    // Premultiply so that one blend function serves every texture.
    std::vector<uint8_t> pixels(image.rgba);
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>(pixels[i + c] * a / 255);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return name;
}

void deleteTexture(uint32_t name) {
    if (!g_available || !name) return;
    GLuint n = name;
    glDeleteTextures(1, &n);
}

}  // namespace engine::gl
