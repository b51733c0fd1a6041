#include "engine/render/Texture2D.h"

#include "engine/render/GlContext.h"
#include "engine/resources/StandInArt.h"

namespace engine {

Texture2D::~Texture2D() {
    if (m_gl) gl::deleteTexture(m_gl);
}

bool Texture2D::init(Image image) {
    if (image.empty()) return false;
    m_width = image.width;
    m_height = image.height;
    m_image = std::move(image);
    return true;
}

bool Texture2D::init(int width, int height, Loader loader) {
    if (width <= 0 || height <= 0) return false;
    m_width = width;
    m_height = height;
    m_loader = std::move(loader);
    return true;
}

const Image* Texture2D::pixels() const {
    if (!m_image && m_loader) {
        m_image = m_loader();
        m_loader = nullptr;
        if (!m_image || m_image->empty()) m_image = StandInArt::neutralTile(m_width, m_height);
    }
    return m_image ? &*m_image : nullptr;
}

uint32_t Texture2D::glName() const {
    if (m_gl || !gl::available()) return m_gl;
    if (const Image* image = pixels()) m_gl = gl::uploadTexture(*image, m_repeat, m_linear);
    return m_gl;
}

}  // namespace engine
