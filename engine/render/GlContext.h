// The GL side of textures; everything here is a no-op without a current GLES context.
#pragma once

#include <cstdint>

#include "engine/resources/Image.h"

namespace engine::gl {

// Whether a GLES 2 context is current on this thread.
bool available();
void setAvailable(bool available);
// Uploads straight-alpha pixels as a premultiplied RGBA texture; returns its name.
uint32_t uploadTexture(const Image& image, bool repeat, bool linear);
void deleteTexture(uint32_t name);

}  // namespace engine::gl
