/*
 * Holds a picture in up to three stages, each made from the one before when first needed: a
 * loader, the decoded pixels, and a GL texture. glName() leads to the GPU: it applies waiting
 * patches, then returns the current name or uploads again. An existing name counts only while
 * m_generation equals gl::generation(), so the two are compared before it is used. A picture may
 * instead draw from a place in the shared pages, which is given up once it repeats, loses
 * filtering or is adopted.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/GlContext.h"
#include "engine/resources/StandInArt.h"

namespace engine {

Texture2D::~Texture2D() {
    m_place.reset();
    // After a change of context the same number may name some other texture, so an old name is
    // left alone.
    if (m_gl && m_generation == gl::generation()) gl::deleteTexture(m_gl);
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
    // The loader runs once and is then dropped with all it captured. A failed or empty result
    // becomes a tile of the declared size, so the failure is not retried.
    if (!m_image && m_loader) {
        m_image = m_loader();
        m_loader = nullptr;
        if (!m_image || m_image->empty()) m_image = StandInArt::neutralTile(m_width, m_height);
    }
    return m_image ? &*m_image : nullptr;
}

uint64_t Texture2D::addPatch(Rect area, Patch fill) {
    if (!fill) return 0;
    m_patches.push_back(PendingPatch{++m_lastPatch, area, std::move(fill)});
    return m_lastPatch;
}

void Texture2D::cancelPatch(uint64_t id) {
    std::erase_if(m_patches, [id](const PendingPatch& patch) { return patch.id == id; });
}

void Texture2D::applyPatches() const {
    if (m_patches.empty() || !pixels()) return;
    // A patch may add others while it runs; those wait for the next use.
    std::vector<PendingPatch> patches;
    patches.swap(m_patches);
    // Without a current GL copy only the pixels change; the full upload in glName() carries the
    // patch later.
    bool uploaded = m_gl && m_generation == gl::generation();
    for (PendingPatch& patch : patches) {
        patch.fill(*m_image);
        if (!uploaded) continue;
        const Rect& r = patch.area;
        gl::updateTexture(m_gl, *m_image, static_cast<int>(r.minX()), static_cast<int>(r.minY()),
                          static_cast<int>(r.size.width), static_cast<int>(r.size.height));
    }
}

uint32_t Texture2D::glName() const {
    if (!gl::available()) return 0;
    // This has to precede the early return below, or a texture already uploaded would be drawn
    // without its waiting patches.
    if (!m_patches.empty()) applyPatches();
    if (m_gl && m_generation == gl::generation()) return m_gl;
    // A name from an earlier context means nothing in this one.
    m_gl = 0;
    m_generation = gl::generation();
    if (m_adopted) return 0;
    if (const Image* image = pixels()) m_gl = gl::uploadTexture(*image, m_repeat, m_linear);
    return m_gl;
}

void Texture2D::setShared(bool shared) {
    m_shared = shared;
    if (!shared) m_place.reset();
}

const TextAtlas::Slot* Texture2D::takeSharedPlace() const {
    if (!m_shared || m_repeat || !m_linear || m_adopted || m_width > kLargestShared ||
        m_height > kLargestShared)
        return nullptr;
    // The page copies the pixels when it is next drawn; the place goes before the texture does.
    m_place = TextAtlas::instance().place(m_width, m_height, [this] { return pixels(); });
    // A refused place clears the flag, so later draws don't ask again until setShared(true).
    if (!m_place) m_shared = false;
    return m_place.get();
}

void Texture2D::adoptGlName(uint32_t name) {
    m_place.reset();
    m_shared = false;
    m_gl = name;
    m_generation = gl::generation();
    m_adopted = true;
}

void Texture2D::setRepeat(bool repeat) {
    if (repeat == m_repeat) return;
    m_repeat = repeat;
    if (repeat) m_place.reset();
    if (m_gl && m_generation == gl::generation()) gl::setTextureParameters(m_gl, m_repeat, m_linear);
}

void Texture2D::setLinearFilter(bool linear) {
    if (linear == m_linear) return;
    m_linear = linear;
    if (!linear) m_place.reset();
    if (m_gl && m_generation == gl::generation()) gl::setTextureParameters(m_gl, m_repeat, m_linear);
}

}  // namespace engine
