// The GL side of textures and off-screen targets; everything here is a no-op without a current
// GLES 2 context.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/resources/Image.h"

namespace engine::gl {

// Whether a GLES 2 context is current on this thread.
bool available();
// Called with true once a context is current, with false when it is about to go. Each new
// context gets a new generation, so that names from an earlier context are never used again.
void setAvailable(bool available);
// Changes with every context; 0 before the first.
uint32_t generation();

// Asks SDL, before a window for GL is made, for the GLES 2 context the backend draws through,
// with no depth or stencil buffer: nothing is drawn with either test, and beside a depth buffer
// the software rasteriser fills every quad as two triangles (see GlBackend.cpp).
void requestContextAttributes();

// Writes `count` RGBA pixels with their colour scaled by their alpha, rounding down, as every
// upload does.
void premultiply(const uint8_t* src, uint8_t* dst, std::size_t count);
// Turns premultiplied pixels (what a target drew) into straight-alpha ones that `premultiply`
// turns back into exactly these, so that a drawn picture can be kept and uploaded like any other.
void unpremultiply(Image& image);

// Uploads straight-alpha pixels as a premultiplied RGBA texture; returns its name.
uint32_t uploadTexture(const Image& image, bool repeat, bool linear);
// Replaces the pixels of a rectangle of an uploaded texture with the straight-alpha pixels of
// that rectangle of `image`, premultiplied as `uploadTexture` does.
void updateTexture(uint32_t name, const Image& image, int x, int y, int width, int height);
void setTextureParameters(uint32_t name, bool repeat, bool linear);
void deleteTexture(uint32_t name);

// A texture of width × height pixels that can be drawn into, with its framebuffer.
struct RenderTarget {
    uint32_t texture = 0;
    uint32_t framebuffer = 0;
    int width = 0, height = 0;
    explicit operator bool() const { return framebuffer != 0; }
};
// Starts cleared to transparent. The texture belongs to whoever adopts it; `deleteFramebuffer`
// drops only the framebuffer.
RenderTarget createRenderTarget(int width, int height);
void deleteFramebuffer(uint32_t framebuffer);
// Fills the whole target (framebuffer 0: the window) with a premultiplied colour.
void clearTarget(uint32_t framebuffer, float r, float g, float b, float a);
// The pixels of a framebuffer (0: the window), rows from the top, as stored (premultiplied).
Image readPixels(uint32_t framebuffer, int width, int height);

}  // namespace engine::gl
