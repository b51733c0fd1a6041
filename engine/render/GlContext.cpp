/*
 * Turns straight-alpha pictures into premultiplied GL textures, and makes, clears and reads back
 * framebuffers that draw into textures. One process-wide flag gates the GL calls: while it is
 * false they return early, with 0 or an empty result where something is returned. A counter beside
 * the flag tells contexts apart, so a holder of a GL name can compare it with the value it noted
 * at creation. The functions bind what they work on and mostly leave it bound, so callers cannot
 * rely on earlier bindings.
 */
#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine::gl {

namespace {
bool g_available = false;
uint32_t g_generation = 0;

// Acts on whichever texture is bound, so callers bind first. The minifying filter must be set even
// for plain textures: GL's default expects mipmaps, and a texture without them would sample as
// black.
void applyParameters(bool repeat, bool linear) {
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
}  // namespace

// Texts and most pictures are mostly clear or opaque pixels, which need no arithmetic.
void premultiply(const uint8_t* src, uint8_t* dst, std::size_t count) {
    for (std::size_t i = 0; i < count * 4; i += 4) {
        const unsigned a = src[i + 3];
        if (a == 255) {
            std::memcpy(dst + i, src + i, 4);
        } else if (a == 0) {
            // Zeroes the colour too, because under premultiplied blending any colour left in a
            // clear pixel would still be added to the picture.
            std::memset(dst + i, 0, 4);
        } else {
            // Integer division rounds down: colour 200 at alpha 128 gives 25600 / 255 = 100.
            for (int c = 0; c < 3; ++c) dst[i + c] = static_cast<uint8_t>(src[i + c] * a / 255);
            dst[i + 3] = static_cast<uint8_t>(a);
        }
    }
}

void unpremultiply(Image& image) {
    // The bound `i + 3` skips an incomplete last pixel and makes an empty image a no-op.
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // The least colour that rounds down to the stored one: c·a/255 then lies in
            // [p, p + a/255), below p + 1. A colour above its alpha (no blend makes one) is
            // clamped; a clear pixel keeps no colour.
            const unsigned p = std::min<unsigned>(image.rgba[i + c], a);
            // Adding a - 1 rounds the division up: stored 100 at alpha 128 gives 25627 / 128 =
            // 200, which premultiplies back to 100. Since p is at most a, the result never exceeds
            // 255.
            image.rgba[i + c] = a == 0 ? 0 : static_cast<uint8_t>((p * 255 + a - 1) / a);
        }
    }
}

bool available() {
    return g_available;
}

void setAvailable(bool value) {
    // Only the step from false to true counts as a new context; repeating true keeps the
    // generation, and so the names made under it.
    if (value && !g_available) ++g_generation;
    g_available = value;
}

uint32_t generation() {
    return g_generation;
}

void requestContextAttributes() {
    // The version numbers below are read within this profile; without it, 2.0 would ask for
    // desktop GL.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

uint32_t uploadTexture(const Image& image, bool repeat, bool linear) {
    if (!g_available || image.empty()) return 0;
    // GL is given only the dimensions, so a buffer shorter than they promise is refused before it
    // is read past its end.
    if (image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) return 0;
    // Premultiply so that one blend function serves every texture.
    std::vector<uint8_t> pixels(static_cast<std::size_t>(image.width) * image.height * 4);
    premultiply(image.rgba.data(), pixels.data(), pixels.size() / 4);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    applyParameters(repeat, linear);
    return name;
}

void updateTexture(uint32_t name, const Image& image, int x, int y, int width, int height) {
    if (!g_available || !name || width <= 0 || height <= 0) return;
    // A rectangle reaching outside the image is dropped whole, not clipped.
    if (x < 0 || y < 0 || x + width > image.width || y + height > image.height) return;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        // GLES 2 cannot skip through wider source rows, so the rectangle is packed into its own
        // buffer. In an image 10 wide, x = 2, y = 3, row 1 starts at (4 * 10 + 2) * 4 = byte 168.
        const uint8_t* src = image.rgba.data() + ((static_cast<std::size_t>(y) + row) * image.width + x) * 4;
        premultiply(src, pixels.data() + static_cast<std::size_t>(row) * width * 4,
                    static_cast<std::size_t>(width));
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void setTextureParameters(uint32_t name, bool repeat, bool linear) {
    if (!g_available || !name) return;
    glBindTexture(GL_TEXTURE_2D, name);
    applyParameters(repeat, linear);
}

void deleteTexture(uint32_t name) {
    if (!g_available || !name) return;
    GLuint n = name;
    glDeleteTextures(1, &n);
}

RenderTarget createRenderTarget(int width, int height) {
    if (!g_available || width <= 0 || height <= 0) return {};
    RenderTarget target{0, 0, width, height};
    GLint previous = 0;
    // Remembered so that a target can be made while another is being drawn into. Only this binding
    // is put back; the texture binding, viewport, scissor test and clear colour stay changed.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Clamping without mipmaps is what lets GLES 2 sample sizes that are not powers of two.
    applyParameters(false, true);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // A new target starts transparent, not with whatever the driver left in the memory.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Checked after the old framebuffer is bound again, so failure leaves drawing where it was.
    // Both names are freed and the empty target tests false.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("render target: {}x{} cannot be drawn into (status {:#x})", width, height, status);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        return {};
    }
    target.texture = texture;
    target.framebuffer = framebuffer;
    return target;
}

void deleteFramebuffer(uint32_t framebuffer) {
    if (!g_available || !framebuffer) return;
    GLuint name = framebuffer;
    glDeleteFramebuffers(1, &name);
}

void clearTarget(uint32_t framebuffer, float r, float g, float b, float a) {
    if (!g_available) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The scissor test also limits clears, so a clip left from earlier drawing would leave part of
    // the target unfilled.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image readPixels(uint32_t framebuffer, int width, int height) {
    Image image;
    if (!g_available || width <= 0 || height <= 0) return image;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.width = width;
    image.height = height;
    image.rgba.resize(bottomUp.size());
    // GL reads from the bottom row up; pictures are stored from the top.
    std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With height 3, picture row 0 comes from GL row 2 and row 2 from GL row 0.
        std::memcpy(image.rgba.data() + row * y, bottomUp.data() + row * (height - 1 - y), row);
    }
    return image;
}

}  // namespace engine::gl
